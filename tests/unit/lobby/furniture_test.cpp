// Furniture objects and the lobby's furniture flows on the shipped tables plus small rows of the
// test's own, with a stand-in interface that holds the selection.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/time/FrameLoop.h"
#include "game/GameData/GameData.h"
#include "game/lobby/Furniture.h"
#include "game/lobby/FurnitureManager.h"
#include "game/lobby/LobbyManager.h"
#include "game/lobby/LobbyUI.h"
#include "game/lobby/MapDrag.h"
#include "game/profile/DataManager.h"
#include "game/profile/UserInfoManager.h"
#include "tests/unit/fresh_folder.h"

namespace {

// The lobby reads the selection back through selectedFnt, so this one really keeps it: opening the
// menu sets it and deselecting clears it. The other calls do nothing, count, or give neutral
// answers such as no open pop-up.
class SelectingUI : public engine::Behaviour, public LobbyUI {
public:
    Furniture* selected = nullptr;
    // Unlike the counters beside it, buyStep keeps the row id of the last buy step, so a test sets
    // it to 0 before checking that none was opened.
    int buyStep = 0, cfmSteps = 0, shopPopUps = 0, invenPopUps = 0;
    void Init() override {}
    void SetUILevel(int, bool) override {}
    engine::Vector3 GetVector() const override { return {}; }
    bool isPop() const override { return false; }
    void ClosePopUp() override {}
    void OpenPopUpAndroidQuit() override {}
    void PopLackWindow(CostType) override {}
    void PopCatJellyFull() override {}
    void ShowCatJellyTime(std::optional<float>) override {}
    void PopCatWindow(int, int, int) override {}
    void PopHavingCatWindow(int) override {}
    void PopCatInfo(int) override {}
    bool PopUpQueuePop() override { return false; }
    void NewFntBtn(int) override {}
    void DeselectFnt() override { selected = nullptr; }
    void CloseMenuSelectFnt() override {}
    Furniture* selectedFnt() const override { return selected; }
    void OpenMenuSelectFnt(Furniture& fnt) override { selected = &fnt; }
    void OpenCfmStepMenuSelectFnt() override { ++cfmSteps; }
    void OpenBuyStepMenuSelectFnt(int id) override { buyStep = id; }
    void PopInvenFnt(int) override { ++invenPopUps; }
    void PopShopFnt(int) override { ++shopPopUps; }
};

class FurnitureTest : public ::testing::Test {
protected:
    // The order matters: the resource root and the data folder are set before the tables load, and
    // the profile is set up after them.
    void SetUp() override {
        engine::World::Reset();
        // Log lines are echoed only when LOBBY_LOG is set in the environment; TearDown turns the
        // echo on again for other tests.
        engine::Log::SetEcho(getenv("LOBBY_LOG") != nullptr);
        engine::Resources::SetRoot(PURRADE_RESOURCES_DIR);
        folder_ = FreshFolder("purrade-fnt");
        std::filesystem::create_directories(folder_ / "Resources" / "GameData");
        engine::Platform::SetDataPath(folder_.string());
        data = GameData::Instance();
        // A failed load ends the test here, with the loader's own message, before anything uses
        // the tables.
        ASSERT_TRUE(data->DataLoad()) << data->loadError();
        profile = UserInfoManager::Instance();
        profile->Init();
    }
    void TearDown() override {
        engine::World::Reset();
        engine::Platform::SetDataPath("");
        engine::Log::SetEcho(true);
        std::filesystem::remove_all(folder_);
    }

