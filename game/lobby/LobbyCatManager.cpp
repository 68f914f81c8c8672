/*
 * Fills the lobby with the player's cats on stones, boxes where a cat is still missing, and
 * visiting cats. MakePotentialCatList rebuilds stones and myCats from the profile and sets
 * potentialCatList, from which GatheringCat draws the visitors, so it has to run first. Visitors
 * start in fieldCatLst, get a spot from RangeFieldCat and pass to furnitureCatLst through
 * MoveFieldToFurniture. A cat's stoneNo ties it to its entry in stones; ChangeLeaderCat rearranges
 * cats through MoveToStone, which keeps position, number and facing in step.
 */
#include "game/lobby/LobbyCatManager.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "game/GameData/GameData.h"
#include "game/GameData/StaticData.h"
#include "game/Tweener/TweenScale.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/GameMath.h"
#include "game/lobby/LobbyCat.h"
#include "game/lobby/LobbyManager.h"
#include "game/lobby/Stones.h"
#include "game/profile/EventManager.h"
#include "game/profile/UserInfoManager.h"

REGISTER_COMPONENT(LobbyCatManager, "LobbyCatManager")

void LobbyCatManager::Describe(engine::TypeBuilder<LobbyCatManager>&) {}

namespace {
// A box's ID is this plus its stone number: the box on stone 5 is 90005, and Tap subtracts it
// again to get 5.
constexpr int kBoxOffset = 90000;
constexpr int kFullHeart = 100;
}  // namespace

// The stone places are the children of this object, by stone number; null past the last child.
// Cats are parented to the same object, so the places must come first in child order.
engine::GameObject* LobbyCatManager::Place(int a) const {
    engine::GameObject* self = gameObject();
    return static_cast<size_t>(a) < self->childCount() ? self->GetChild(static_cast<size_t>(a)) : nullptr;
}

