/*
 * Checks how a LobbyInfo is built from table rows and a profile's open maps, furniture, cats and
 * last cleared stage. The fixture fills small JSON tables, a test may then change the profile
 * members, and Build combines the two, so such changes must come before Build. The tests then look
 * at the opened maps, the preview of the next stage, the random spots and the positions given to
 * furniture.
 */
#include <set>
#include <string>
#include <vector>

#include "repository_fixture.h"

namespace {

// Three maps on sectors 501..503; stage 4 is the next one after three clears.
class LobbyInfoTest : public RepositoryTest {
protected:
    void SetUp() override {
        RepositoryTest::SetUp();
        Fill(data->dataMap, R"({"list":[{"_ID":1,"_Sector1":501},{"_ID":2,"_Sector1":502},
                                       {"_ID":3,"_Sector1":503}]})");
        std::string sectors = R"({"list":[)";
        // The comma goes in front of a row unless it is the first, which keeps the list valid
        // JSON.
        for (int id = 501; id <= 503; ++id) {
            sectors += (id == 501 ? "" : ",") + std::string("{\"_ID\":") + std::to_string(id);
            // Spot n of sector id is (id, n), so every pick can be traced back.
            for (int n = 1; n <= 10; ++n)
                sectors += ",\"_Spot" + std::to_string(n) + "\":{\"x\":" + std::to_string(id) +
                           ",\"y\":" + std::to_string(n) + "}";
            sectors += "}";
        }
        Fill(data->dataSector, sectors + "]}");
        // Stages 4 and 5 share floor map 9, so both preview cases expect the same mini maps and
        // differ in target type and count.
        Fill(data->dataStage, R"({"list":[{"_ID":1},{"_ID":2},{"_ID":3},
            {"_ID":4,"_FloorMapID":9,"_TagetType":1,"_TargetDataID":40},
            {"_ID":5,"_FloorMapID":9,"_TagetType":2,"_TargetReturnValue":5,"_TargetDataID":4},
            {"_ID":50001},{"_ID":60000}]})");
        // The expected mini maps match integer division by 100: 100012 gives 1000 and 501 gives 5.
        // 100099 is the highest value that still gives 1000.
        Fill(data->dataFloorMap, R"({"list":[{"_ID":9,"_Map01":100012,"_Map02":100100,"_Map03":100050,
            "_Map04":501,"_Map05":100099,"_Map06":0,"_Map07":300}]})");
        // The preview counts the target row numbered like the stage (4), not its TargetDataID.
        Fill(data->dataTarget, R"({"list":[
            {"_ID":4,"_Obj01":{"x":1,"y":1},"_Obj02":{"x":2,"y":2},"_Obj03":{"x":3,"y":3}},
            {"_ID":40,"_Obj01":{"x":1,"y":1}}]})");
    }

    // The lobby keeps pointers to field and cats, so these members must outlive it.
    LobbyInfo Build() { return LobbyInfo(*data, sectors, field, cats, clearStage); }

    // Map numbers count from 1. Map 2 is left out so that the tests have a closed map.
    std::vector<int> sectors{3, 1};
    std::vector<FurnitureInfo> field;
    std::vector<CatInfo> cats{CatInfo(1, 10)};
    int clearStage = 3;
};

TEST_F(LobbyInfoTest, OpensTheProfilesMapsAndPlacesFurnitureInTheirSlots) {
    // The third argument is the map number: 7 takes map 1, 8 then finds it occupied, 9 asks for
    // closed map 2, and 10 takes map 3.
    field = {FurnitureInfo(7, 100, 1, 1), FurnitureInfo(8, 101, 1, 1), FurnitureInfo(9, 102, 2, 1),
             FurnitureInfo(10, 103, 3, 1)};
    // The capture must start before Build, because placing the furniture logs its errors during
    // construction.
    engine::Log::Capture log;
    LobbyInfo lobby = Build();
    EXPECT_EQ(lobby.maps, (std::vector<int>{3, 1}));
    // Entry i belongs to map i + 1 and holds the map number and the furniture instance, or two
    // zeros while the map is closed.
    EXPECT_EQ(lobby.availableSectors, (std::vector<std::vector<int>>{{1, 7}, {0, 0}, {3, 10}}));
    EXPECT_EQ(lobby.sectorIDs, (std::vector<std::vector<int>>{{501}, {502}, {503}}));
    EXPECT_EQ(log.errors(), (std::vector<std::string>{"This sector is not blank", "This Map is not Opened"}));
    EXPECT_EQ(lobby.rangeFntInfo, &field);  // the profile's own list
    EXPECT_EQ(lobby.catInfos, &cats);
    EXPECT_EQ(lobby.maxStage, 5) << "the tutorial and random stages are not story stages";

    log.Clear();
    lobby.OpenSector(3);
    EXPECT_EQ(log.errors(), std::vector<std::string>{"Same Num"});
    lobby.OpenSector(2);
    EXPECT_EQ(lobby.availableSectors[1][0], 2);

    ASSERT_NE(lobby.SearchFntInfoByInstID(10), nullptr);
    EXPECT_EQ(lobby.SearchFntInfoByInstID(10)->id, 103);
    log.Clear();
    EXPECT_EQ(lobby.SearchFntInfoByInstID(99), nullptr);
    EXPECT_EQ(log.errors(), std::vector<std::string>{"Something wrong"});
}