    // A furniture row drawn with the shipped template, its seats and fight pairs in its columns.
    void AddRow(int id, std::vector<int> seats, std::vector<int> fights, int involveCat = 0) {
        DataFurnitureRow r;
        r.Set_ID(id);
        r.Set_Name("Bed");
        r.Set_MaxGrade(3);
        r.Set_BuyCostiD(20);
        r.Set_UpgradeCostID1(20);
        r.Set_UpgradeCostID2(20);
        // Short lists are filled up to the three columns with 0, which stands for an empty column:
        // {900, 901} becomes 900, 901, 0. The lists are copies, so the caller's stay as they were.
        seats.resize(3);
        fights.resize(3);
        r.Set_FurniturePos1(seats[0]);
        r.Set_FurniturePos2(seats[1]);
        r.Set_FurniturePos3(seats[2]);
        r.Set_FightPosID1(fights[0]);
        r.Set_FightPosID2(fights[1]);
        r.Set_FightPosID3(fights[2]);
        r.Set_involveCatID(involveCat);
        data->dataFurniture.AddList(r);
    }
    // Each point is text, two numbers joined by an underscore. A row always has three of them, and
    // "0_0" fills the places that are not used.
    void AddPos(int id, const char* p1, const char* p2, const char* p3) {
        DataFurniturePosRow r;
        r.Set_ID(id);
        r.Set_Pos1(p1);
        r.Set_Pos2(p2);
        r.Set_Pos3(p3);
        data->dataFurniturePos.AddList(r);
    }
    // Makes a piece outside any lobby. The result is null when the template is missing or carries
    // no Furniture, so callers that are unsure check it first.
    static Furniture* Build(const FurnitureInfo& record, const std::string& resource = "Bed") {
        const auto* prefab = engine::Resources::Load<engine::Prefab>("Furnitures/Prefab/" + resource);
        engine::GameObject* obj = prefab ? engine::Instantiate(prefab) : nullptr;
        Furniture* fnt = obj ? obj->GetComponent<Furniture>() : nullptr;
        if (fnt) fnt->Init(record, true, 0);
        return fnt;
    }
    // An opened piece whose two 1s are the map and sector that Slot() looks for, so it can be
    // compared with a record the lobby placed there.
    static FurnitureInfo Record(int instID, int id, int grade) {
        FurnitureInfo f(instID, id, 1, 1);
        f.grade = grade;
        f.isOpened = true;
        return f;
    }
    // The lobby with the furniture manager it is given in the scene; the first frame builds it.
    void StartLobby() {
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->AddComponent<engine::Camera>()->SetOrthographicSize(10.667f);
        cam->AddComponent<MapDrag>();
        ui = engine::GameObject::Create("LobbyUI")->AddComponent<SelectingUI>();
        fnts = engine::GameObject::Create("FurnitureManager")->AddComponent<FurnitureManager>();
        lobby = engine::GameObject::Create("LobbyManager")->AddComponent<LobbyManager>();
        // The manager has to be handed over before the step below, because that first frame
        // already builds the lobby with it.
        lobby->fntManager = fnts;
        Step();
    }
    void Step(int frames = 1) {
        // A sixtieth of a second per frame, so Step(40) lets about two thirds of a second pass.
        for (int i = 0; i < frames; ++i) engine::FrameLoop::Step(1.0 / 60);
    }
    // Looks the slot up anew on each call. Buying, placing and storing change which object stands
    // there, so a pointer kept from before such a step must not be used after it.
    Furniture* Slot() const {
        for (const auto& f : fnts->furnitures)
            if (f && f->mapNum() == 1 && f->sectorNum() == 1) return f.get();
        return nullptr;
    }
    // Previews stay in the list while hidden, so the list's size tells how many were made and this
    // count tells how many are on show.
    int ActivePreviews() const {
        int n = 0;
        for (const auto& p : fnts->previewFnts)
            if (p && p->gameObject()->activeSelf()) ++n;
        return n;
    }

