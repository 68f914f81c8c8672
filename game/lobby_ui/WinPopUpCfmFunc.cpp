/*
 * Shows a pop-up whose text, icon and one visible function button follow from a CfmFuncType, and
 * runs the caller's action when that button is pressed. Init has to come first, as it finds the
 * parts and wires the buttons. Both open methods clear isPush, hide the function buttons and store
 * the new action before they act on the kind. A press then goes through BtnFuncPush to RunOnce,
 * while the check button just closes.
 */
#include "game/lobby_ui/WinPopUpCfmFunc.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameData/GameData.h"

REGISTER_COMPONENT(WinPopUpCfmFunc, "WinPopUpCfmFunc");

void WinPopUpCfmFunc::Describe(engine::TypeBuilder<WinPopUpCfmFunc>& t) {
    t.Inherits<WinPopUp>();
}

namespace {
constexpr int kQuitText = 69;

// The lacking currency's own icon, so a lack window never shows what an earlier window left.
const char* CurrencyIcon(CfmFuncType type) {
    switch (type) {
        case CfmFuncType::LackOfCatnip:
            return "Catnip";
        case CfmFuncType::LackOfBell:
            return "Bell";
        case CfmFuncType::LackOfCatJelly:
            return "CatJelly";
        default:
            return nullptr;
    }
}
}  // namespace

// SearchBtn compares these names exactly, so each must equal the object name of a button in
// BtnFuncs; LackOfCatnip, for one, looks for "ShopSilverVine".
const char* WinPopUpCfmFunc::ButtonName(CfmFuncType type) {
    switch (type) {
        case CfmFuncType::LackOfCatnip:
            return "ShopSilverVine";
        case CfmFuncType::LackOfBell:
            return "ShopBell";
        case CfmFuncType::LackOfCatJelly:
            return "ShopCatJelly";
        case CfmFuncType::AndroidQuit:
            return "AppQuit";
        case CfmFuncType::HaveCatNChangeLeader:
            return "HaveCat";
        default:
            return nullptr;
    }
}

int WinPopUpCfmFunc::TextID(CfmFuncType type) {
    switch (type) {
        case CfmFuncType::LackOfCatnip:
            return 410;
        case CfmFuncType::LackOfBell:
            return 411;
        case CfmFuncType::LackOfCatJelly:
            return 412;
        case CfmFuncType::AndroidQuit:
            return kQuitText;
        // HaveCatNChangeLeader lands here too: its message is the cat's name, set in OpenWinCat.
        default:
            return 0;
    }
}

void WinPopUpCfmFunc::Init() {
    BtnCfm = Part<engine::Button>("BtnCheck");
    icon = Part<engine::Image>("Icon");
    backIcon1 = Part<engine::Image>("BackIcon1");
    backIcon = Part<engine::Image>("BackIcon");
    frontIcon = Part<engine::Image>("FrontIcon");
    msg = Part<engine::Text>("msg");
    tweens = AllTweens();
    // Taken before an open can change the sprite, since OpenWin puts it back later.
    defaultIcon_ = icon ? icon->sprite() : nullptr;
    engine::Ref<WinPopUpCfmFunc> self(this);
    WireButtons(
        BtnCfm.get(), BtnFuncs,
        [self] {
            if (self) self->CloseWindow();
        },
        [self] {
            if (self) self->BtnFuncPush();
        });
    for (engine::Component* part : std::initializer_list<engine::Component*>{msg.get(), backIcon1.get(),
                                                                             backIcon.get(), frontIcon.get()})
        SetActive(part, false);
    Show(false);
    isPush = false;
}

engine::Button* WinPopUpCfmFunc::SearchBtn(std::string_view name) const {
    for (const auto& b : BtnFuncs)
        if (b && b->gameObject()->name() == name) return b.get();
    return nullptr;
}

// Runs on each open, so the button of an earlier kind does not stay beside the new one.
void WinPopUpCfmFunc::BtnFuncsOff() {
    for (const auto& b : BtnFuncs) SetActive(b.get(), false);
}

void WinPopUpCfmFunc::ShowButtonAndWindow(engine::Button* button) {
    SetActive(button, true);
    if (icon) icon->SetColor(engine::Color::white());
    SetActive(icon.get(), true);
    SetActive(msg.get(), true);
    Show(true);
}

void WinPopUpCfmFunc::OpenWin(CfmFuncType type, Action func) {
    isPush = false;
    PlaySound("PopUpPup");
    BtnFuncsOff();
    BtnActtion = std::move(func);
    const char* name = ButtonName(type);
    // The cat kind has a button name but needs a catID for its face and text, so it is kept out
    // here and served by OpenWinCat.
    engine::Button* button = name && type != CfmFuncType::HaveCatNChangeLeader ? SearchBtn(name) : nullptr;
    if (!button) return;  // a kind of another window, or one without a button
    GameData* data = GameData::Instance();
    if (msg) msg->SetText(data->GetNationLanguage(TextID(type)));
    // The authored icon goes in first and the kind's own sprite over it, so the order of these
    // steps matters.
    if (icon && defaultIcon_) icon->SetSprite(defaultIcon_);
    if (type == CfmFuncType::AndroidQuit)
        SetSprite(icon.get(), data->iconCommon, "UI_0_fail02");
    else if (const char* currency = CurrencyIcon(type))
        SetSprite(icon.get(), data->iconCost, currency);
    ShowButtonAndWindow(button);
    PlayTweens(tweens);
}

void WinPopUpCfmFunc::OpenWinCat(CfmFuncType type, Action func, int catID) {
    isPush = false;
    PlaySound("PopUpPup");
    BtnFuncsOff();
    BtnActtion = std::move(func);
    GameData* data = GameData::Instance();
    const DataCatRow* cat = data->dataCat.FindID(catID);
    if (cat) SetSprite(icon.get(), data->iconCat, cat->IconName());
    if (icon) icon->SetColor(engine::Color::white());
    SetActive(icon.get(), true);
    // All three overlays go off first; backIcon1 comes back below once the kind and its button are
    // confirmed.
    SetActive(frontIcon.get(), false);
    SetActive(backIcon.get(), false);
    SetActive(backIcon1.get(), false);
    if (type != CfmFuncType::HaveCatNChangeLeader) return;
    engine::Button* button = SearchBtn(ButtonName(type));
    if (!button) return;
    if (msg) msg->SetText(data->CatDisplayName(catID));
    SetActive(button, true);
    SetActive(msg.get(), true);
    SetActive(backIcon1.get(), true);
    Show(true);
    PlayTweens(tweens, true);
}

// The test comes before the sound, so extra taps stay silent too. isPush is cleared by the next
// open, not by closing.
void WinPopUpCfmFunc::BtnFuncPush() {
    // One press acts once, however fast the taps come.
    if (isPush) return;
    PlaySound("button");
    RunOnce(isPush, BtnActtion);
}

// The action stays stored after closing; the next open replaces it. icon is not switched off here,
// and both open methods switch it on themselves.
void WinPopUpCfmFunc::CloseWindow() {
    PlaySound("button");
    for (engine::Component* part : std::initializer_list<engine::Component*>{msg.get(), frontIcon.get(),
                                                                             backIcon.get(), backIcon1.get()})
        SetActive(part, false);
    Show(false);
}
