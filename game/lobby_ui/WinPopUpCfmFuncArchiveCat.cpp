/*
 * Shows how far the player has come towards the achievement tied to an archive cat. OpenWinArchive
 * stores the action, blackens the cat's icon, asks ProgressOf for the count and badge of the kind,
 * and shows the window if there is one. The caller decides through isOpen whether the goal is met;
 * text colour and button follow that flag. A press goes through BtnFuncPush to RunOnce, with
 * isPush_ cleared on each open.
 */
#include "game/lobby_ui/WinPopUpCfmFuncArchiveCat.h"

#include <optional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameData/GameData.h"
#include "game/profile/UserInfoManager.h"

REGISTER_COMPONENT(WinPopUpCfmFuncArchiveCat, "WinPopUpCfmFuncArchiveCat");

void WinPopUpCfmFuncArchiveCat::Describe(engine::TypeBuilder<WinPopUpCfmFuncArchiveCat>& t) {
    t.Inherits<WinPopUp>();
}

namespace {
constexpr int kArchiveOffset = 90000;

struct Progress {
    int count;
    const char* icon;
};

// Reads the profile at the moment of the call, so the count is current on each open. An empty
// result marks a kind without progress to show, and OpenWinArchive then returns before showing the
// window.
std::optional<Progress> ProgressOf(CfmFuncType type) {
    UserInfoManager* profile = UserInfoManager::Instance();
    const UserInfo& u = profile->userInfo();
    switch (type) {
        case CfmFuncType::BestScore:
            return Progress{u.highScore, "icon_Achievements_06"};
        case CfmFuncType::GrandSlam:
            return Progress{profile->GetGrandSlamCount(), "icon_Achievements_07"};
        case CfmFuncType::HitHighCount:
            return Progress{u.hitHighDieCount, "icon_Achievements_03"};
        case CfmFuncType::FallingCount:
            return Progress{u.fallDieCount, "icon_Achievements_01"};
        case CfmFuncType::EdgeHitCount:
            return Progress{u.edgeDieCount, "icon_Achievements_02"};
        case CfmFuncType::CatHitcount:
            return Progress{u.catHitDiecount, "icon_Achievements_04"};
        case CfmFuncType::GameCount:
            return Progress{u.gameCount, "icon_Achievements_05"};
        case CfmFuncType::ADCount:
            return Progress{u.adSeenCount, "icon_Achievements_08"};
        default:
            return std::nullopt;
    }
}
}  // namespace

void WinPopUpCfmFuncArchiveCat::Init() {
    BtnCfm = Part<engine::Button>("BtnCheck");
    backIcon = Part<engine::Image>("backIcon");
    frontIcon = Part<engine::Image>("frontIcon");
    icon = Part<engine::Image>("Icon");
    icon2 = Part<engine::Image>("Icon2");
    msg = Part<engine::Text>("msg");
    tweens = AllTweens();
    engine::Ref<WinPopUpCfmFuncArchiveCat> self(this);
    WireButtons(
        BtnCfm.get(), BtnFuncs,
        [self] {
            if (self) self->CloseWindow();
        },
        [self] {
            if (self) self->BtnFuncPush();
        });
    SetActive(frontIcon.get(), false);
    SetActive(backIcon.get(), false);
    Show(false);
}

void WinPopUpCfmFuncArchiveCat::OpenWinArchive(CfmFuncType type, Action func, bool isOpen, int archiveValue,
                                               int catID) {
    BtnActtion = std::move(func);
    isPush_ = false;
    PlaySound("PopUpPup");
    GameData* data = GameData::Instance();
    // The remainder maps both forms of catID to the same row: 90012 % 90000 and 12 % 90000 are
    // both 12.
    if (const DataCatRow* cat = data->dataCat.FindID(catID % kArchiveOffset))
        SetSprite(icon.get(), data->iconCat, cat->IconName());
    if (icon) icon->SetColor(engine::Color::black());  // a silhouette until the cat is won
    engine::Log::Info(std::to_string(static_cast<int>(type)));
    const std::optional<Progress> progress = ProgressOf(type);
    if (!progress) return;
    // A count of 12 with archiveValue 30 and isOpen false reads as a red 12 followed by / 30. The
    // two numbers are not compared here.
    if (msg)
        msg->SetText(std::string(isOpen ? "<color=#00ff00>" : "<color=#ff0000>") +
                     std::to_string(progress->count) + "</color> / " + std::to_string(archiveValue));
    SetSprite(icon2.get(), data->iconArchive, progress->icon);
    SetActive(frontIcon.get(), true);
    SetActive(backIcon.get(), true);
    // Each button is set on every open that gets this far, so one shown for an earlier cat goes
    // off again when isOpen is false.
    for (const auto& b : BtnFuncs)
        if (b) b->gameObject()->SetActive(isOpen && b->gameObject()->name() == "ShopCatGatcha");
    engine::Log::Info("Button   :   " + std::string(isOpen ? "True" : "False"));
    Show(true);
    PlayTweens(tweens, true);
}

void WinPopUpCfmFuncArchiveCat::BtnFuncPush() {
    RunOnce(isPush_, BtnActtion);  // the open button changes the scene
}

// frontIcon and backIcon are switched off apart from the window, matching the open, which switches
// them on once a progress is found.
void WinPopUpCfmFuncArchiveCat::CloseWindow() {
    PlaySound("button");
    Show(false);
    SetActive(frontIcon.get(), false);
    SetActive(backIcon.get(), false);
}
