/*
 * Tests GameData as a whole: loading its tables and atlases, its lookups, and whether the shipped
 * content fits together. RepositoryLoadTest works on a temporary copy of the table texts, so a
 * test can break or remove one, while ShippedRepositoryTest reads the real resources. The content
 * tests follow numbers from row to row, such as from a condition to its reward and on to the next
 * reward, because a missing row would otherwise show up only during play. The last test steps the
 * frame loop and counts what the two cat loading routines have finished after each frame.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/Prefab.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameLoop.h"
#include "game/foundation/ConditionType.h"
#include "game/foundation/CostType.h"
#include "game/foundation/RewardType.h"
#include "repository_fixture.h"

namespace fs = std::filesystem;

namespace {

// A profile that answers only its language.
class LanguageOnlyProfile : public engine::Behaviour, public GameData::Profile {
public:
    // Set by the test after the component is added; an empty text is the starting value.
    std::string nation;
    // The interface returns references, so the empty lists are members that live as long as the
    // profile.
    const std::vector<int>& sectors() const override { return none_; }
    const std::vector<FurnitureInfo>& fieldFntInfos() const override { return noFurniture_; }
    const std::vector<CatInfo>& baseCatInfos() const override { return noCats_; }
    int clearStage() const override { return 0; }
    const std::string& nationCode() const override { return nation; }

private:
    std::vector<int> none_;
    std::vector<FurnitureInfo> noFurniture_;
    std::vector<CatInfo> noCats_;
};

// A resources folder of its own: the built table texts plus tiny atlases, which a test may break.
class RepositoryLoadTest : public RepositoryTest {
protected:
    // The base SetUp runs first because it points the root at the shipped folder. The root is
    // switched to the private copy once that copy is complete.
    void SetUp() override {
        RepositoryTest::SetUp();
        // Process number and test name together keep tests that run at the same time out of each
        // other's folder.
        root = fs::temp_directory_path() / ("purrade_repository_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an aborted run would make the copies below fail, since copying does not
        // overwrite existing files by default.
        fs::remove_all(root);
        fs::create_directories(root / "GameData");
        fs::copy(fs::path(PURRADE_RESOURCES_DIR) / "GameData/Data", root / "GameData/Data",
                 fs::copy_options::recursive);
        // The test's own resources are laid over the same root. Without an overwrite option, a
        // file that is already there would raise an error.
        fs::copy(fs::path(PURRADE_TEST_DATA_DIR) / "gamedata/repository", root, fs::copy_options::recursive);
        engine::Resources::SetRoot(root.string());
    }
    // World and root are put back before the folder they were using is deleted.
    void TearDown() override {
        RepositoryTest::TearDown();
        fs::remove_all(root);
    }
    void Write(const std::string& file, const std::string& text) {
        // Opening the stream empties an existing file, so the text replaces the copied table.
        std::ofstream(root / "GameData/Data" / file, std::ios::binary) << text;
    }

    fs::path root;
};

TEST_F(RepositoryLoadTest, LoadsEveryTableAndTheNineAtlases) {
    // A count other than 0 shows that the load sets it back.
    data->resourceCount = 5;
    engine::Log::Capture log;
    EXPECT_TRUE(data->DataLoad());
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
    EXPECT_FALSE(data->loadFailed());
    EXPECT_EQ(data->resourceCount, 0);
    EXPECT_FALSE(data->dataText.list.empty());  // the last tables are read too
    EXPECT_FALSE(data->dataGameLevel.list.empty());

    // Pairs each atlas field with its own path, so two swapped atlases fail even though both were
    // loaded.
    const std::pair<engine::SpriteAtlas*, const char*> atlases[] = {
        {data->iconCost, "Atlas/UI/Icon/IconCost"},
        {data->iconProd, "Atlas/UI/Icon/IconProduct"},
        {data->iconReward, "Atlas/UI/Icon/IconReward"},
        {data->iconTarget, "Atlas/UI/Icon/IconTarget"},
        {data->iconFnt, "Atlas/UI/Icon/IconFurniture"},
        {data->iconCat, "Atlas/UI/Icon/IconCat"},
        {data->numbers, "Atlas/UI/Numbers"},
        {data->iconArchive, "Atlas/UI/Icon/IconArchive"},
        {data->iconCommon, "Atlas/UI/Icon/IconCommon"},
    };
    for (const auto& [atlas, path] : atlases) {
        ASSERT_NE(atlas, nullptr) << path;
        EXPECT_EQ(atlas->path(), path);
    }
}

TEST_F(RepositoryLoadTest, ABrokenTableStopsTheLoadWithOneLineNamingItAndWhere) {
    struct Case {
        const char* file;
        const char* text;  // null removes the file
        // The expected start of the message; the rest can be the JSON reader's own wording.
        std::string error;
    } cases[] = {
        {"DataStage.json", nullptr, "Can't load table DataStage: no resource GameData/Data/DataStage"},
        {"DataCat.json", R"({"list":[{"_ID":1,}]})",
         "Can't load table DataCat (GameData/Data/DataCat.json) at byte 19: "},
        {"DataText.json", R"({"list":[{"_ID":4},{"_ID":"x"}]})",
         "Can't load table DataText (GameData/Data/DataText.json): list[1]: _ID"},
        // A number no double holds, from a file (text "@").
        {"DataCat.json", "@",
         "Can't load table DataCat (GameData/Data/DataCat.json) at byte 29: number overflow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Each case needs an undamaged folder and a new repository, so the fixture is restarted
        // within the test. SetUp also assigns data anew, and the framework's final TearDown then
        // matches the last SetUp.
        TearDown();
        SetUp();
        if (c.text && std::string(c.text) == "@")
            fs::copy_file(fs::path(PURRADE_TEST_DATA_DIR) / "gamedata/bad" / c.file,
                          root / "GameData/Data" / c.file, fs::copy_options::overwrite_existing);
        else if (c.text)
            Write(c.file, c.text);
        else
            fs::remove(root / "GameData/Data" / c.file);

        // Cleared first, so that a true value below can come only from this case.
        engine::Platform::SetStartFailed(false);
        engine::Log::Capture log;
        data->Init();
        EXPECT_TRUE(engine::Platform::startFailed());  // the run's exit status says so
        // Exactly one line: the load stops at the first broken table instead of reporting errors
        // that follow from it.
        ASSERT_EQ(log.errors().size(), 1u);
        EXPECT_TRUE(log.errors()[0].starts_with(c.error)) << log.errors()[0];
        EXPECT_TRUE(data->loadFailed());
        EXPECT_EQ(data->loadError(), log.errors()[0]);
        EXPECT_TRUE(data->dataGameLevel.list.empty());  // nothing after the broken table is read
        EXPECT_EQ(data->iconCat, nullptr);
    }
}

TEST_F(RepositoryLoadTest, ArchiveCatsAreTheAchievementRowsWithAKind) {
    // Each row tests one part of the rule. 90001, 90005 and 90099 give 1, 5 and 99, which is the
    // ID less 90000. 90002 has kind 0 and is left out, while 5, 90000 and 90100 lie outside the
    // archive's numbers. 90005 appears twice, once with kind 0, and must be listed once.
    Fill(data->dataCat, R"({"list":[{"_ID":5,"_LikeFntType":1},{"_ID":90000,"_LikeFntType":1},
        {"_ID":90001,"_LikeFntType":1},{"_ID":90002,"_LikeFntType":0},{"_ID":90005,"_LikeFntType":3},
        {"_ID":90005,"_LikeFntType":0},{"_ID":90099,"_LikeFntType":8},{"_ID":90100,"_LikeFntType":2}]})");
    EXPECT_EQ(data->GetListArchiveCat(), (std::vector<int>{1, 5, 99}));
}

TEST_F(RepositoryLoadTest, TextsFollowTheProfilesLanguage) {
    // Row 4 has no English text, which lets the "ja" case show that there is no falling back to
    // Korean.
    Fill(data->dataText,
         R"({"list":[{"_ID":3,"_Korean":"확인","_English":"OK"},{"_ID":4,"_Korean":"고양이"}]})");
    // The profile's language wins over the device's: "ko" on an "en" device reads Korean. The
    // device decides only when there is no profile.
    struct Case {
        const char* nation;  // null: no profile, the device's language counts
        const char* device;
        bool korean;
        int id;
        std::string text;
    } cases[] = {
        {"ko", "en", true, 3, "확인"},      {"en", "ko", false, 3, "OK"},
        {"ja", "ko", false, 4, ""},  // English even when it is empty
        {nullptr, "ko", true, 4, "고양이"}, {nullptr, "en", false, 3, "OK"},
    };
    for (const Case& c : cases) {
        engine::Platform::SetLanguage(c.device);
        engine::GameObject* profileObj = nullptr;
        if (c.nation) {
            profileObj = engine::GameObject::Create("Profile");
            profileObj->AddComponent<LanguageOnlyProfile>()->nation = c.nation;
        }
        EXPECT_EQ(data->IsLanguageKorean(), c.korean) << (c.nation ? c.nation : "-") << c.device;
        EXPECT_EQ(data->GetNationLanguage(c.id), c.text) << (c.nation ? c.nation : "-") << c.device;
        // Destroyed before the next round, because the cases with a null nation rely on finding no
        // profile.
        if (profileObj) engine::Destroy(profileObj);
    }
    engine::Log::Capture log;
    EXPECT_EQ(data->GetNationLanguage(99), "");
    // An unknown number gives an empty text and an error line, whereas a known row with an empty
    // text gives no hint of its own in the result.
    EXPECT_EQ(log.errors().size(), 1u);
}

TEST_F(RepositoryLoadTest, NewStageFlagReadsTrueOnce) {
    EXPECT_FALSE(data->GetIsNewStage());
    data->isNewStage = true;
    EXPECT_TRUE(data->GetIsNewStage());
    // The read before this one cleared the flag, so a caller that needs the answer twice must keep
    // it.
    EXPECT_FALSE(data->GetIsNewStage());
}

// The shipped folder: the tables the build converted and the cat templates.
class ShippedRepositoryTest : public RepositoryTest {};

TEST_F(ShippedRepositoryTest, InitLoadsTheShippedTables) {
    data->Init();
    ASSERT_FALSE(data->loadFailed()) << data->loadError();
    EXPECT_EQ(data->gameMode, GameMode::RandomMode);
    ASSERT_NE(data->dataCat.FindID(StaticData::naviID), nullptr);
    EXPECT_EQ(data->dataCat.FindID(StaticData::naviID)->Name(), "Navi");
    // Init is expected to store this list, so the field must match a newly built one.
    EXPECT_EQ(data->archiveCatList, data->GetListArchiveCat());
    EXPECT_FALSE(data->archiveCatList.empty());
    EXPECT_FALSE(data->shopInfo.catnipProds.empty());

    // The repository outlives the scene that made it.
    engine::Ref<GameData> kept(data);
    // The next scene builds nothing and just reports success. If the scene change destroyed the
    // repository, the reference would no longer test true.
    engine::SceneManager::RegisterScene("RepositoryNextScene", [](engine::Scene&) { return true; });
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("RepositoryNextScene"));
    EXPECT_TRUE(kept);
}

// What the rest of the game looks up by number must be in the shipped content.
TEST_F(ShippedRepositoryTest, BaseContentHasEveryRowTheGameLooksUp) {
    data->Init();
    ASSERT_FALSE(data->loadFailed()) << data->loadError();
    // The game asks for these texts by fixed number, so a gap anywhere from 1 to 69 fails, and so
    // does a row with one language empty.
    for (int id = 1; id <= 69; ++id) {
        const DataTextRow* text = data->dataText.FindID(id);
        ASSERT_NE(text, nullptr) << id;
        EXPECT_FALSE(text->Korean().empty()) << id;
        EXPECT_FALSE(text->English().empty()) << id;
    }
    // Starts at 1 because Navi has an ID of its own. Names run one ahead of IDs: cat 1 is "Navi2".
    for (int n = 1; n < StaticData::catMaxCount; ++n) {
        const DataCatRow* cat = data->dataCat.FindID(n);
        ASSERT_NE(cat, nullptr) << n;
        EXPECT_EQ(cat->Name(), "Navi" + std::to_string(n + 1)) << n;  // its lobby template
        EXPECT_GT(cat->BaseHeart(), 0) << n;
        EXPECT_NE(cat->LikeFlavorID1(), 0) << n;  // also its gacha picture
        ASSERT_NE(data->dataCat.FindID(90000 + n), nullptr) << n;
        // Cat, archive row and reward are linked by number alone. Cat 7 has archive row 90007 and
        // reward 807, and that reward must register cat 7.
        const DataRewardRow* reward = data->dataReward.FindID(800 + n);
        ASSERT_NE(reward, nullptr) << n;
        EXPECT_EQ(reward->RewardType(), static_cast<int>(RewardType::RegisterCat)) << n;
        EXPECT_EQ(reward->Value1(), n);
    }
    // Every cat the player meets reads by a name of its own, never its table name; an archive
    // row reads as its cat.
    std::set<std::string> shownNames;
    for (int n = 1; n <= StaticData::catMaxCount; ++n) {
        // The last round stands for Navi, whose ID lies outside the run of numbers, so her name is
        // compared with the others too.
        const int id = n == StaticData::catMaxCount ? StaticData::naviID : n;
        const std::string shown = data->CatDisplayName(id);
        EXPECT_FALSE(shown.empty()) << id;
        EXPECT_NE(shown, data->dataCat.FindID(id)->Name()) << id;
        // insert reports false in second when the name is already in the set, which means that two
        // cats share it.
        EXPECT_TRUE(shownNames.insert(shown).second) << id << " " << shown;
        if (id != StaticData::naviID) {
            EXPECT_EQ(data->CatDisplayName(90000 + id), shown) << id;
        }
    }
    // Every archive cat has a condition that pays out its reward row.
    for (int n : data->archiveCatList) {
        const DataCatRow* side = data->dataCat.FindID(90000 + n);
        // An archive row uses its like columns for the condition: kind 1 is BestScore and kind 2
        // is the enumerator after it. The order of ConditionType therefore has to match the kinds
        // in the table.
        const int type = side->LikeFntType() + static_cast<int>(ConditionType::BestScore) - 1;
        const auto& rows = data->dataCondition.list;
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const DataConditionRow& c) {
            return c.ConditionType() == type && c.Value() == side->LikeFntValue() && c.RewardID() == 800 + n;
        })) << n;
    }
    // Each stage needs a ClearStage condition with its number as the value, and that condition
    // must lead to a reward row that exists.
    for (int stage = 1; stage <= StaticData::MaxStage; ++stage) {
        const auto& rows = data->dataCondition.list;
        const auto it = std::find_if(rows.begin(), rows.end(), [&](const DataConditionRow& c) {
            return c.ConditionType() == static_cast<int>(ConditionType::ClearStage) && c.Value() == stage;
        });
        // Must stop the test on failure, because the iterator is dereferenced next.
        ASSERT_NE(it, rows.end()) << stage;
        EXPECT_NE(data->dataReward.FindID(it->RewardID()), nullptr) << stage;
    }
    ASSERT_NE(data->dataCost.FindID(20), nullptr);
    EXPECT_EQ(data->dataCost.FindID(20)->CostType(), static_cast<int>(CostType::Catnip));
    ASSERT_NE(data->dataReward.FindID(9001), nullptr);
    ASSERT_NE(data->dataCat.FindID(StaticData::naviID), nullptr);
    // Game levels 0 and 1 are the two lessons; the random mode reads the rows after them.
    EXPECT_GE(data->dataGameLevel.list.size(), 3u);
}

// The furniture the shop lists must be buyable, upgradable, drawable and seatable: every kind a cat
// can like has a piece, every grade its price, icon and body, every seat or fight column a row, and
// every lobby map a sector inside the house.
TEST_F(ShippedRepositoryTest, FurnitureIsCompleteForEveryKindAndGrade) {
    data->Init();
    ASSERT_FALSE(data->loadFailed()) << data->loadError();
    auto* bodies = engine::Resources::Load<engine::SpriteAtlas>("Atlas/Lobby/Furniture");
    ASSERT_NE(bodies, nullptr);
    ASSERT_NE(data->iconFnt, nullptr);
    EXPECT_NE(bodies->GetSprite("slot"), nullptr);

    // Filled while the rows are walked and compared after the loop, since these two rules concern
    // the furniture as a whole and not a single piece.
    std::set<int> kinds, currencies;
    for (const DataFurnitureRow& row : data->dataFurniture.list) {
        SCOPED_TRACE(row.Name());
        kinds.insert(row.FntType());
        // The bounds are asserted before the grade is used, as the loops below take it for
        // granted.
        ASSERT_GE(row.MaxGrade(), 1);
        ASSERT_LE(row.MaxGrade(), StaticData::FntGradeMax);
        // Entry grade - 1 is the price of going from that grade to the next. A piece with a top
        // grade of 3 uses its buying price and the first two entries, and the remaining four must
        // be 0.
        const int upgrades[] = {row.UpgradeCostID1(), row.UpgradeCostID2(), row.UpgradeCostID3(),
                                row.UpgradeCostID4(), row.UpgradeCostID5(), row.UpgradeCostID6()};
        std::vector<int> prices = {row.BuyCostiD()};
        for (int grade = 1; grade <= 6; ++grade) {
            // A grade below the top has its next step's price; the top has none.
            if (grade < row.MaxGrade())
                prices.push_back(upgrades[grade - 1]);
            else
                EXPECT_EQ(upgrades[grade - 1], 0) << grade;
        }
        for (int id : prices) {
            const DatacostRow* cost = data->dataCost.FindID(id);
            // Asserted because the row is read right after; a price number without a row ends the
            // test here.
            ASSERT_NE(cost, nullptr) << id;
            EXPECT_GT(cost->Value(), 0) << id;
            const auto type = static_cast<CostType>(cost->CostType());
            EXPECT_TRUE(type == CostType::CatJelly || type == CostType::Catnip || type == CostType::Bell)
                << id;
            if (type == CostType::CatJelly) {
                EXPECT_LE(cost->Value(), StaticData::MaxCatJelly) << id;  // the jar holds no more
            }
            currencies.insert(cost->CostType());
        }
        for (int grade = 1; grade <= row.MaxGrade(); ++grade) {
            // Sprite names are the piece's name followed by the grade, so renaming a piece in the
            // table means renaming its icons and bodies too.
            const std::string name = row.Name() + std::to_string(grade);
            EXPECT_NE(data->iconFnt->GetSprite(name), nullptr) << name;
            EXPECT_NE(bodies->GetSprite(name), nullptr) << name;
            EXPECT_NE(bodies->GetSprite("select" + std::to_string(grade)), nullptr) << grade;
        }
        // Each grade adds seats; a seat at (0, 0) would end its row early.
        size_t seats = 0;
        for (int id : {row.FurniturePos1(), row.FurniturePos2(), row.FurniturePos3()}) {
            const DataFurniturePosRow* pos = data->dataFurniturePos.FindID(id);
            ASSERT_NE(pos, nullptr) << id;
            const size_t before = seats;
            for (engine::Vector2 p : {pos->Pos1(), pos->Pos2(), pos->Pos3()}) {
                // A seat at the origin marks the end of the row. With Pos2 at (0, 0), one seat
                // counts and Pos3 is ignored even when it is set.
                if (p == engine::Vector2{}) break;
                ++seats;
            }
            // Each of the three rows must add at least one seat, so its first position may not be
            // the origin.
            EXPECT_GT(seats, before) << id;
        }
        // A fight needs two places, so both must be set and they must differ, or the two cats
        // would stand on one spot.
        for (int id : {row.FightPosID1(), row.FightPosID2(), row.FightPosID3()}) {
            const DataFurniturePosRow* pair = data->dataFurniturePos.FindID(id);
            ASSERT_NE(pair, nullptr) << id;
            EXPECT_NE(pair->Pos1(), engine::Vector2{}) << id;
            EXPECT_NE(pair->Pos2(), engine::Vector2{}) << id;
            EXPECT_NE(pair->Pos1(), pair->Pos2()) << id;
        }
        // Each piece has two texts: piece 3 uses 1053 and 1063. The two ranges stay apart up to ID
        // 10; piece 11 would ask for 1061, which already belongs to piece 1.
        for (int text : {1050 + row._ID, 1060 + row._ID}) {
            const DataTextRow* line = data->dataText.FindID(text);
            ASSERT_NE(line, nullptr) << text;
            EXPECT_FALSE(line->Korean().empty()) << text;
            EXPECT_FALSE(line->English().empty()) << text;
        }
    }
    for (const DataCatRow& cat : data->dataCat.list) {
        // Rows from 90000 on are archive rows, where this column holds a condition kind and not a
        // kind of furniture.
        if (cat._ID < 90000 && cat.LikeFntType() != 0) {
            EXPECT_TRUE(kinds.count(cat.LikeFntType())) << cat._ID;
        }
    }
    // The sets must be equal, so a currency that no price uses fails just as an unexpected one
    // does.
    EXPECT_EQ(currencies, (std::set<int>{1, 2, 3}));  // every currency buys something

    // The furniture menu gives piece 1; every other piece is shown by a story stage's reward chain.
    std::set<int> shown = {1};
    for (const DataConditionRow& c : data->dataCondition.list) {
        if (c.ConditionType() != static_cast<int>(ConditionType::ClearStage)) continue;
        int id = c.RewardID();
        // Follows Value2 from reward to reward until it is 0 or less. The limit of 16 steps ends
        // the walk if a chain leads back into itself.
        for (int step = 0; id > 0 && step < 16; ++step) {
            const DataRewardRow* reward = data->dataReward.FindID(id);
            ASSERT_NE(reward, nullptr) << id;
            if (reward->RewardType() == static_cast<int>(RewardType::FurnitureShow))
                shown.insert(reward->Value1());
            id = reward->Value2();
        }
    }
    for (const DataFurnitureRow& row : data->dataFurniture.list)
        EXPECT_TRUE(shown.count(row._ID)) << row.Name();

    // A new player has map 1; a veteran more. Every slot stands inside the house.
    EXPECT_GE(data->dataMap.list.size(), 2u);
    for (const DataMapRow& map : data->dataMap.list) {
        const DataSectorRow* sector = data->dataSector.FindID(map.Sector1());
        ASSERT_NE(sector, nullptr) << map._ID;
        // The camera flies to a new map's first spot; past the drag limits (-3 to -43) it would
        // stop outside them.
        EXPECT_LE(sector->Spot1().y, -3) << map._ID;
        EXPECT_GE(sector->Spot1().y, -43) << map._ID;
        // The bounds hold for each of the ten spots, so an unused spot left at (0, 0) passes as
        // well.
        for (engine::Vector2 spot :
             {sector->Spot1(), sector->Spot2(), sector->Spot3(), sector->Spot4(), sector->Spot5(),
              sector->Spot6(), sector->Spot7(), sector->Spot8(), sector->Spot9(), sector->Spot10()}) {
            EXPECT_GE(spot.x, -4) << map._ID;
            EXPECT_LE(spot.x, 8) << map._ID;
            EXPECT_GE(spot.y, -47) << map._ID;
            EXPECT_LE(spot.y, 8) << map._ID;
        }
    }
}

TEST_F(ShippedRepositoryTest, LoadCatsTakesOneResourcePerRoutinePerFrame) {
    // Opened before LoadCats, so errors from the first step are caught along with those from later
    // frames.
    engine::Log::Capture log;
    data->LoadCats();
    // Both routines took their first step at once.
    EXPECT_TRUE(data->isLobbyCatLoading);
    // Each routine has its own flag, and they end at different frames, so waiting for one does not
    // mean that the other is done.
    EXPECT_TRUE(data->isGameCatLoading);
    EXPECT_NE(data->box, nullptr);
    EXPECT_EQ(data->resourceCount, 1);  // the first balloon; the box is not counted

    // Before the first frame one balloon is counted. The lobby routine spends frame 1 on the
    // stone, which is not counted, and then adds one cat a frame up to frame 101. The game routine
    // adds one resource a frame and reaches 104 at frame 103. After frame 2 the total is 1 + 3 =
    // 4. Each flag drops one frame after its routine's last resource, at frames 102 and 104.
    for (int frame = 1; frame <= 105; ++frame) {
        engine::FrameLoop::StepFrames(1);
        const int lobby = std::clamp(frame - 1, 0, 100);  // stone first, then a cat a frame
        const int game = std::min(frame + 1, 104);
        ASSERT_EQ(data->resourceCount, lobby + game) << frame;
        ASSERT_EQ(data->isLobbyCatLoading, frame < 102) << frame;
        ASSERT_EQ(data->isGameCatLoading, frame < 104) << frame;
    }
    // 204 in the end: 100 lobby cats, and 104 balloons and game cats together.
    EXPECT_EQ(data->resourceCount, StaticData::balloonMaxCount + 2 * StaticData::catMaxCount);
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();

    ASSERT_NE(data->stone, nullptr);
    EXPECT_EQ(data->stone->path(), "UI/Stone");
    EXPECT_EQ(data->box->path(), "Cat/Lobby/Prefab/Box");
    // Samples the first two slots, a middle one and the last. Slot 0 has no number in its name,
    // and from slot 1 on the number is the slot plus one, so a shift by one would show.
    const std::pair<int, std::string> names[] = {{0, "Navi"}, {1, "Navi2"}, {50, "Navi51"}, {99, "Navi100"}};
    for (const auto& [slot, name] : names) {
        ASSERT_NE(data->lobbyCats[slot], nullptr) << slot;
        ASSERT_NE(data->catObjs[slot], nullptr) << slot;
        EXPECT_EQ(data->lobbyCats[slot]->path(), "Cat/Lobby/Prefab/" + name);
        EXPECT_EQ(data->catObjs[slot]->path(), "Cat/InGame/Prefab/TailCat/" + name);
    }
    for (int i = 0; i < StaticData::balloonMaxCount; ++i) {
        ASSERT_NE(data->balloonObjs[i], nullptr) << i;
        // Slots count from 0 and the prefab names from 1, so slot 0 holds Balloon1.
        EXPECT_EQ(data->balloonObjs[i]->path(), "Cat/InGame/Prefab/TailCat/Balloon" + std::to_string(i + 1));
    }
}

}  // namespace
