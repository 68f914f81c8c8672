/*
 * Exercises what a player collects and where it is offered: furniture in the field and inventory,
 * cats, opened sectors, the gacha and the shop's six parts. The fixture starts a profile for each
 * test, and the tests add the data rows they need to GameData before calling the manager. Results
 * are compared both in memory and in the save, because a change that is not written would be lost
 * at the next start. Where nothing may be written, a write counter or a marker text in the save
 * file proves it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/platform/Random.h"
#include "game/profile/DataManager.h"
#include "tests/unit/profile/ProfileFixture.h"

using namespace engine;

namespace {

// Holds raw pointers to the profile and the game data of the current start. After a Restart within
// a test both have to be fetched again before use.
class Collection : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        profile = StartProfile();
        data = GameData::Instance();
    }
    // Adds a row with an ID and a top grade. Furniture without such a row can still be placed, but
    // it cannot be upgraded.
    void AddFurniture(int id, int maxGrade) {
        DataFurnitureRow r;
        r.Set_ID(id);
        r.Set_MaxGrade(maxGrade);
        data->dataFurniture.AddList(r);
    }
    UserInfoManager* profile = nullptr;
    GameData* data = nullptr;
};

// Instance IDs count up from 1 and belong to the piece, not to its place, so field and inventory
// share one sequence. Piece 1 is furniture 30, which has no row on purpose.
TEST_F(Collection, FurnitureKeepsItsInstanceIDThroughMoves) {
    AddFurniture(31, 3);
    AddFurniture(32, 2);
    const FurnitureInfo first = profile->AddFieldFntInfo(30, 1, 1);
    const FurnitureInfo second = profile->AddFieldFntInfo(31, 2, 1);
    EXPECT_EQ(first.instID, 1);
    EXPECT_EQ(second.instID, 2);
    EXPECT_EQ(first.grade, 0);

    profile->MoveToFntInven(1);
    ASSERT_EQ(profile->invenFntInfos().size(), 1u);
    EXPECT_EQ(profile->invenFntInfos()[0], FurnitureInfo(1, 30, 0, 0));
    profile->MoveToFntField(1, 3, 1);
    EXPECT_TRUE(profile->invenFntInfos().empty());
    // A piece put back is appended, so piece 1 is now last and piece 2 has become the first. That
    // is why the save is read at index 1 here.
    EXPECT_EQ(profile->fieldFntInfos().back(), FurnitureInfo(1, 30, 3, 1))
        << "the saved record names its slot";
    EXPECT_EQ(ReadSave()["fieldFntInfos"][1]["mapNum"], 3);
    EXPECT_EQ(profile->fieldFntInfos().front().instID, 2);

    // Bought into the inventory: opened at once, never reusing an ID.
    profile->AddInvenFntInfo(32);
    ASSERT_EQ(profile->invenFntInfos().size(), 1u);
    const FurnitureInfo bought = profile->invenFntInfos()[0];
    EXPECT_EQ(bought.instID, 3);
    EXPECT_EQ(bought.grade, 1);
    EXPECT_TRUE(bought.isOpened);
    // Furniture 32 has a top grade of 2 and was bought at grade 1, so this is its last step. The
    // call returns the grade reached.
    EXPECT_EQ(profile->UpgradeFntInfoInInven(3), 2);
    EXPECT_EQ(profile->invenFntInfos()[0].grade, 2);
    EXPECT_EQ(profile->UpgradeFntInfoInField(2), 1);
    // At the row's top, without a row, or without the piece, nothing changes and nothing is written.
    const long long writes = DataManager::writeCount();
    EXPECT_EQ(profile->UpgradeFntInfoInInven(3), 2);
    EXPECT_EQ(profile->UpgradeFntInfoInField(1), 0) << "furniture 30 has no row";
    EXPECT_EQ(profile->UpgradeFntInfoInField(9), 0);
    EXPECT_EQ(DataManager::writeCount(), writes);
    // Opening raises the grade once only.
    profile->OpenFntInfo(3);
    // The piece was already opened when it was bought, so opening it again must leave the grade at
    // 2.
    EXPECT_EQ(profile->invenFntInfos()[0].grade, 2);
    // The saved counter is the next ID to give out: pieces 1, 2 and 3 exist, so it stands at 4.
    // Saving it keeps IDs unique across restarts.
    EXPECT_EQ(ReadSave()["instFntID"], 4);
    EXPECT_EQ(ReadSave()["fieldFntInfos"][0]["grade"], 1);
    // Grades index six cost columns: a row claiming more stops at 6.
    AddFurniture(33, 9);
    const FurnitureInfo tall = profile->AddFieldFntInfo(33, 1, 2);
    // Nine attempts from grade 0 against a row that claims 9: the first six count and the last
    // three change nothing.
    for (int i = 0; i < 9; ++i) profile->UpgradeFntInfoInField(tall.instID);
    EXPECT_EQ(profile->FindFntInfoInFieldByInstID(tall.instID)->grade, 6);
}

TEST_F(Collection, FurnitureLookUpsAndGrades) {
    AddFurniture(30, 2);
    profile->AddFieldFntInfo(30, 1, 4);  // 1
    profile->AddInvenFntInfo(30);        // 2, grade 1
    // Two upgrades bring the placed piece from 0 to 2, the top of its row. The inventory piece
    // stays at 1, so the cases below cover one piece at its top and one below it.
    profile->UpgradeFntInfoInField(1);
    profile->UpgradeFntInfoInField(1);
    struct Case {
        int instID;
        // An unknown piece gives no value rather than false, so a caller can tell "not at the top"
        // from "not there".
        std::optional<bool> max;
        std::vector<std::string> errors;
    } cases[] = {
        {1, true, {}},
        {2, false, {}},
        {9, std::nullopt, {"Furniture is not there"}},
    };
    for (const auto& c : cases) {
        Log::Capture log;
        EXPECT_EQ(profile->IsMaxGradeFnt(c.instID), c.max) << c.instID;
        EXPECT_EQ(log.errors(), c.errors);
    }
    {
        Log::Capture log;
        EXPECT_EQ(profile->FindFntInfoByInstID(1)->mapNum, 1);
        // The inventory is searched before the field. A piece found in the field therefore still
        // logs the inventory miss, and a piece found nowhere logs both.
        EXPECT_EQ(log.errors(), std::vector<std::string>{"Can't Find FntInfo In Inven"});
        log.Clear();
        EXPECT_EQ(profile->FindFntInfoByInstID(5), nullptr);
        EXPECT_EQ(log.errors(),
                  (std::vector<std::string>{"Can't Find FntInfo In Inven", "Can't Find FntInfo"}));
    }
    EXPECT_TRUE(profile->IsThereFntInfoInFieldBySector(4));
    EXPECT_FALSE(profile->IsThereFntInfoInFieldBySector(1));
    // One cat per opened map (map 1 on the first run gives 2) plus the placed grades.
    EXPECT_EQ(profile->GetCatAmountByFnt(), 2);
    // 2 for the opened map plus 2 for the grade of the placed piece. The inventory piece has grade
    // 1 but does not count.
    EXPECT_EQ(profile->catAmount(), 4);
    profile->RemoveInvenFnt(2);
    EXPECT_TRUE(profile->invenFntInfos().empty());
}

TEST_F(Collection, CatsMapsAndAnnouncements) {
    AddCat(5, 40);
    profile->AddPotentialNewCat(1);  // the first run's cat
    profile->AddPotentialNewCat(5);
    profile->AddPotentialNewCat(5);
    // Adding a cat twice keeps one entry, and its heart value comes from the cat's data row, 40
    // for cat 5.
    EXPECT_EQ(profile->baseCatInfos(), (std::vector<CatInfo>{{1, kBaseHeartOfCat1}, {5, 40}}));
    profile->AddFurnitureNewCat(5, true);
    profile->AddFurnitureNewCat(5, false);
    EXPECT_EQ(profile->fntCatInfos(), std::vector<CatInfo>{CatInfo(5, 40)});

    profile->AddCatIDs(7);
    profile->AddCatIDs(99);
    profile->SetFirstCat(7);
    EXPECT_TRUE(profile->isBuyCat(7));
    EXPECT_FALSE(profile->isBuyCat(8));
    EXPECT_EQ(profile->GetCatCount(), 2);
    EXPECT_EQ(ReadSave()["catIDs"][0], 7);

    Log::Capture log;
    profile->AddSector(1);
    // Sector 1 is open from the start, so adding it again is logged as an error and the list stays
    // as it was.
    EXPECT_EQ(log.errors(), std::vector<std::string>{"SameSector"});
    profile->AddSector(3);
    profile->DoneNewSector();
    EXPECT_EQ(profile->sectors(), (std::vector<int>{1, 3}));
    // One more opened sector adds one cat: 2 at the first run, 3 now.
    EXPECT_EQ(profile->userInfo().catAmount, 3);
    EXPECT_EQ(profile->newSectorNo(), 0);

    profile->SetCatLineList({4, 2});
    profile->AddCatLineAmount();
    EXPECT_EQ(ReadSave()["catLineIDList"], nlohmann::json({4, 2}));
    EXPECT_EQ(profile->catLineAmount(), 4);
}

// The window is a prefix of the candidates in ascending order. With no draws so far it holds four
// cats, here 1, 4, 5 and 7, and after one draw it holds eight, up to 11. From the fourth draw it
// spans all 96 candidates, which is 99 less the three excluded.
TEST_F(Collection, TheGachaDrawsFromAWindowThatGrowsWithTheDraws) {
    // Candidates are the cats not owned and not opened by an achievement: here 1 to 99 without
    // the owned 2 and the achievement cats 3 and 6.
    profile->AddCatIDs(2);
    AddCat(90003, 0, 1);
    AddCat(90006, 0, 4);
    const std::vector<int> candidates = {1, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    struct Case {
        int draws;
        size_t window;
    } cases[] = {{0, 4}, {1, 8}, {2, 11}, {3, 14}, {4, 96}};
    // A fixed seed makes the draws repeatable. The 2000 draws per case are many enough that each
    // cat of even the 96-wide window is expected to turn up.
    Random::InitState(11);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.draws);
        while (profile->gachaCount() < c.draws) profile->AddGachaCount();
        std::set<int> drawn;
        for (int i = 0; i < 2000; ++i) drawn.insert(profile->RandomCatID());
        EXPECT_EQ(drawn.size(), c.window);
        // The list above spells out only 16 candidates, so for the 96-wide window just the size is
        // compared. Without this condition the end iterator would run past the vector.
        if (c.window < candidates.size()) {
            EXPECT_EQ(drawn, std::set<int>(candidates.begin(), candidates.begin() + c.window));
        }
        EXPECT_FALSE(drawn.count(2) || drawn.count(3) || drawn.count(6));
    }
    EXPECT_TRUE(profile->IsCanBuyCount());
    for (int n = 1; n < 100; ++n)
        if (n != 3 && n != 6) profile->AddCatIDs(n);
    EXPECT_FALSE(profile->IsCanBuyCount()) << "only achievement cats are left";
}

TEST_F(Collection, AShopPartRefreshesAfterTwoWholeDays) {
    // The furniture part has three lists: a refresh moves one list on and wraps after the last.
    const DateTime refreshed(2026, 3, 13, 5, 0, 0);
    // The next index is (index + 1) modulo the three lists: 1 gives 2 and 2 gives 0. A saved 4,
    // beyond the lists, gives 5 modulo 3, which is 2, so an index left over from a longer set of
    // lists still lands on a valid one.
    struct Case {
        int hoursLater;
        int index;
        int next;  // -1: no refresh
    } cases[] = {{47, 1, -1}, {48, 1, 2}, {48, 2, 0}, {48, 4, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.hoursLater) + "h from " + std::to_string(c.index));
        Restart();
        data = GameData::Instance();
        data->shopInfo.furnitureProd.resize(3);
        std::vector<bool> sold(36, false);
        // The marks are one flat list of 36, six slots for each of six parts, indexed part * 6 +
        // slot. These are slots 1 and 5 of part 4 (25 and 29) and slot 0 of part 3 (18).
        sold[4 * 6 + 1] = sold[4 * 6 + 5] = sold[3 * 6] = true;
        WriteSaveWith({{"lastFntProd", refreshed.ToString()},
                       {"ShopPartIsOpen", {true, true, true, true, true, true}},
                       {"ShopPartNum", {1, 2, 3, 4, c.index, 6}},
                       {"ShopProdIsBuy", sold},
                       {"sectors", {1}}});
        profile = StartProfile();
        // The extra half hour puts the clock between whole hours, at 47.5 h or 48.5 h after the
        // last refresh, so neither case sits exactly on the limit.
        SetNow(DateTime::FromTime(refreshed.ToTime() + c.hoursLater * 3600 + 1800));
        // Replaces the file after the profile has read it. If the text is still there after the
        // check, nothing was saved.
        WriteSave("marker");
        profile->ChecklastProdTime(4);
        if (c.next < 0) {
            EXPECT_EQ(ReadSaveText(), "marker");
            EXPECT_EQ(profile->shopPartNum()[4], c.index);
            EXPECT_TRUE(profile->IsShopProdSold(4, 1));
            continue;
        }
        const auto j = ReadSave();
        // The stamp is set to 05:00 of the current day, not to the 05:30 of the visit, so late
        // visits do not push the following refresh later and later.
        EXPECT_EQ(j["lastFntProd"], now().AtHour(5).ToString());
        EXPECT_EQ(j["ShopPartNum"], nlohmann::json({1, 2, 3, 4, c.next, 6}));
        EXPECT_EQ(j["ShopPartIsOpen"], nlohmann::json({true, true, true, true, false, true}));
        // The new list's offers can all be bought; other parts keep their marks.
        EXPECT_FALSE(profile->IsShopProdSold(4, 1));
        EXPECT_FALSE(profile->IsShopProdSold(4, 5));
        EXPECT_TRUE(profile->IsShopProdSold(3, 0));
        EXPECT_EQ(j["ShopProdIsBuy"][3 * 6], true);
        EXPECT_EQ(j["ShopProdIsBuy"][4 * 6 + 1], false);
    }
}

TEST_F(Collection, ShopOffersAreMarkedSoldPerPartAndSlot) {
    EXPECT_FALSE(profile->IsShopProdSold(5, 5));  // an empty list of marks: nothing sold
    profile->SoldShopProd(5, 5);
    EXPECT_TRUE(profile->IsShopProdSold(5, 5));
    EXPECT_FALSE(profile->IsShopProdSold(5, 4));
    EXPECT_FALSE(profile->IsShopProdSold(4, 5));
    EXPECT_EQ(ReadSave()["ShopProdIsBuy"][35], true);
    // Part and slot have to be checked separately. Part 0 with slot 6 would compute index 6, which
    // is inside the list but belongs to part 1.
    for (auto [part, slot] : {std::pair{6, 0}, {-1, 0}, {0, 6}, {0, -1}}) {
        profile->SoldShopProd(part, slot);
        EXPECT_FALSE(profile->IsShopProdSold(part, slot)) << part << "," << slot;
    }
    EXPECT_EQ(ReadSave()["ShopProdIsBuy"].size(), 36u);
}

TEST_F(Collection, EveryPartRefreshesTheFirstTimeItIsShown) {
    SetNow({2026, 3, 15, 14, 20, 5});
    // The hour each part's stamp is cut back to, in part order. A visit at 14:20:05 stores 09:00
    // for the first four parts, 05:00 for furniture and 01:00 for the last.
    const int hours[] = {9, 9, 9, 9, 5, 1};
    const char* fields[] = {"lastBellProd", "lastCatnipProd", "lastCatJellyProd",
                            "lastItemProd", "lastFntProd",    "lastSpeacialProd"};
    for (int part = 0; part < 6; ++part) {
        profile->ShopListIsOpen(part);
        profile->ChecklastProdTime(part);
        const auto j = ReadSave();
        EXPECT_EQ(j[fields[part]], DateTime(2026, 3, 15, hours[part], 0, 0).ToString()) << part;
        EXPECT_EQ(j["ShopPartIsOpen"][part], false);
        // Without lists in the part the index stays.
        EXPECT_EQ(j["ShopPartNum"][part], part + 1);
    }
}

}  // namespace
