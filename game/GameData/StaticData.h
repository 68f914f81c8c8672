/*
 * Gathers the constants that other code shares, all as static members, so no object is needed. The
 * inline strings have one definition however many files include this header, and the constexpr
 * numbers can be used at compile time. CSVFileList is not typed by hand: the macro around
 * DataTables.inc turns each listed class name into a .csv file name, so the order there is the
 * order here. Some numbers depend on each other or are compared with table IDs, so check those
 * ties before changing one.
 */
#pragma once
#include <array>
#include <string>

#include "engine/core/Vector2.h"
#include "engine/render/Color.h"

// The game's fixed constants: resource path prefixes, table files, animator parameter names,
// tuning numbers and the gauge colours. Paths are std::string so callers can append a name or a
// number directly ("Map/FloorMap/Floor" + 12).
class StaticData {
public:
    // Authoring-time folders of the table converter, kept for the tools' sake.
    static inline const std::string PATH_Export_Class =
        "Assets/Scripts/1_CurrentGamePackage/GameData/DataClass/";
    // Ends in a slash, so a bare file name from CSVFileList can follow directly.
    static inline const std::string PATH_Load_CSVData = "Assets/TempFolder/CSVData/";
    static inline const std::string PATH_Export_Data = "Assets/Resources/GameData/Data/";

    // The same folder as PATH_Export_Data, written without the leading Assets/Resources/.
    static inline const std::string Path_GameDataResource = "GameData/Data/";

    // The table files in conversion order.
    static inline const auto CSVFileList = std::to_array<std::string>({
#define PURRADE_TABLE(Class, field) #Class ".csv",
#include "game/GameData/DataClass/DataTables.inc"
#undef PURRADE_TABLE
    });

    // Under the persistent data folder.
    static inline const std::string Path_UserData = "/Resources/GameData/UserData.json";

    // The slash is part of the constant here and in the other folder prefixes, so callers add only
    // the name.
    static inline const std::string Path_Furniture = "Furnitures/Prefab/";
    static inline const std::string Path_LobbyCat = "Cat/Lobby/Prefab/";
    static inline const std::string Path_HeadCat = "Cat/InGame/Prefab/TailCat/";
    static inline const std::string Path_TailCat = "Cat/InGame/Prefab/TailCat/";
    static inline const std::string Path_SpeechBubble = "Effect/SpeechBubble";
    static inline const std::string Path_CatEffect = "Effect/CatEffect";

    static inline const std::string Path_TargetCatBox = "Target/CatBox";
    static inline const std::string Path_TargetRandomCatBox = "Target/RandomCatBox";
    static inline const std::string Path_TargetRandomSpeedCatBox = "Target/RandomSpeedCatBox";
    static inline const std::string Path_TargetRandomSlowCatBox = "Target/RandomSlowCatBox";
    // The constant and the resource are named differently here: best score is stored as
    // RandomHighScoreCatBox. The next three differ in the same way, so search for the string as
    // well when renaming a resource.
    static inline const std::string Path_TargetBestScoreCatBox = "Target/RandomHighScoreCatBox";
    static inline const std::string Path_TargetTodayBestScoreCatBox = "Target/RandomTodayScoreCatBox";
    static inline const std::string Path_TargetStageBestScoreCatBox = "Target/RandomStageScoreCatBox";
    static inline const std::string Path_TargetNumberCatBox = "Target/RandomNumberCatBox";
    static inline const std::string Path_TargetRandomCatnip = "Target/RandomCatnip";
    // This path is also the beginning of Path_TargetAreaBoss, as Path_TargetFood is of
    // Path_TargetFoodBucket. Compare whole strings, not beginnings, to tell such targets apart.
    static inline const std::string Path_TargetArea = "Target/Area";
    static inline const std::string Path_TargetAreaBoss = "Target/AreaBoss";
    static inline const std::string Path_TargetFood = "Target/Food";
    static inline const std::string Path_TargetFoodBucket = "Target/FoodBucket";
    static inline const std::string Path_TargetEnemyCat = "Target/EnemyCat";
    static inline const std::string Path_TargetCatGhost = "Target/CatGhost";

