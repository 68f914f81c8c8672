#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/profile/FurnitureInfo.h"

namespace engine {
class Animator;
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine
class LobbyCat;

// One slot object of the house: a placed furniture, or the blank marker of an empty slot. It
// knows its record, grade and the places where cats sit or play-fight on it, shows its selection
// outline, and plays its grade and tap animations.
class Furniture : public engine::Behaviour {
public:
    std::vector<engine::Ref<LobbyCat>> lobbyCats;
    // Seat offsets from the furniture, more with each grade.
    std::vector<engine::Vector2> furniturePoss;
    // Pairs of places for two cats that play-fight.
    std::vector<std::array<engine::Vector2, 2>> fightPoss;
    engine::Ref<engine::BoxCollider2D> col;
    engine::Ref<engine::SpriteRenderer> blankFurniture;
    std::vector<engine::Ref<engine::SpriteRenderer>> furnitureRenderers;
    std::vector<engine::Ref<engine::SpriteRenderer>> selectSprite;
    engine::Ref<engine::Animator> animator;
    bool isUI = false;
    bool isSelected = false;

    int instID() const { return _instID; }
    int ID() const { return _id; }
    int mapNum() const { return _mapNum; }
    int sectorNum() const { return _sectorNum; }
    int grade() const { return _grade; }
    int fntType() const { return _fntType; }
    // The record as this object holds it.
    FurnitureInfo info() const;

    void Init(const FurnitureInfo& info, bool isFirstSeting, float sortLayerY);
    void SetinstID(int instID) { _instID = instID; }
    void SetCoord(int mapNum, int sectorNum);
    bool AddListPlayCat(LobbyCat& cat);
    void RangeThisCat();
    void SetUI(bool turnOn);
    void SelectOn(bool on);
    void OpenFnt();
    // After the upgrade was paid: false when the profile refused it, before any animation.
    bool UpgradeFnt();
    void TapedMove();

    static void Describe(engine::TypeBuilder<Furniture>& t);

private:
    void FindParts();
    void SetPositions();

    int _instID = 0;
    int _id = 0;
    int _mapNum = 0;
    int _sectorNum = 0;
    int _grade = 0;
    int _fntType = 0;
    bool isOpened_ = false;
    // The layers the body and outlines were authored on, kept while the furniture mode lifts them.
    std::vector<std::string> authoredLayers_;
};