    std::filesystem::path folder_;
    GameData* data = nullptr;
    UserInfoManager* profile = nullptr;
    SelectingUI* ui = nullptr;
    FurnitureManager* fnts = nullptr;
    LobbyManager* lobby = nullptr;
};

TEST_F(FurnitureTest, SeatsAndFightPairsFollowTheGradeAndSkipEmptyOrMissingColumns) {
    AddPos(900, "0.5_0.25", "-0.5_0.25", "0_0");  // two seats, ended by the zero point
    AddPos(901, "0_0.6", "0_0", "0_0");
    AddPos(902, "-0.8_0", "0.8_0", "0_0");  // a fight pair
    // In the last case grade 2 reads the first two columns of each kind. Seats 900 and 777 give
    // two seats and one error, fights 778 and 902 give one error and one pair, which makes 2, 1
    // and two messages. In the second case 900 gives two seats and 901 one more, so 3.
    struct Case {
        const char* name;
        std::vector<int> seats, fights;
        int grade;
        size_t seatCount, fightCount;
        std::vector<std::string> errors;
    } cases[] = {
        {"grade 1 takes the first column only", {900, 901}, {902}, 1, 2, 1, {}},
        {"grade 2 adds the second", {900, 901}, {902}, 2, 3, 1, {}},
        {"zero columns are no seats", {0, 900, 0}, {0, 902, 0}, 3, 2, 1, {}},
        {"a missing row costs its seats only",
         {900, 777},
         {778, 902},
         2,
         2,
         1,
         {"Can't Find FurniturePos 777", "Can't Find FurniturePos 778"}},
    };
    int id = 500;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The id goes up before use, so the cases get rows 501 to 504 and none reads the row of
        // another.
        AddRow(++id, c.seats, c.fights);
        engine::Log::Capture log;
        Furniture* fnt = Build(Record(0, id, c.grade));
        ASSERT_NE(fnt, nullptr);
        EXPECT_EQ(fnt->furniturePoss.size(), c.seatCount);
        EXPECT_EQ(fnt->fightPoss.size(), c.fightCount);
        // The whole list is compared, so the order counts too: the seat error comes before the
        // fight error.
        EXPECT_EQ(log.errors(), c.errors);
    }
}

TEST_F(FurnitureTest, SelectionRingsShowOnePerGradeUpToWhatTheTemplateHas) {
    // The number of rings follows the grade but stays between one and what the template has. The
    // bed has three, so grade 6 shows 3, and the blank piece at grade 0 still shows 1.
    struct Case {
        const char* resource;
        int id, grade;
        size_t shown;
    } cases[] = {{"Bed", 1, 1, 1}, {"Bed", 1, 2, 2}, {"Bed", 1, 6, 3}, {"BlankFurniture", 0, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.resource) + " grade " + std::to_string(c.grade));
        Furniture* fnt = Build(Record(0, c.id, c.grade), c.resource);
        ASSERT_NE(fnt, nullptr);
        fnt->SelectOn(true);
        size_t shown = 0;
        for (const auto& sr : fnt->selectSprite)
            if (sr->gameObject()->activeSelf()) ++shown;
        EXPECT_EQ(shown, c.shown);
        fnt->SelectOn(false);
        for (const auto& sr : fnt->selectSprite) EXPECT_FALSE(sr->gameObject()->activeSelf());
    }
}

TEST_F(FurnitureTest, AnUpgradeTheProfileRefusesStopsBeforeItsAnimation) {
    const FurnitureInfo placed = profile->AddFieldFntInfo(1, 1, 1);  // the shipped row, grades 1 to 3
    profile->OpenFntInfo(placed.instID);
    Furniture* fnt = Build(Record(placed.instID, 1, 1));
    ASSERT_NE(fnt, nullptr);
    for (int grade : {2, 3}) {
        EXPECT_TRUE(fnt->UpgradeFnt());
        EXPECT_EQ(fnt->grade(), grade);
        // The trigger is read before any frame is stepped, while it is still set. The 40 frames
        // after it give the animation time to end in the state of the new grade.
        EXPECT_TRUE(fnt->animator->GetTrigger("OpenLv" + std::to_string(grade)));
        Step(40);
        EXPECT_EQ(fnt->animator->currentStateName(), "Grade" + std::to_string(grade));
    }
    // Taken after the two upgrades that went through, so the equal count at the end shows that
    // neither refusal saved anything.
    const long long writes = DataManager::writeCount();
    EXPECT_FALSE(fnt->UpgradeFnt()) << "at the row's top";
    EXPECT_FALSE(fnt->animator->GetTrigger("OpenLv4"));
    EXPECT_EQ(fnt->grade(), 3);
    // Row 1 exists and has room above grade 1; the upgrade is refused solely because the profile
    // has no piece with instance 99.
    Furniture* stranger = Build(Record(99, 1, 1));
    EXPECT_FALSE(stranger->UpgradeFnt()) << "a piece the profile does not hold";
    EXPECT_EQ(stranger->grade(), 1);
    EXPECT_EQ(DataManager::writeCount(), writes);
}