TEST_F(LobbyInfoTest, PreviewsTheNextStagesMiniMapsAndTargetCount) {
    struct Case {
        int clearStage;
        TargetType next;
        int count;
    } cases[] = {
        {3, TargetType::AreaBase, 3},  // groups of target row 4 up to the first (0, 0)
        {4, TargetType::Food, 5},      // food shows TargetReturnValue whatever row 5 holds
    };
    for (const Case& c : cases) {
        clearStage = c.clearStage;
        LobbyInfo lobby = Build();
        // 100012 and 100050 are both mini map 1000; 100100 is above the range; 300 is after the 0.
        EXPECT_EQ(lobby.miniMapID, (std::vector<int>{1000, 5})) << c.clearStage;
        EXPECT_EQ(lobby.nextTarget, c.next) << c.clearStage;
        EXPECT_EQ(lobby.targetCount, c.count) << c.clearStage;
    }
}

TEST_F(LobbyInfoTest, RandomSpotsComeFromOpenMapsAndLeaveFurnitureSpotsFree) {
    LobbyInfo lobby = Build();
    engine::Log::Capture log;
    std::set<int> picked;
    std::set<int> spots;
    // If the draws are even, 200 rounds miss a given one of ten spots with a chance of 0.9^200,
    // far below one in a million, so the full set can be demanded.
    for (int i = 0; i < 200; ++i) {
        int sectorNo = 0, spotNo = -1;
        const engine::Vector2 p = lobby.RandomFieldSpot(sectorNo, spotNo);
        picked.insert(sectorNo);
        spots.insert(spotNo);
        // spotNo counts from 0 but the columns count from 1: index 0 in sector 501 is _Spot1, at
        // (501, 1).
        EXPECT_EQ(p, engine::Vector2(static_cast<float>(sectorNo), static_cast<float>(spotNo + 1)));
    }
    EXPECT_EQ(picked, (std::set<int>{501, 503}));  // map 2 is closed
    EXPECT_EQ(spots.size(), 10u);
    EXPECT_TRUE(log.Contains("sectorNo ; 1"));

    std::set<int> fntSpots;
    for (int i = 0; i < 100; ++i) {
        int spotNo = -1;
        // With true as the last argument the draw keeps to indexes 5 to 9, which are _Spot6 to
        // _Spot10. The sector ID is passed in directly, so a closed map works too.
        const engine::Vector2 p = lobby.RandomOutFieldSpot(502, spotNo, true);
        fntSpots.insert(spotNo);
        EXPECT_EQ(p, engine::Vector2(502, static_cast<float>(spotNo + 1)));
    }
    EXPECT_EQ(fntSpots, (std::set<int>{5, 6, 7, 8, 9}));
}

TEST_F(LobbyInfoTest, FurnitureStandsOnItsSectorsFirstSpot) {
    data->lobbyInfo = Build();
    EXPECT_EQ(data->FurnitureVector(FurnitureInfo(1, 100, 3, 1)), engine::Vector2(503, 1));
    // This overload takes a map index from 0, so 1 leads to sector 502, whereas the furniture
    // above carries a map number from 1, so 3 leads to 503. Index 3 is therefore past the last map
    // and gives one error and a default vector.
    EXPECT_EQ(data->FurnitureVector(1, 0), engine::Vector2(502, 1));
    engine::Log::Capture log;
    EXPECT_EQ(data->FurnitureVector(3, 0), engine::Vector2());
    EXPECT_EQ(log.errors().size(), 1u);
}

}  // namespace