// Rebuilds everything from catIDs: entry 0 is the leader's ID, and a nonzero entry a means that
// cat a is owned. With {3, 1, 0, 3}, and 3 not being naviID, cat 3 stands on stone 0, cat 1 on
// stone 1, box 90002 on stone 2, and the guide cat on stone 3, which the leader left free.
void LobbyCatManager::MakePotentialCatList() {
    GameData* data = GameData::Instance();
    UserInfoManager* profile = UserInfoManager::Instance();
    potentialCatList = profile->baseCatInfos();
    for (auto& cat : myCats)
        if (cat) engine::Destroy(cat->gameObject());
    for (auto& stone : stones)
        if (stone) engine::Destroy(stone->gameObject());
    myCats.clear();
    // Sized in advance so that a stone's number is its index; a stone that could not be made stays
    // null, which MoveToStone checks for.
    stones.assign(StaticData::catMaxCount, nullptr);

    const std::vector<int>& catIDs = profile->catIDs();
    auto makeStone = [&](int a, int type) -> Stones* {
        engine::GameObject* place = Place(a);
        if (!data->stone || !place) return nullptr;
        engine::GameObject* obj = engine::Instantiate(data->stone, place);
        obj->transform()->SetLocalPosition({});
        Stones* stone = obj->GetComponent<Stones>();
        if (stone) stone->Init(a, type);
        stones[static_cast<size_t>(a)] = stone;
        return stone;
    };
    // The cat enters myCats only after its Init, so the list holds no cat without an ID. Null
    // means that nothing was added and no object is left behind.
    auto makeCat = [&](const engine::Prefab* prefab, int id, engine::Vector3 at) -> LobbyCat* {
        if (!prefab) {
            engine::Log::Error("Can't Find lobby cat " + std::to_string(id));
            return nullptr;
        }
        engine::GameObject* obj = engine::Instantiate(prefab, gameObject());
        obj->transform()->SetPosition(at);
        LobbyCat* cat = obj->GetComponent<LobbyCat>();
        if (!cat) {
            engine::Log::Error("Can't Find LobbyCat on " + obj->name());
            engine::Destroy(obj);
            return nullptr;
        }
        cat->Init(CatInfo(id, kFullHeart));
        myCats.emplace_back(cat);
        return cat;
    };

    // The leader on stone 0.
    const int leader = catIDs.empty() ? StaticData::naviID : catIDs[0];
    Stones* first = makeStone(0, 0);
    if (first) first->SetLeft(false);
    const engine::Vector3 leaderAt =
        first ? first->transform()->position() + first->catPos : engine::Vector3{};
    if (leader == StaticData::naviID)
        makeCat(data->lobbyCats[0], StaticData::naviID, leaderAt);
    else if (leader > 0 && leader < StaticData::catMaxCount)
        makeCat(data->lobbyCats[static_cast<size_t>(leader)], leader, leaderAt);
    // myCats was cleared above, so its last entry can only be the leader. If the leader's prefab
    // failed, the list is still empty and back() must not be called.
    if (!myCats.empty()) {
        myCats.back()->LeftAni(false);
        myCats.back()->stoneNo = 0;
    }

    // Both bounds matter: a indexes catIDs as well as stones, which has catMaxCount entries.
    for (int a = 1; a < static_cast<int>(catIDs.size()) && a < StaticData::catMaxCount; ++a) {
        engine::GameObject* place = Place(a);
        if (!place) break;
        const engine::Vector3 at = place->transform()->position();
        LobbyCat* cat = nullptr;
        int stoneType = 0;
        const bool owned = catIDs[static_cast<size_t>(a)] != 0;
        if (owned) {
            if (a == leader) {
                cat = makeCat(data->lobbyCats[0], StaticData::naviID, at);
            } else {
                cat = makeCat(data->lobbyCats[static_cast<size_t>(a)], a, at);
                // The stone type of an owned cat comes from the row of its former box: for cat 5
                // that is row 90005. It uses LikeFntValue, while a box below uses its LikeFntType;
                // without a row the type stays 0.
                if (const DataCatRow* row = data->dataCat.FindID(kBoxOffset + a))
                    stoneType = row->LikeFntValue();
            }
        } else if (data->box) {
            engine::GameObject* obj = engine::Instantiate(data->box, place);
            obj->SetName(std::to_string(a + 1));
            obj->transform()->SetLocalPosition({0, 0.33f, 0});
            cat = obj->GetComponent<LobbyCat>();
            if (cat) {
                cat->Init(CatInfo(kBoxOffset + a, kFullHeart));
                myCats.emplace_back(cat);
                stoneType = cat->favoriteFntType();
            } else {
                engine::Log::Error("Can't Find LobbyCat on Box");
                engine::Destroy(obj);
            }
        }
        Stones* stone = makeStone(a, stoneType);
        if (owned && cat && stone) {
            // The cat was first put at the bare place; its seat is known only now, because catPos
            // belongs to the stone made after it.
            cat->transform()->SetPosition(at + stone->catPos);
            // Facing repeats every 8 stones: 1 to 4 are set left, 5 to 8 not, and stone 9 is left
            // again.
            const int turn = a % 8;
            stone->SetLeft(turn >= 1 && turn <= 4);
            cat->LeftAni(stone->isLeft());
        }
        if (cat) cat->stoneNo = a;
    }

    // Counts the nonzero entries with the leader's entry 0 included, so {3, 1, 0, 3} gives 3.
    const int count =
        static_cast<int>(std::count_if(catIDs.begin(), catIDs.end(), [](int id) { return id != 0; }));
    EventManager::Instance()->UpdateCurCatAmount(count);
}

// Searches the cats and boxes on the stones, not the visitors; a box is found by its 90000-based
// ID.
LobbyCat* LobbyCatManager::FindByID(int id) const {
    for (const auto& cat : myCats)
        if (cat && cat->ID() == id) return cat.get();
    return nullptr;
}

// On a bad number or a missing stone the cat keeps its place and its stoneNo. Otherwise stoneNo is
// overwritten, so a caller that needs the old one has to save it before. The stone left behind is
// not filled here.
void LobbyCatManager::MoveToStone(LobbyCat& cat, int stoneNo) {
    Stones* stone = stoneNo >= 0 && static_cast<size_t>(stoneNo) < stones.size()
                        ? stones[static_cast<size_t>(stoneNo)].get()
                        : nullptr;
    if (!stone) {
        engine::Log::Error("Can't Find Stone " + std::to_string(stoneNo));
        return;
    }
    cat.transform()->SetPosition(stone->transform()->position() + stone->catPos);
    cat.stoneNo = stoneNo;
    cat.LeftAni(stone->isLeft());
    cat.SwitchingAction();
}