TEST_F(FurnitureTest, PreviewsAreReusedForTheSameShopPieceOrTheSameStoredPiece) {
    StartLobby();
    Furniture* blank = Slot();
    ASSERT_NE(blank, nullptr);
    // A shop piece has a row id but no stored instance, so the second call finds the preview of
    // the first and makes no new one.
    fnts->CallPreviewFnt(*blank, FurnitureInfo(1));
    fnts->CallPreviewFnt(*blank, FurnitureInfo(1));
    EXPECT_EQ(fnts->previewFnts.size(), 1u);
    EXPECT_FALSE(blank->gameObject()->activeSelf()) << "the preview stands in the slot";
    // These three share row 1 and differ by instance. Pieces 5 and 6 get a preview each and the
    // second call for 5 reuses its own, so with the shop piece there are 3.
    fnts->CallPreviewFnt(*blank, Record(5, 1, 0));
    fnts->CallPreviewFnt(*blank, Record(6, 1, 0));
    fnts->CallPreviewFnt(*blank, Record(5, 1, 0));
    EXPECT_EQ(fnts->previewFnts.size(), 3u) << "one for the shop piece, one per stored piece";
    EXPECT_EQ(ActivePreviews(), 1);
    // Hiding the preview also brings back the object that it had replaced in the slot.
    fnts->OffPreview();
    EXPECT_EQ(ActivePreviews(), 0);
    EXPECT_TRUE(blank->gameObject()->activeSelf());
}

