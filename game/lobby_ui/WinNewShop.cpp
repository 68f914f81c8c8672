/*
 * Builds a vertical stack of offer panels, one for each shop part that has products, and slides it
 * in and out with a tween. BuildPanels goes through the parts and MakeNewShopBtn turns each into a
 * panel, with coordFloat carrying the height used so far from one panel to the next. Opening first
 * calls Refresh, which rebuilds the stack only if a part's list differs from the one its panel
 * shows. Init has to run before the other methods, because it finds the scroll content that the
 * panels are placed in.
 */
#include "game/lobby_ui/WinNewShop.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/GameData/GameData.h"
#include "game/GameData/StaticData.h"
#include "game/foundation/AudioManager.h"
#include "game/lobby_ui/PanNewShop.h"
#include "game/profile/UserInfoManager.h"
#include "game/stage_ui/HudParts.h"

REGISTER_COMPONENT(WinNewShop, "WinNewShop");

void WinNewShop::Describe(engine::TypeBuilder<WinNewShop>&) {}

namespace {
// Parts run from 0 to this number inclusive; it bounds the loops here and the indexes into the
// profile's per-part arrays.
constexpr int kHighestPart = 5;
// Space left below each panel, in the same units as the panel heights.
constexpr float kPanelGap = 20;
}  // namespace

void WinNewShop::Init(std::function<void()> close) {
    close_ = std::move(close);
    engine::GameObject* self = gameObject();
    shade = self->GetComponent<engine::Image>();
    engine::GameObject* view = HudParts::Find(self, "scrollView");
    twPosUI = view ? view->GetComponent<Tweener::TweenUIPosition>() : nullptr;
    engine::GameObject* contentObj = view ? HudParts::Find(view, "Content") : nullptr;
    content = contentObj ? dynamic_cast<engine::RectTransform*>(contentObj->transform()) : nullptr;
    engine::GameObject* closeObj = view ? HudParts::Find(view, "BtnClose") : nullptr;
    btnClose = closeObj ? closeObj->GetComponent<engine::Button>() : nullptr;
    engine::GameObject* reset = view ? view->Find("BtnReset") : nullptr;
    resetBtn = reset ? reset->GetComponent<engine::Button>() : nullptr;
    if (!twPosUI || !content) engine::Log::Error("Can't Find scrollView");
    if (btnClose) {
        btnClose->onClick().RemoveAllListeners();
        engine::Ref<WinNewShop> me(this);
        btnClose->onClick().AddListener([me] {
            if (!me) return;
            AudioManager::Instance()->PlayOneShot("button", Channel::Sound);
            me->CloseWindow();
        });
    }
    // Closed: the view waits at the tween's start, off the screen.
    if (twPosUI) twPosUI->Stop();
    if (shade) shade->SetEnabled(false);
    _isOpen = false;
    BuildPanels();
}

// Starts from nothing: the old panels are destroyed and the running height and content height
// return to zero. Without that reset the new panels would be placed below the space of the old
// ones.
void WinNewShop::BuildPanels() {
    for (auto& pan : listPan)
        if (pan) engine::Destroy(pan->gameObject());
    listPan.clear();
    panNewShop = nullptr;
    coordFloat = 0;
    if (content) content->SetSizeDelta({content->sizeDelta().x, 0});
    // The highest part first, so the special offers stand at the top.
    for (int part = kHighestPart; part >= 0; --part) OpenUILevel(part, false);
}

// Levels above the highest part are capped, and a negative level opens nothing. Level 3 opens
// parts 3, 2, 1 and 0, in that order.
void WinNewShop::SetUIlevel(int level) {
    for (int part = std::min(level, kHighestPart); part >= 0; --part) OpenUILevel(part, false);
}

// Parts 0 to 2 use the fixed panel type 4. Parts 3 to 5 pass 0, which lets MakeNewShopBtn pick the
// type from the number of products. Other levels are ignored.
void WinNewShop::OpenUILevel(int level, bool /*isNew*/) {
    if (level >= 0 && level <= 2)
        MakeNewShopBtn(level, 4);
    else if (level >= 3 && level <= kHighestPart)
        MakeNewShopBtn(level, 0);
}

void WinNewShop::CreatePanel(int prodAddress) {
    OpenUILevel(prodAddress, false);
}

// Four products give panel type 7, and six give 9. One product, or seven and more, falls back to
// type 1.
int WinNewShop::GetPanelType(int itemCount) {
    return itemCount >= 2 && itemCount <= 6 ? itemCount + 3 : 1;
}