    // Map pieces: the prefix followed by the piece number.
    static inline const std::string Path_ObjectSector = "Map/ObjectsSector/Object";
    static inline const std::string Path_FloorMap = "Map/FloorMap/Floor";
    // The number joins on without a separator: piece 7 gives Map/HighMap/High7.
    static inline const std::string Path_HighMap = "Map/HighMap/High";

    static inline const std::string Path_ItemResource = "Item/";
    static inline const std::string Path_BtnFnt = "UI/BtnFnt";
    static inline const std::string Path_BtnItem = "UI/BtnItem";
    static inline const std::string Path_BtnItemShop = "UI/BtnItemShop";
    static inline const std::string Path_BtnCat = "UI/BtnCat";
    // Lies under UI/NewShop, unlike Path_BtnShop further down, which points into UI/Shop.
    static inline const std::string Path_PanShop = "UI/NewShop/PanShop";
    static inline const std::string Path_IconCost = "Icons/CostTest/";
    static inline const std::string Path_IconItem = "Icons/Item/";
    // Followed by a two-digit picture number.
    static inline const std::string Path_IconCatGatcha = "Cat/CatGatcha/CUT_0";
    static inline const std::string Path_BtnFntShop = "UI/BtnFntShop";
    static inline const std::string Path_BtnCut = "UI/BtnCut";
    // The other TargetMark paths stand further down, in the group kept from earlier layouts.
    static inline const std::string Path_TargetEnemyCatMark = "UI/TargetMark/EnemyCatMark";
    // Has no trailing slash, unlike the folder prefixes above, so a caller that appends a name
    // must add the slash first.
    static inline const std::string Path_Audio = "Audio";

    // Kept from earlier layouts; nothing loads these any more.
    static inline const std::string Path_IconFnt = "Icons/FntTest/";
    static inline const std::string Path_IconShop = "Icons/Product/";
    static inline const std::string Path_IconTarget = "Icons/Target/";
    static inline const std::string Path_BtnShop = "UI/Shop/BtnShop";
    static inline const std::string Path_TargetAreaMark = "UI/TargetMark/AreaMark";
    static inline const std::string Path_TargetAreaBossMark = "UI/TargetMark/AreaBossMark";
    static inline const std::string Path_TargetCatboxMark = "UI/TargetMark/CatboxMark";
    static inline const std::string Path_TargetFoodMark = "UI/TargetMark/FoodMark";
    static inline const std::string Path_TargetRandomCatboxMark = "UI/TargetMark/RandomCatboxMark";
    static inline const std::string Path_TargetRandomCatnipMark = "UI/TargetMark/RandomCatnipMark";
    static inline const std::string Path_TargetRandomSpeedCatboxMark = "UI/TargetMark/RandomSpeedCatboxMark";
    static inline const std::string Path_TargetRandomSlowCatboxMark = "UI/TargetMark/RandomSlowCatboxMark";
    static inline const std::string Path_GameData = "CSVData/Data-";
    static inline const std::string Path_UI_PopUpManager = "UI/PopUpManager";
    static inline const std::string Path_Sound = "Audio/Sound";
    static inline const std::string Path_Music = "Audio/Music";
    static constexpr int FntGradeMax = 3;
    static constexpr int MinuteCatJellyAdd = 5;

    // Cat animator parameters.
    static inline const std::string JumpUp = "JumpUp";
    // Parameters are matched by their text, so a changed letter or capital here still compiles but
    // no longer names the same parameter.
    static inline const std::string JumpDown = "JumpDown";
    static inline const std::string Idle = "Idle";
    static inline const std::string Walk = "Walk";
    static inline const std::string Jumping = "Jumping";
    // Starts with a small letter, unlike its neighbours; the spelling is part of the name.
    static inline const std::string isLeftWalk = "isLeftWalk";
    static inline const std::string Shocking = "Shocking";
    static inline const std::string Die = "Die";
    static inline const std::string Up = "Up";
    static inline const std::string Down = "Down";
    static inline const std::string Right = "Right";
    static inline const std::string Left = "Left";