// Moves the cats and returns the ID of the leader that results; the profile is not written here.
// An unknown ID moves nothing and returns entry 0 of catIDs, which therefore must not be empty.
int LobbyCatManager::ChangeLeaderCat(int id) {
    AudioManager::Instance()->Play("Meow", Channel::Sound);
    LobbyCat* picked = FindByID(id);
    if (!picked) {
        engine::Log::Error("Can't Find Cat " + std::to_string(id));
        return UserInfoManager::Instance()->catIDs()[0];
    }
    // Saved now, because MoveToStone overwrites it and another cat has to take this stone.
    const int s = picked->stoneNo;
    LobbyCat* onZero = nullptr;
    LobbyCat* navi = nullptr;
    for (const auto& cat : myCats) {
        if (!cat) continue;
        if (cat->stoneNo == 0 && !onZero) onZero = cat.get();
        if (cat->ID() == StaticData::naviID && !navi) navi = cat.get();
    }

    // The guide cat stands on the leader's own stone, so a plain swap brings the old leader home.
    // If the guide cat leads already, it is just set on stone 0 again.
    if (id == StaticData::naviID) {
        if (onZero && onZero != picked) MoveToStone(*onZero, s);
        MoveToStone(*picked, 0);
        return StaticData::naviID;
    }
    if (s != 0) {
        // With the guide cat leading, two cats swap. Otherwise three move: if cat 3 leads, the
        // guide cat is on stone 3 and cat 5 is picked, then cat 3 goes to stone 3, the guide cat
        // to stone 5 and cat 5 to stone 0.
        if (onZero && onZero->ID() == StaticData::naviID) {
            MoveToStone(*onZero, s);
        } else {
            // The old leader goes back to its own stone, the guide cat from there to the picked one's.
            if (onZero) MoveToStone(*onZero, onZero->ID());
            if (navi) MoveToStone(*navi, s);
        }
        MoveToStone(*picked, 0);
        return id;
    }
    // The leader picked again steps down: the guide cat takes stone 0.
    if (navi) {
        const int own = navi->stoneNo;
        MoveToStone(*navi, 0);
        MoveToStone(*picked, own);
    }
    return StaticData::naviID;
}

// Chooses the visitors in three steps: cat 1 if it is a candidate, then the candidates not yet
// registered, then random ones until catAmount is reached. The amount limits just the last step,
// so the first two can exceed it. The new cats are added to those already in fieldCatLst.
void LobbyCatManager::GatheringCat() {
    UserInfoManager* profile = UserInfoManager::Instance();
    GameData* data = GameData::Instance();
    std::vector<CatInfo> list;
    auto listed = [&](int id) {
        return std::any_of(list.begin(), list.end(), [id](const CatInfo& c) { return c.id == id; });
    };
    if (auto it = std::find_if(potentialCatList.begin(), potentialCatList.end(),
                               [](const CatInfo& c) { return c.id == 1; });
        it != potentialCatList.end())
        list.push_back(*it);
    const auto& registered = profile->registerCatIDs();
    for (const CatInfo& c : potentialCatList)
        if (!listed(c.id) && std::find(registered.begin(), registered.end(), c.id) == registered.end())
            list.push_back(c);
    // A negative amount is raised to 0 first; cast directly to size_t it would become a huge
    // number.
    const size_t amount = static_cast<size_t>(std::max(0, profile->catAmount()));
    if (list.size() < amount) {
        for (int i : GameMath::GetRandomIntList(static_cast<int>(potentialCatList.size()))) {
            if (list.size() >= amount) break;
            const CatInfo& c = potentialCatList[static_cast<size_t>(i)];
            if (listed(c.id)) continue;
            // The heart value is the chance to come: 100 passes every draw, while 0 passes only a
            // draw of 0. The candidates are gone through once, so the list may stay shorter than
            // the amount.
            if (c.heartAmount >= engine::Random::Range(0, 100)) list.push_back(c);
        }
    }
    for (const CatInfo& c : list) {
        const DataCatRow* row = data->dataCat.FindID(c.id);
        const engine::Prefab* prefab =
            row ? engine::Resources::Load<engine::Prefab>(StaticData::Path_LobbyCat + row->Name()) : nullptr;
        if (!prefab) {
            engine::Log::Error("Can't Find lobby cat " + std::to_string(c.id));
            continue;
        }
        engine::GameObject* obj = engine::Instantiate(prefab, gameObject());
        if (auto* cat = obj->GetComponent<LobbyCat>()) {
            cat->Init(c);
            fieldCatLst.emplace_back(cat);
        }
    }
}

