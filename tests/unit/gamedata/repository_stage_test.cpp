/*
 * Checks what LoadStage puts into data->stageInfo. It starts from a stage row, follows the IDs in
 * that row to the floor, high, object and target tables, and cuts their numbered columns down to
 * lists. Start options set on data beforehand change the result and are used up by the load, even
 * when the stage does not exist.
 */
#include <vector>

#include "repository_fixture.h"

namespace {

class StageInfoTest : public RepositoryTest {
protected:
    void SetUp() override {
        RepositoryTest::SetUp();
        // Stage 1 points at rows that differ from its own ID, so a look-up by the wrong key shows.
        Fill(data->dataStage, R"({"list":[
            {"_ID":1,"_Direction":"L","_StartPoint":{"x":5,"y":3},"_FloorMapID":11,"_HighMapID":21,
             "_ObjcetSector":31,"_LimitLeftDown":{"x":-2,"y":-1},"_LimitRightUp":{"x":12,"y":14},
             "_TagetType":2,"_StageTime":60,"_TargetDataID":41,"_TargetReturn":{"x":6,"y":7},
             "_TargetReturnValue":5,"_RewardID":101},
            {"_ID":2,"_Direction":"X","_FloorMapID":12,"_HighMapID":22,"_ObjcetSector":32,"_TargetDataID":42,
             "_StageTime":30},
            {"_ID":1,"_Direction":"D","_StageTime":999}]})");
        // Row 12 starts with 0, so its list is empty although _Map02 holds 5.
        Fill(data->dataFloorMap, R"({"list":[{"_ID":11,"_Map01":12,"_Map02":0,"_Map03":7},
                                            {"_ID":12,"_Map01":0,"_Map02":5}]})");
        Fill(data->dataHighMap, R"({"list":[{"_ID":21,"_Map01":3,"_Map02":4,"_Map03":0,"_Map04":9}]})");
        std::string objects = R"({"list":[{"_ID":31)";
        // All thirty columns are filled, so this list ends at the last column and not at a 0.
        // Numbers below 10 need the leading zero to match the column names.
        for (int i = 1; i <= 30; ++i)
            objects += ",\"_Map" + std::string(i < 10 ? "0" : "") + std::to_string(i) +
                       "\":" + std::to_string(100 + i);
        Fill(data->dataObjectMap, objects + "}]}");
        // In row 41 the third group is (0, 0) and closes the list, so its value 7 and the whole
        // fourth group must not appear. Row 42 has no _Obj01, so its list is empty in spite of
        // _Obj02.
        Fill(data->dataTarget, R"({"list":[
            {"_ID":41,"_Obj01":{"x":3,"y":4},"_ObjValueA01":5,"_ObjValueB01":2,
                      "_Obj02":{"x":0,"y":9},"_ObjValueA02":6,"_ObjValueB02":1,
                      "_Obj03":{"x":0,"y":0},"_ObjValueA03":7,
                      "_Obj04":{"x":8,"y":8},"_ObjValueA04":8},
            {"_ID":42,"_Obj02":{"x":1,"y":1},"_ObjValueA02":3}]})");
    }
};

TEST_F(StageInfoTest, CopiesTheStageRowAndCutsPieceAndTargetListsAtTheirEnd) {
    data->LoadStage(1);
    // A reference to the member that LoadStage fills, so the checks read the stored result.
    const StageInfo& s = data->stageInfo;
    EXPECT_EQ(s.id, 1);
    EXPECT_EQ(s.direction, Direction::Left);
    EXPECT_EQ(s.startPos, engine::Vector2(5, 3));
    EXPECT_EQ(s.limitLeftDown, engine::Vector2(-2, -1));
    EXPECT_EQ(s.limitRightUp, engine::Vector2(12, 14));
    EXPECT_EQ(s.floorMap, std::vector<int>{12});  // 7 after the 0 is not part of the map
    EXPECT_EQ(s.highMap, (std::vector<int>{3, 4}));
    std::vector<int> all30;
    for (int i = 1; i <= 30; ++i) all30.push_back(100 + i);
    EXPECT_EQ(s.objectMap, all30);
    // (0, 9) is a target; only (0, 0) ends the list.
    EXPECT_EQ(s.targetPoss, (std::vector<engine::Vector2>{{3, 4}, {0, 9}}));
    // The value lists are cut at the same group as the positions, so index i refers to one target
    // in all three lists.
    EXPECT_EQ(s.targetValuesA, (std::vector<int>{5, 6}));
    EXPECT_EQ(s.targetValuesB, (std::vector<int>{2, 1}));
    EXPECT_EQ(s.targetType, TargetType::Food);
    EXPECT_EQ(s.stageTime, 60);  // the first row with the ID, not the later duplicate
    EXPECT_EQ(s.targetReturnPos, engine::Vector2(6, 7));
    EXPECT_EQ(s.targetReturnNum, 5);
    EXPECT_EQ(s.rewardID, 101);
}

// Stage 2 combines the ways a part can be empty: a zero in the first column, an ID without a row,
// and an unknown direction letter, which is logged and becomes Default.
TEST_F(StageInfoTest, EmptyFirstColumnsMissingRowsAndBadDirectionGiveEmptyParts) {
    engine::Log::Capture log;
    data->LoadStage(2);
    const StageInfo& s = data->stageInfo;
    EXPECT_EQ(s.direction, Direction::Default);
    EXPECT_TRUE(log.Contains("Wrong Direction"));
    EXPECT_TRUE(s.floorMap.empty());    // Map01 is 0
    EXPECT_TRUE(s.highMap.empty());     // no row 22
    EXPECT_TRUE(s.objectMap.empty());   // no row 32
    EXPECT_TRUE(s.targetPoss.empty());  // Obj01 is (0, 0)
    EXPECT_TRUE(s.targetValuesA.empty());
    EXPECT_TRUE(s.targetValuesB.empty());
}

TEST_F(StageInfoTest, StartOptionsApplyToTheNextStageOnly) {
    // A cat chosen earlier shows that the option adds to this list and does not replace it.
    data->inGameCatLst = {7};
    data->isThreeCat = true;
    data->isTime = true;
    data->isSpeed = true;
    data->LoadStage(1);
    // The time option adds 15 to the row's 60. The three-cat option appends three entries of 2.
    EXPECT_EQ(data->stageInfo.stageTime, 75);
    EXPECT_EQ(data->inGameCatLst, (std::vector<int>{7, 2, 2, 2}));
    EXPECT_FALSE(data->isThreeCat);
    EXPECT_FALSE(data->isTime);
    EXPECT_FALSE(data->isSpeed);

    // With the flags cleared, the second load gives the plain 60 again, and the list does not grow
    // further.
    data->LoadStage(1);
    EXPECT_EQ(data->stageInfo.stageTime, 60);
    EXPECT_EQ(data->inGameCatLst, (std::vector<int>{7, 2, 2, 2}));
}

TEST_F(StageInfoTest, UnknownStageIsReportedAndStillUsesUpTheOptions) {
    engine::Log::Capture log;
    data->isTime = true;
    // With no row the stage time starts at 0, so the option alone gives 15. The requested ID is
    // still stored, and the flag is cleared as after a normal load.
    data->LoadStage(77);
    EXPECT_EQ(log.errors(), std::vector<std::string>{"Can't Find stage 77"});
    EXPECT_EQ(data->stageInfo.id, 77);
    EXPECT_EQ(data->stageInfo.stageTime, 15);
    EXPECT_FALSE(data->isTime);
}

}  // namespace
