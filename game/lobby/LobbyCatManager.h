#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/foundation/MonoSingleton.h"
#include "game/profile/CatInfo.h"

namespace engine {
class GameObject;
}
class LobbyCat;
class Stones;

// The lobby's cat line: the leader on stone 0, every other cat number on its own stone (a box
// while the cat is not owned). Its children "0", "1", ... are the places of the line.
class LobbyCatManager : public MonoSingleton<LobbyCatManager, SingletonScope::Scene> {
public:
    std::vector<CatInfo> potentialCatList;
    std::vector<engine::Ref<LobbyCat>> fieldCatLst;
    std::vector<engine::Ref<LobbyCat>> furnitureCatLst;
    std::vector<engine::Vector2> catVectors;
    std::vector<engine::Ref<LobbyCat>> otherCats;
    std::vector<engine::Ref<LobbyCat>> myCats;
    std::vector<engine::Ref<Stones>> stones;  // index = stone number

    // Draws per field cat before it is left where it stands: with more cats than free spots a
    // draw could otherwise never end.
    static constexpr int kMaxSpotTries = 64;

    void Init() override { MakePotentialCatList(); }
    void MakePotentialCatList();
    int ChangeLeaderCat(int id);
    void GatheringCat();
    void MoveFieldToFurniture(LobbyCat& cat);
    void RangeFieldCat();
    engine::Vector3 GetCatPosByID(int catID) const;
    void FurniturePlayCat() {}
    // The achievement box of cat number n shows its open-me marker.
    void SetArchiveCanTap(int catNumber);
    // A tap that hit obj: true when obj is a cat or box of the line and was answered.
    bool Tap(engine::GameObject& obj);

    static void Describe(engine::TypeBuilder<LobbyCatManager>& t);

private:
    engine::GameObject* Place(int a) const;
    void MoveToStone(LobbyCat& cat, int stoneNo);
    LobbyCat* FindByID(int id) const;
};
