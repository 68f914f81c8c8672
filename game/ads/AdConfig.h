#pragma once
#include <string>

// The advert identifiers, read from a configuration file so that each build can name the
// services it ships with.
class AdConfig {
public:
    static constexpr const char* kPath = "Config/Ads";

    struct UnitIds {
        std::string rewardCatnip10;
        std::string rewardCatnip30;
        std::string stageBetween;
    };

    // Game identifiers of the placement service.
    std::string idAndroid;
    std::string idIOS;
    // Its placements.
    std::string stageBetween;
    std::string rewardCatnip10;
    std::string rewardCatnip30;
    // Ad units of the second service.
    UnitIds androidLive, androidTest, iphoneLive, iphoneTest;

    // The file at a resource path; an error line and empty identifiers when it is missing or
    // malformed (adverts then fail to show, the game goes on).
    static AdConfig Load(const std::string& path = kPath);
};
