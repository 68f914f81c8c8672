/*
 * Runs one piece of furniture in the house: its record, its sprites and the cats using it. Init
 * copies the record, finds the parts, opens a new piece and, on the first setup, works out the
 * drawing order and seats. AddListPlayCat collects cats and RangeThisCat then spreads them over
 * the seats, sending a cat left without one into a fight. Opening and upgrading go through
 * UserInfoManager, with _grade following the profile and the animator following _grade.
 */
#include "game/lobby/Furniture.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameData/GameData.h"
#include "game/GameData/StaticData.h"
#include "game/lobby/LobbyCat.h"
#include "game/profile/UserInfoManager.h"

REGISTER_COMPONENT(Furniture, "Furniture")

void Furniture::Describe(engine::TypeBuilder<Furniture>&) {}

namespace {

// The seat or fight row a column names; none for 0 or a row the table lacks, so one bad column
// costs its seats only.
const DataFurniturePosRow* PosRow(int id) {
    if (id == 0) return nullptr;
    const DataFurniturePosRow* row = GameData::Instance()->dataFurniturePos.FindID(id);
    if (!row) engine::Log::Error("Can't Find FurniturePos " + std::to_string(id));
    return row;
}

// An exact (0, 0) marks an unused seat, so a real seat can't lie precisely on the piece's origin.
bool IsZero(engine::Vector2 p) {
    return p.x == 0 && p.y == 0;
}

}  // namespace

FurnitureInfo Furniture::info() const {
    FurnitureInfo f(_instID, _id, _mapNum, _sectorNum);
    f.grade = _grade;
    f.isOpened = isOpened_;
    return f;
}

void Furniture::SetCoord(int mapNum, int sectorNum) {
    _mapNum = mapNum;
    _sectorNum = sectorNum;
}

// Every list is rebuilt, so Init can run again on the same object. authoredLayers_ is dropped as
// well, which makes the next SetUI read the layers afresh. The blank sprite is found by place, as
// the first child, so the order of children matters.
void Furniture::FindParts() {
    engine::GameObject* self = gameObject();
    col = self->GetComponent<engine::BoxCollider2D>();
    authoredLayers_.clear();
    animator = self->GetComponent<engine::Animator>();
    blankFurniture = nullptr;
    if (self->transform()->childCount() > 0)
        blankFurniture = self->transform()->GetChild(0)->gameObject()->GetComponent<engine::SpriteRenderer>();
    furnitureRenderers.clear();
    if (engine::GameObject* body = self->Find("Body"))
        for (auto* sr : body->GetComponentsInChildren<engine::SpriteRenderer>(true))
            furnitureRenderers.emplace_back(sr);
    selectSprite.clear();
    if (engine::GameObject* select = self->Find("isSelect"))
        for (auto* sr : select->GetComponentsInChildren<engine::SpriteRenderer>(true))
            selectSprite.emplace_back(sr);
}

// FindParts has to come before SetUI and SelectOn, which work on the lists it fills. An _id of 0
// is an empty slot: it gets its parts hidden and nothing more.
void Furniture::Init(const FurnitureInfo& record, bool isFirstSeting, float sortLayerY) {
    _instID = record.instID;
    _id = record.id;
    _mapNum = record.mapNum;
    _sectorNum = record.sectorNum;
    _grade = record.grade;
    isOpened_ = record.isOpened;
    _fntType = 0;
    furniturePoss.clear();
    fightPoss.clear();
    FindParts();
    SetUI(false);
    SelectOn(false);
    if (_id == 0) return;

    // Done before the grade is used: opening lifts an owned piece to grade 1, which the animator
    // and SetPositions then read.
    if (!record.isOpened) OpenFnt();
    if (animator) animator->SetInteger("Grade", _grade);
    // The offsets below are added to the current sorting order, so applying them again would shift
    // the piece a second time.
    if (!isFirstSeting) return;

    // Further down the house is drawn in front, the outlines behind their furniture.
    const int y = static_cast<int>(std::trunc(sortLayerY - 0.5f));
    for (auto& sr : furnitureRenderers)
        if (sr) sr->SetSortingOrder(sr->sortingOrder() - StaticData::sortOrderOffset * y);
    for (auto& sr : selectSprite)
        if (sr) sr->SetSortingOrder(sr->sortingOrder() - (StaticData::sortOrderOffset * y + 100));

    SetPositions();
}

// Grade n opens the first n seat rows, and within a row the first zero position ends it. At grade
// 2, rows with three and two positions give five seats. Fight pairs don't depend on the grade.
void Furniture::SetPositions() {
    const DataFurnitureRow* row = GameData::Instance()->dataFurniture.FindID(_id);
    if (!row) {
        engine::Log::Error("Can't Find Furniture " + std::to_string(_id));
        return;
    }
    const int seatColumns[] = {row->FurniturePos1(), row->FurniturePos2(), row->FurniturePos3()};
    for (int n = 1; n <= 3; ++n) {
        if (_grade < n) break;
        const DataFurniturePosRow* pos = PosRow(seatColumns[n - 1]);
        if (!pos) continue;
        for (engine::Vector2 p : {pos->Pos1(), pos->Pos2(), pos->Pos3()}) {
            if (IsZero(p)) break;
            furniturePoss.push_back(p);
        }
    }
    for (int id : {row->FightPosID1(), row->FightPosID2(), row->FightPosID3()})
        if (const DataFurniturePosRow* pos = PosRow(id)) fightPoss.push_back({pos->Pos1(), pos->Pos2()});
    _fntType = row->FntType();
}

