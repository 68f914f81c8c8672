/*
 * Fills one shop panel with offers, a title and a countdown, under a cover that can be tapped
 * away. Init does the wiring and must come first, because it sets myAddress, the key for the
 * part's texts and profile lookups. A tap on the cover runs ClicktoFirst, which uncovers the
 * offers and reports it to UserInfoManager; a caller that already knows the part is open passes
 * isOpen to Init instead. After that, ShowTimeLeft can be called again to refresh the countdown.
 */
#include "game/lobby_ui/PanNewShop.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameData/GameData.h"
#include "game/foundation/AudioManager.h"
#include "game/lobby_ui/BtnNewShop.h"
#include "game/profile/UserInfoManager.h"
#include "game/stage_ui/HudParts.h"

REGISTER_COMPONENT(PanNewShop, "PanNewShop");

void PanNewShop::Describe(engine::TypeBuilder<PanNewShop>&) {}

namespace {
// Part 3 has its name at 1104. Parts 0 to 7 fit before kTextDaysLeft; part 8 would read that text.
constexpr int kTextPartName = 1101;  // + part
constexpr int kTextDaysLeft = 1109;
constexpr int kTextHoursLeft = 1110;

// Replaces the first {0} and the first {1}, each 3 characters long; a text without a placeholder
// comes back without that value.
std::string Fill(std::string text, const std::string& a, const std::string& b) {
    auto put = [&text](const char* key, const std::string& value) {
        if (auto at = text.find(key); at != std::string::npos) text.replace(at, 3, value);
    };
    put("{0}", a);
    put("{1}", b);
    return text;
}
}  // namespace

void PanNewShop::Init(int openShoplistAddress, const std::vector<int>& arrProd, bool isOpen) {
    myAddress = openShoplistAddress;
    rectTrans = dynamic_cast<engine::RectTransform*>(transform());
    engine::GameObject* cover = HudParts::Find(gameObject(), "BtnCover");
    btnCover = cover ? cover->GetComponent<engine::Button>() : nullptr;
    if (btnCover) {
        // If Init runs again, the earlier listener has to go first; otherwise one tap would act
        // twice.
        btnCover->onClick().RemoveAllListeners();
        engine::Ref<PanNewShop> me(this);
        btnCover->onClick().AddListener([me] {
            if (!me) return;
            AudioManager::Instance()->PlayOneShot("button", Channel::Sound);
            me->ClicktoFirst();
        });
        // Puts back a cover that was taken off earlier; the isOpen check at the end removes it
        // again if needed.
        btnCover->gameObject()->SetActive(true);
    }

    btnNewShop.clear();
    for (BtnNewShop* b : gameObject()->GetComponentsInChildren<BtnNewShop>(true)) btnNewShop.emplace_back(b);
    if (arrProd.size() > btnNewShop.size())
        engine::Log::Error("PanShop of part " + std::to_string(myAddress) + " shows " +
                           std::to_string(btnNewShop.size()) + " of " + std::to_string(arrProd.size()) +
                           " products");
    // Only as many offers as the list has; the other places of the template stay empty.
    UserInfoManager* profile = UserInfoManager::Instance();
    for (size_t i = 0; i < btnNewShop.size(); ++i) {
        BtnNewShop* b = btnNewShop[i].get();
        if (i >= arrProd.size()) {
            b->gameObject()->SetActive(false);
            continue;
        }
        b->gameObject()->SetActive(true);
        b->part = myAddress;
        // The index in arrProd is also the slot under which the profile looks up a sale, so the
        // order of the list matters.
        b->slot = static_cast<int>(i);
        b->Init(arrProd[i], profile->IsShopProdSold(myAddress, static_cast<int>(i)) ? 1 : 0);
    }
    if (auto* title = HudParts::Get<engine::Text>(gameObject(), "PartName"))
        title->SetText(GameData::Instance()->GetNationLanguage(kTextPartName + myAddress));
    ShowTimeLeft();
    if (isOpen) Uncover();
}

void PanNewShop::Uncover() {
    if (btnCover) btnCover->gameObject()->SetActive(false);
}

void PanNewShop::ClicktoFirst() {
    Uncover();
    engine::Log::Info(std::to_string(myAddress));
    UserInfoManager::Instance()->ShopListIsOpen(myAddress);
}

void PanNewShop::SetPosition(float yPos) {
    if (rectTrans) rectTrans->SetAnchoredPosition({0, yPos});
}

// Reads the transform directly rather than rectTrans, so it does not depend on Init having run.
float PanNewShop::height() const {
    auto* rect = dynamic_cast<const engine::RectTransform*>(transform());
    return rect ? rect->sizeDelta().y : 0;
}

bool PanNewShop::isCovered() const {
    return btnCover && btnCover->gameObject()->activeSelf();
}

void PanNewShop::ShowTimeLeft() {
    auto* timer = HudParts::Get<engine::Text>(gameObject(), "TimeLeft");
    if (!timer) return;
    const auto left = UserInfoManager::Instance()->ShopPartSecondsToRefresh(myAddress);
    if (!left) {
        timer->SetText("");
        return;
    }
    // Rounded up: "0h 0m" never shows while a list is still on.
    const long long minutes = static_cast<long long>(std::ceil(*left / 60.0));
    GameData* data = GameData::Instance();
    // 90 seconds become 2 minutes, shown as 0 and 2 in the hours text. 90000 seconds are 1500
    // minutes, shown as 1 and 1 in the days text: one day, and 25 hours % 24.
    if (minutes >= 24 * 60)
        timer->SetText(Fill(data->GetNationLanguage(kTextDaysLeft), std::to_string(minutes / (24 * 60)),
                            std::to_string(minutes / 60 % 24)));
    else
        timer->SetText(Fill(data->GetNationLanguage(kTextHoursLeft), std::to_string(minutes / 60),
                            std::to_string(minutes % 60)));
}
