#pragma once
#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/Tweener/TweenScale.h"

class ObjectSector;
namespace engine {
class GameObject;
}

// Frames the lobby rectangle with four masking boxes and keeps one screen per sector.
class LobbyObjectManager : public engine::Behaviour {
public:
    std::array<engine::Vector2, 4> borders{};
    std::array<engine::Ref<engine::GameObject>, 4> limitBox{};
    engine::Vector3 limitVecLeftDown;
    engine::Vector3 limitVecRightUp;
    engine::Vector3 limitCenter;
    engine::Vector3 mapSize;
    std::vector<engine::Ref<ObjectSector>> objectSectors;
    std::vector<engine::Ref<Tweener::TweenScale>> sectorScreen;

    void Init();
    void MakeLimit();
    void SetLimitBox();
    // Null, with "Can't Find Sector", when the sector has no screen.
    Tweener::TweenScale* FindSector(int sectorNo);
    void SetBasic();
    void OpenSector(int sectorNo);

    static void Describe(engine::TypeBuilder<LobbyObjectManager>& t);
};