    // Something on raised level h is drawn h * highFloat higher.
    static constexpr float highFloat = 0.5f;
    // Anchors of the four limit boxes around a playable area.
    static constexpr engine::Vector2 limitUpPos{0.5f, 0.0f};
    // Anchors are fractions of the box's own size. The right-hand box is held by its left edge, x
    // = 0, so it starts at the area's border and extends away from it. The left box mirrors this
    // with x = 1, and the lower box is held by its top, y = 1.
    static constexpr engine::Vector2 limitRightPos{0.0f, 0.5f};
    static constexpr engine::Vector2 limitLeftPos{1.0f, 0.5f};
    static constexpr engine::Vector2 limitDownPos{0.5f, 1.0f};
    static constexpr int limitBoxSize = 30;

    // Not the source of LobbyInfo::maxStage, which is counted from the stage table.
    static constexpr int MaxStage = 20;
    static constexpr int MaxCatJelly = 10;
    // The same span as MinuteCatJellyAdd, in seconds: 5 * 60 = 300. Change both together.
    static constexpr float SecondCatJellyAdd = 300.0f;
    static constexpr int MaxCatHeart = 100;
    static constexpr int sortOrderOffset = 1000;
    static constexpr int catSortorderOffset = 10;
    static constexpr float NPCSpeed = 0.38f;
    static constexpr int balloonMaxCount = 4;
    static constexpr int getCatMaxCount = 99;
    static constexpr int catMaxCount = 100;
    // Besides being a stage ID, this is the upper limit of the story stages: LobbyInfo counts IDs
    // from 1 to 50000 for maxStage. A story stage numbered 50001 or higher would not be counted.
    static constexpr int tutorialStage1 = 50001;
    static constexpr int tutorialStage2 = 50002;
    static constexpr int stageMinNo = 0;
    static constexpr int stageCurMaxNo = 11;
    static constexpr int stageMaxCount = 200;
    // Lies above tutorialStage1, so rows with IDs from 60000 up stay out of LobbyInfo's story
    // stage count too.
    static constexpr int stageOffSet = 60000;
    static constexpr int naviID = 10000;
    // The random mode's draw range [min, max) and its two thresholds.
    static constexpr int defaultValaningIntMin = 40;
    // Exclusive, so the draw gives 40 to 54, fifteen different numbers.
    static constexpr int defaultValaningIntMax = 55;
    // Keep both thresholds inside the draw range and in rising order. At 45 and 50 they split 40
    // to 54 into three parts of about five numbers; a threshold moved outside the range would no
    // longer divide anything.
    static constexpr int valancingLineMin = 45;
    static constexpr int valancingLineMax = 50;
    // Equals the number of tutorial stage IDs above, 50001 and 50002.
    static constexpr int maxTutorialCount = 2;

    // Gauge colours from full (5, green) to nearly empty (1, purple).
    static constexpr engine::Color baseColor5{0.055f, 0.933f, 0.078f, 1.0f};
    // Channels run from 0 to 1 in the order red, green, blue, alpha, and an alpha of 1 keeps the
    // gauge opaque. Between the two ends the colours pass through yellow (4), orange (3) and red
    // (2).
    static constexpr engine::Color baseColor4{0.968f, 0.839f, 0.008f, 1.0f};
    static constexpr engine::Color baseColor3{0.933f, 0.517f, 0.043f, 1.0f};
    static constexpr engine::Color baseColor2{0.898f, 0.192f, 0.054f, 1.0f};
    static constexpr engine::Color baseColor1{0.52f, 0.035f, 0.408f, 1.0f};
};