void LobbyCatManager::MoveFieldToFurniture(LobbyCat& cat) {
    auto it = std::find_if(fieldCatLst.begin(), fieldCatLst.end(),
                           [&](const engine::Ref<LobbyCat>& c) { return c.get() == &cat; });
    if (it == fieldCatLst.end()) {
        engine::Log::Info("Something Wrong");
        return;
    }
    // The Ref is copied before the erase, which makes the iterator invalid.
    furnitureCatLst.push_back(*it);
    fieldCatLst.erase(it);
}

// Draws a spot for each visitor and draws again while it is taken; after kMaxSpotTries the cat
// stays where it is. catVectors is not cleared here, so spots from an earlier call still count as
// taken.
void LobbyCatManager::RangeFieldCat() {
    LobbyInfo& info = GameData::Instance()->lobbyInfo;
    for (auto& cat : fieldCatLst) {
        if (!cat) continue;
        for (int tries = 0; tries < kMaxSpotTries; ++tries) {
            int sector = 0, spot = 0;
            const engine::Vector2 p = info.RandomFieldSpot(sector, spot);
            // No open map, no floor to stand on: said once, not once a try and a cat.
            if (sector == 0) return;
            if (std::find(catVectors.begin(), catVectors.end(), p) != catVectors.end()) continue;
            cat->transform()->SetPosition({p.x, p.y, 0});
            cat->curSector = sector;
            cat->curSpot = spot;
            catVectors.push_back(p);
            break;
        }
    }
}

// Looks at the cats on the stones first, then at those on furniture, but not at those still in the
// field. An unknown ID gives the zero vector, which a caller cannot tell from a cat at the origin.
engine::Vector3 LobbyCatManager::GetCatPosByID(int catID) const {
    if (LobbyCat* cat = FindByID(catID)) return cat->transform()->position();
    for (const auto& cat : furnitureCatLst)
        if (cat && cat->ID() == catID) return cat->transform()->position();
    return {};
}

// catNumber is a position in myCats, not a cat ID; it equals the stone number as long as no cat or
// box before it failed to be made.
void LobbyCatManager::SetArchiveCanTap(int catNumber) {
    if (catNumber >= 0 && static_cast<size_t>(catNumber) < myCats.size() &&
        myCats[static_cast<size_t>(catNumber)])
        myCats[static_cast<size_t>(catNumber)]->SetArchiveCanTap();
}

// True means that the tap hit a cat, even if no window opens; false leaves it to the caller. The
// parent is searched too, as the tapped object may be a child of the cat.
bool LobbyCatManager::Tap(engine::GameObject& obj) {
    LobbyCat* cat = obj.GetComponent<LobbyCat>();
    if (!cat) cat = obj.GetComponentInParent<LobbyCat>();
    if (!cat) return false;
    LobbyManager* lobby = LobbyManager::Of(*gameObject());
    if (!lobby) return true;
    if (cat->ID() > kBoxOffset) {
        // Only an achievement box has a window; an ordinary box is bought in the shop.
        const auto& archive = GameData::Instance()->archiveCatList;
        // ID 90012 gives 12, which has to be in archiveCatList. The type must also be 1 to 8, or
        // the tap ends without a window.
        const int n = cat->ID() - kBoxOffset;
        if (std::find(archive.begin(), archive.end(), n) == archive.end() || cat->favoriteFntType() < 1 ||
            cat->favoriteFntType() > 8)
            return true;
        lobby->PopCatWindow(cat->ID(), cat->favoriteFntType(), cat->favoriteFntValue());
    } else if (FindByID(cat->ID())) {
        lobby->PopHavingCatWindow(cat->ID());
    }
    // A visiting cat is not the player's yet: it cannot lead a train.
    return true;
}