// A shop preview is bought only into an empty slot, and only its row's cat comes with it.
TEST_F(FurnitureTest, OnlyAnEmptySlotTakesAPreviewOrAPurchase) {
    // The two rows differ only in their cat, so a cat that appears with the second purchase can
    // have come from nothing but that column.
    AddRow(600, {}, {}, 0);
    AddRow(601, {}, {}, 7);
    // Enough for both purchases at 100 each, so money is never the reason for a refusal here.
    profile->EarnReward(RewardType::Catnip, 1000, 0);
    StartLobby();
    lobby->SwitchUIMode();
    struct Case {
        int id;
        std::vector<int> cats;
    } cases[] = {{600, {}}, {601, {7}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        lobby->SelectFnt(*Slot());
        lobby->PuBtnShopFnt(FurnitureInfo(c.id), true);
        EXPECT_EQ(ui->buyStep, c.id);
        EXPECT_EQ(ActivePreviews(), 1);
        const int catnip = profile->catnip();
        lobby->TryBuyFnt();
        Step();
        EXPECT_EQ(profile->catnip(), catnip - 100);
        ASSERT_EQ(profile->fieldFntInfos().size(), 1u);
        EXPECT_EQ(profile->fieldFntInfos()[0].id, c.id);
        EXPECT_EQ(Slot()->ID(), c.id);
        EXPECT_TRUE(Slot()->blankFurniture->gameObject()->activeSelf()) << "still in the furniture mode";
        std::vector<int> cats;
        for (const CatInfo& cat : profile->fntCatInfos()) cats.push_back(cat.id);
        // The whole list is compared: row 600 must bring no cat at all, and row 601 cat 7 and no
        // other.
        EXPECT_EQ(cats, c.cats);

        // The furnished slot selected: a shop press opens the pop-up and Buy does nothing.
        lobby->SelectFnt(*Slot());
        ui->buyStep = 0;
        const int popUps = ui->shopPopUps;
        // Read after the purchase has been saved, so an equal count below means that neither the
        // buy nor the confirm call wrote to the profile.
        const long long writes = DataManager::writeCount();
        lobby->PuBtnShopFnt(FurnitureInfo(c.id), true);
        EXPECT_EQ(ui->shopPopUps, popUps + 1);
        EXPECT_EQ(ui->buyStep, 0);
        EXPECT_EQ(ActivePreviews(), 0);
        lobby->TryBuyFnt();
        lobby->ConfirmShopFnt();
        EXPECT_EQ(DataManager::writeCount(), writes);
        EXPECT_EQ(profile->fieldFntInfos().size(), 1u);

        // Stored again, for the next case's purchase.
        lobby->MoveToFntInven(*Slot());
        Step();
        EXPECT_EQ(Slot()->ID(), 0);
        EXPECT_TRUE(profile->fieldFntInfos().empty());
    }
}

TEST_F(FurnitureTest, PlacingStopsWhenNoPreviewStandsInTheSlot) {
    profile->AddInvenFntInfo(777);  // a stored piece whose row the table lacks
    const FurnitureInfo stored = profile->invenFntInfos().back();
    StartLobby();
    lobby->SwitchUIMode();
    lobby->SelectFnt(*Slot());
    // The selection and the press go through as for a good piece, but no preview can be made
    // without a row. The confirm step must then stop before it moves the piece out of the
    // inventory.
    lobby->PushBtnFnt(stored, false);
    EXPECT_EQ(ActivePreviews(), 0);
    const long long writes = DataManager::writeCount();
    lobby->ConfirmPutOutFnt();
    EXPECT_EQ(DataManager::writeCount(), writes);
    EXPECT_TRUE(profile->fieldFntInfos().empty());
    ASSERT_EQ(profile->invenFntInfos().size(), 1u);
    EXPECT_EQ(Slot()->ID(), 0) << "the blank stays";

    // A purchase whose piece cannot be drawn places nothing and keeps its price.
    AddRow(602, {}, {});
    // This relies on the row just added being the last in the list. Its name picks the template to
    // draw, so the row and its price are valid while the drawing fails.
    data->dataFurniture.list.back().Set_Name("NoSuchTemplate");
    profile->EarnReward(RewardType::Catnip, 500, 0);
    lobby->SelectFnt(*Slot());
    lobby->PuBtnShopFnt(FurnitureInfo(602), true);
    EXPECT_EQ(ActivePreviews(), 0);
    const long long beforeBuy = DataManager::writeCount();
    lobby->TryBuyFnt();
    EXPECT_EQ(DataManager::writeCount(), beforeBuy);
    // The 500 would have covered the price of 100, so the purchase stopped for want of a preview
    // and not of money.
    EXPECT_EQ(profile->catnip(), 500);
    EXPECT_TRUE(profile->fieldFntInfos().empty());
    EXPECT_EQ(Slot()->ID(), 0);

    // A stored piece with a row is placed, and its record names the slot.
    profile->AddInvenFntInfo(1);
    const FurnitureInfo good = profile->invenFntInfos().back();
    lobby->SelectFnt(*Slot());
    lobby->PushBtnFnt(good, false);
    // The counter runs from the start of the test: two stored pieces were pressed, the one without
    // a row and this one.
    EXPECT_EQ(ui->cfmSteps, 2);
    lobby->ConfirmPutOutFnt();
    ASSERT_EQ(profile->fieldFntInfos().size(), 1u);
    // The whole record is compared, so the placed piece must keep its instance and grade, be open,
    // and name map 1 and sector 1.
    EXPECT_EQ(profile->fieldFntInfos()[0], Record(good.instID, 1, 1));
    EXPECT_EQ(Slot()->instID(), good.instID);
}

}  // namespace
