#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/unit/profile/ProfileFixture.h"

namespace {

using RepositoryView = ProfileFixture;

// The repository sits below the profile and reads the lobby layout and the language through the
// interface the profile manager implements.
TEST_F(RepositoryView, TheLobbyLayoutAndTheLanguageComeFromTheProfile) {
    GameData* data = GameData::Instance();
    DataMapRow map;
    map.Set_ID(1);
    map.Set_Sector1(501);
    data->dataMap.AddList(map);
    DataStageRow stage;
    stage.Set_ID(1);
    data->dataStage.AddList(stage);

    {
        engine::Log::Capture log;  // no profile yet: an empty layout and the device's language
        engine::Platform::SetLanguage("ko");
        data->LoadLobby();
        EXPECT_EQ(log.errors(), std::vector<std::string>{"Can't Find UserInfoManager"});
        EXPECT_TRUE(data->lobbyInfo.maps.empty());
        EXPECT_TRUE(data->IsLanguageKorean());
    }

    engine::Platform::SetLanguage("en");
    UserInfoManager* profile = StartProfile();  // the first run opens map 1
    profile->AddFieldFntInfo(44, 1, 1);
    data->LoadLobby();
    EXPECT_EQ(data->lobbyInfo.maps, std::vector<int>{1});
    EXPECT_EQ(data->lobbyInfo.availableSectors, (std::vector<std::vector<int>>{{1, 1}}));
    EXPECT_EQ(data->lobbyInfo.rangeFntInfo, &profile->fieldFntInfos());
    EXPECT_EQ(data->lobbyInfo.catInfos, &profile->baseCatInfos());
    EXPECT_FALSE(data->IsLanguageKorean());
    engine::Platform::SetLanguage("");
}

}  // namespace