void WinNewShop::MakeNewShopBtn(int prodAddress, int typeNo) {
    UserInfoManager* profile = UserInfoManager::Instance();
    // Must come before shopPartNum is read: the check may move the part to its next list, and the
    // index has to be the one after that move.
    profile->ChecklastProdTime(prodAddress);
    const ShopInfo& shop = GameData::Instance()->shopInfo;
    const int index = profile->shopPartNum()[static_cast<size_t>(prodAddress)];
    const int listID = shop.GetShopListID(prodAddress, index);
    // A part without lists has nothing to offer: no panel rather than an empty one.
    if (listID == 0) return;
    const std::vector<int> products = shop.GetArrShopList(listID);
    if (products.empty()) return;

    const int type = typeNo != 0 ? typeNo : GetPanelType(static_cast<int>(products.size()));
    const std::string path = StaticData::Path_PanShop + std::to_string(type);
    const auto* prefab = engine::Resources::Load<engine::Prefab>(path);
    if (!prefab || !content) {
        engine::Log::Error("Can't Find " + path);
        return;
    }
    engine::GameObject* obj = engine::Instantiate(prefab, content->gameObject());
    PanNewShop* pan = obj ? obj->GetComponent<PanNewShop>() : nullptr;
    if (!pan) {
        engine::Log::Error("Can't Find PanNewShop in " + path);
        // A prefab without the panel component would leave a stray object in the content, so it is
        // destroyed again.
        if (obj) engine::Destroy(obj);
        return;
    }
    obj->SetName("PanShop" + std::to_string(prodAddress));
    engine::Log::Info("NewShop part " + std::to_string(prodAddress) + " list " + std::to_string(listID) +
                      " on PanShop" + std::to_string(type));
    pan->listID = listID;
    pan->Init(prodAddress, products, profile->shopPartIsOpen()[static_cast<size_t>(prodAddress)]);
    // Offsets are negative because the stack grows downwards. With heights of 300 and 200, the
    // first panel sits at 0 and the second at -320, and the content ends up 540 high, including
    // the gap after the last panel.
    pan->SetPosition(-coordFloat);
    coordFloat += pan->height() + kPanelGap;
    // Only the height changes; the width set in the layout is kept. The content must cover the
    // whole stack for the last panel to be scrolled into view.
    content->SetSizeDelta({content->sizeDelta().x, coordFloat});
    panNewShop = pan;
    listPan.emplace_back(pan);
}

// Gives the first live panel of this part. Null is normal for a part that has no list, and Refresh
// relies on that.
PanNewShop* WinNewShop::PanelOf(int part) const {
    for (const auto& pan : listPan)
        if (pan && pan->myAddress == part) return pan.get();
    return nullptr;
}

void WinNewShop::Refresh() {
    UserInfoManager* profile = UserInfoManager::Instance();
    const ShopInfo& shop = GameData::Instance()->shopInfo;
    bool changed = false;
    for (int part = 0; part <= kHighestPart; ++part) {
        profile->ChecklastProdTime(part);
        const int listID = shop.GetShopListID(part, profile->shopPartNum()[static_cast<size_t>(part)]);
        PanNewShop* pan = PanelOf(part);
        // A missing panel counts as list 0, the same value that stands for a part without lists,
        // so such a part causes no rebuild. All parts are checked before anything is rebuilt, so
        // several changes cost one rebuild.
        if ((pan ? pan->listID : 0) != listID) changed = true;
    }
    if (changed) {
        BuildPanels();
        return;
    }
    // With the lists unchanged the panels stay, and only their remaining time is brought up to
    // date.
    for (const auto& pan : listPan)
        if (pan) pan->ShowTimeLeft();
}

void WinNewShop::OpenWindow() {
    if (_isOpen) return;
    // Done before the tween starts, so the view slides in with the current panels already in
    // place.
    Refresh();
    if (shade) shade->SetEnabled(true);
    if (twPosUI) twPosUI->Play();
    _isOpen = true;
}

void WinNewShop::CloseWindow() {
    // Closing twice neither replays the tween nor runs the callback again. The open flag is
    // cleared before the callback, which therefore already sees the window as closed.
    if (!_isOpen) return;
    if (twPosUI) twPosUI->PlayBack();
    if (shade) shade->SetEnabled(false);
    _isOpen = false;
    if (close_) close_();
}
