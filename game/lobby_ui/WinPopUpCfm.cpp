/*
 * Shows a one-button message whose text, icon and sound depend on its kind, and runs a stored
 * action when it closes. The longer OpenWin chooses the contents, adds the caller's action to
 * BtnActtion and shows the window; CloseWindow takes that action out and runs it last. Init comes
 * first, since it finds the parts and remembers the icon that each opening with new contents
 * starts from.
 */
#include "game/lobby_ui/WinPopUpCfm.h"

#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameData/GameData.h"

REGISTER_COMPONENT(WinPopUpCfm, "WinPopUpCfm");

void WinPopUpCfm::Describe(engine::TypeBuilder<WinPopUpCfm>& t) {
    t.Inherits<WinPopUp>();
}

namespace {
// Reward IDs of cats are the cat's ID plus this offset: reward 803 stands for cat 3.
constexpr int kRewardCatOffset = 800;
}  // namespace

// Maps a kind to its language text ID. Zero means the kind has no text, and the longer OpenWin
// then leaves the message as it was.
int WinPopUpCfm::TextID(CfmType cfmType) {
    switch (cfmType) {
        case CfmType::FurnitureShow:
            return 400;
        case CfmType::CatShow:
            return 401;
        case CfmType::UILevel:
            return 402;
        case CfmType::OpenSector:
            return 403;
        case CfmType::FullCatJelly:
            return 404;
        case CfmType::MaxGradeFnt:
            return 405;
        case CfmType::CatCfm:
            return 406;
        case CfmType::ArchiveCatChow:
            return 407;
        case CfmType::LackOkCatnip:
            return 408;
    }
    return 0;
}

void WinPopUpCfm::Init() {
    BtnCfm = Part<engine::Button>("BtnCheck");
    icon = Part<engine::Image>("icon");
    backIcon = Part<engine::Image>("backIcon");
    msg = Part<engine::Text>("msg");
    tweens = AllTweens();
    // Kept so that ResetIcon can undo a reward or cat picture from an earlier opening.
    defaultIcon_ = icon ? icon->sprite() : nullptr;
    SetActive(backIcon.get(), false);
    if (BtnCfm) {
        engine::Ref<WinPopUpCfm> self(this);
        OnClick(BtnCfm.get(), [self] {
            if (self) self->CloseWindow();
        });
    }
    Show(false);
}

void WinPopUpCfm::ResetIcon() {
    if (icon && defaultIcon_) icon->SetSprite(defaultIcon_);
}

void WinPopUpCfm::ShowWindow() {
    Show(true);
    PlayTweens(tweens);
    // Its one button: Enter confirms at once, without a key to focus it first.
    if (BtnCfm) engine::EventSystem::SetDefaultFocus(BtnCfm->gameObject());
}

void WinPopUpCfm::OpenWin(CfmType cfmType, int rewardId, const std::string&, Action action) {
    // Back to the plain look first: if no picture is found for this kind below, the window's own
    // icon shows instead of the previous message's.
    SetActive(backIcon.get(), false);
    ResetIcon();
    engine::Log::Info("RewardID : " + std::to_string(rewardId));
    GameData* data = GameData::Instance();
    // UI levels, map numbers and furniture IDs are no reward rows: no row is no error here.
    const DataRewardRow* reward = data->dataReward.FindID(rewardId);
    PlaySound("PopUpPup");

    const int textID = TextID(cfmType);
    std::string text = textID ? data->GetNationLanguage(textID) : std::string();
    switch (cfmType) {
        case CfmType::FurnitureShow:
        // A missing reward row or icon file is accepted, which is why TryLoad is used; the default
        // icon then stays.
        case CfmType::UILevel:
        case CfmType::OpenSector:
            if (reward && icon)
                if (auto* sprite = engine::Resources::TryLoad<engine::Sprite>(StaticData::Path_IconFnt +
                                                                              reward->IconName()))
                    icon->SetSprite(sprite);
            break;
        case CfmType::CatShow: {
            // The cat's own name and face; its reward row only says "a cat".
            const DataCatRow* cat = data->dataCat.FindID(rewardId - kRewardCatOffset);
            // The name is added after the language text. It is looked up even without a cat row,
            // while the face needs the row for its icon name.
            text += data->CatDisplayName(rewardId - kRewardCatOffset);
            if (cat) SetSprite(icon.get(), data->iconCat, cat->IconName());
            SetActive(backIcon.get(), true);
            PlaySound("alarmPop");
            break;
        }
        case CfmType::ArchiveCatChow:
            SetSprite(icon.get(), data->iconCat, "cat_box_00");
            PlaySound("alarmPop");
            break;
        default:  // the direct kinds: their text and the window's own icon
            break;
    }
    if (msg && textID) msg->SetText(text);
    // Appended, not replaced: if the window is opened again before it was closed, one press runs
    // both actions, the older first.
    Append(BtnActtion, std::move(action));
    ShowWindow();
}

// The short form takes no action and plays no opening sound. An action still waiting in BtnActtion
// is left there and runs at the next close.
void WinPopUpCfm::OpenWin(CfmType cfmType) {
    switch (cfmType) {
        case CfmType::FullCatJelly:
        case CfmType::MaxGradeFnt:
        case CfmType::CatCfm:
        case CfmType::LackOkCatnip:
            SetActive(backIcon.get(), false);
            ResetIcon();
            if (msg) msg->SetText(GameData::Instance()->GetNationLanguage(TextID(cfmType)));
            break;
        default:
            break;
    }
    ShowWindow();
}

void WinPopUpCfm::CloseWindow() {
    PlaySound("button");
    // Hidden and cleared before the action runs: the action may open this window again.
    Action action = std::move(BtnActtion);
    // A moved-from std::function has no guaranteed state, so it is emptied explicitly; otherwise
    // the next Append might chain onto a leftover.
    BtnActtion = nullptr;
    SetActive(backIcon.get(), false);
    Show(false);
    // Focus is released only if it is still on this window's button, so a focus set by another
    // window survives. It happens before the action, which may reopen this window and set the
    // focus anew.
    if (BtnCfm && engine::EventSystem::defaultFocus() == BtnCfm->gameObject())
        engine::EventSystem::SetDefaultFocus(nullptr);
    if (action) action();
    engine::Log::Info("Close");
}