// Takes one cat more than there are seats: with 2 seats the third is accepted and the fourth
// refused. The extra cat is the one that starts a fight in RangeThisCat.
bool Furniture::AddListPlayCat(LobbyCat& cat) {
    if (lobbyCats.size() > furniturePoss.size()) return false;
    lobbyCats.emplace_back(&cat);
    return true;
}

// free holds indices into furniturePoss. A picked index is removed, so two cats never get the same
// seat while the picks stay random. Seats are offsets from the piece's own position.
void Furniture::RangeThisCat() {
    std::vector<size_t> free;
    for (size_t i = 0; i < furniturePoss.size(); ++i) free.push_back(i);
    const engine::Vector3 here = transform()->position();
    for (size_t k = 0; k < lobbyCats.size(); ++k) {
        LobbyCat* cat = lobbyCats[k].get();
        if (!cat) continue;
        if (!free.empty()) {
            const size_t pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(free.size())));
            const engine::Vector2 seat = furniturePoss[free[pick]];
            free.erase(free.begin() + static_cast<long>(pick));
            cat->transform()->SetPosition({here.x + seat.x, here.y + seat.y, here.z});
            cat->FurnitureAni();
            continue;
        }
        engine::Log::Info("Wait a second");
        // Without a fight pair or a partner the cat waits where it stands.
        if (fightPoss.empty() || lobbyCats.size() < 2) continue;
        const auto& pair =
            fightPoss[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(fightPoss.size())))];
        // Draws from one fewer than the cats and steps over k, which gives each other cat the same
        // chance. With 3 cats and k = 1, a draw of 0 stays 0 and a draw of 1 becomes 2.
        size_t other = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(lobbyCats.size()) - 1));
        if (other >= k) ++other;  // a partner other than the cat itself
        cat->transform()->SetPosition({here.x + pair[0].x, here.y + pair[0].y, here.z});
        cat->FightingAni(true);
        // The partner may have been seated earlier in this loop; it's moved from there to the
        // second spot of the pair.
        if (LobbyCat* partner = lobbyCats[other].get()) {
            partner->transform()->SetPosition({here.x + pair[1].x, here.y + pair[1].y, here.z});
            partner->FightingAni(false);
        }
    }
}

void Furniture::SetUI(bool turnOn) {
    isUI = turnOn;
    if (blankFurniture) blankFurniture->gameObject()->SetActive(turnOn);
    // The furniture mode shades the house; the pieces being arranged and their outlines come up
    // to the slot marker's layer above the shade, and go back down after.
    std::vector<engine::SpriteRenderer*> parts;
    for (const auto& sr : furnitureRenderers)
        if (sr) parts.push_back(sr.get());
    for (const auto& sr : selectSprite)
        if (sr) parts.push_back(sr.get());
    // Entry i belongs to parts[i], body sprites first and outlines after. The names are read again
    // only when the number of parts changes, so the lifted layer set below isn't taken for the
    // authored one.
    if (authoredLayers_.size() != parts.size()) {
        authoredLayers_.clear();
        for (auto* sr : parts) authoredLayers_.push_back(sr->sortingLayerName());
    }
    const std::string lifted = blankFurniture ? blankFurniture->sortingLayerName() : std::string();
    for (size_t i = 0; i < parts.size(); ++i)
        parts[i]->SetSortingLayerName(turnOn && !lifted.empty() ? lifted : authoredLayers_[i]);
}

// Grade 0 still shows one outline; grade 3 with only two outline sprites shows two.
void Furniture::SelectOn(bool on) {
    // One outline per grade, never more than the template has.
    const size_t shown = on ? std::min(static_cast<size_t>(std::max(_grade, 1)), selectSprite.size()) : 0;
    for (size_t i = 0; i < selectSprite.size(); ++i)
        if (selectSprite[i]) selectSprite[i]->gameObject()->SetActive(i < shown);
    isSelected = on;
}

// A piece with _instID 0 has no profile entry to update, so its fields stay as they are and only
// the animation plays, at grade 1 or higher.
void Furniture::OpenFnt() {
    if (_instID != 0) {
        UserInfoManager::Instance()->OpenFntInfo(_instID);
        _grade = 1;
        isOpened_ = true;
    }
    if (animator) {
        animator->SetInteger("Grade", std::max(_grade, 1));
        animator->SetTrigger("OpenLv1");
    }
}

// The profile decides the new grade, and nothing here changes until it has. Going from 2 to 3 sets
// "Grade" to 3 and fires "OpenLv3".
bool Furniture::UpgradeFnt() {
    const int newGrade = UserInfoManager::Instance()->UpgradeFntInfoInField(_instID);
    // 0: the profile has no such piece and changed nothing; the same grade: it is at the top.
    if (newGrade == 0) {
        engine::Log::Error("No Furniture");
        return false;
    }
    if (newGrade == _grade) {
        engine::Log::Info("Max Grade");
        return false;
    }
    _grade = newGrade;
    if (animator) {
        animator->SetInteger("Grade", _grade);
        animator->SetTrigger("OpenLv" + std::to_string(_grade));
    }
    return true;
}

void Furniture::TapedMove() {
    if (animator) animator->SetTrigger("Taped");
}
