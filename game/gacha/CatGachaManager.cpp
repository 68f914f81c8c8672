/*
 * Runs one visit to the gacha scene: Init gathers the parts by name, SetIsRandom picks the mode,
 * and a paid, free or automatic reveal opens the box. Each reveal goes through OpenBox, which
 * stores the cat in drawnCat; Update then waits for the effect to report it revealed and shows the
 * name. Two flags guard the input: isPushGacha once a box is opening, isPush once the player is
 * leaving. Profile changes of a reveal are made under a ProfileEdit.
 */
#include "game/gacha/CatGachaManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RunReport.h"
#include "engine/render/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/GameData/GameData.h"
#include "game/ads/AnalyticsManager.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/FadeCar.h"
#include "game/foundation/FadeCatFoot.h"
#include "game/foundation/FadeScenema.h"
#include "game/foundation/GameTime.h"
#include "game/foundation/SceneChanger.h"
#include "game/gacha/CatGatchaEffect.h"
#include "game/lobby_ui/PopUpManager.h"
#include "game/profile/DealManager.h"
#include "game/profile/ProfileEdit.h"
#include "game/profile/UserInfoManager.h"
#include "game/stage_ui/HudParts.h"

REGISTER_COMPONENT(CatGachaManager, "CatGachaManager")

namespace {

// Used for both the price label and the deal, so the two read the same cost entry.
constexpr int kGachaCostID = 20;
// Added to a cat's ID to form the reward ID passed to the deal: cat 5 becomes 805.
constexpr int kCatRewardOffset = 800;
constexpr int kArchiveOffset = 90000;
constexpr float kArchiveDelay = 0.2f;
const char* const kArchiveCall = "PushBtnGacha";
constexpr int kNewFriendText = 1155;

const char* ModeName(CatGachaManager::Mode mode) {
    switch (mode) {
        case CatGachaManager::Mode::None:
            return "None";
        case CatGachaManager::Mode::Full:
            return "Full";
        case CatGachaManager::Mode::Archive:
            return "Archive";
        case CatGachaManager::Mode::Paid:
            return "Paid";
        case CatGachaManager::Mode::Free:
            return "Free";
    }
    // Catches a value that no case above lists.
    return "Unknown";
}

// The gacha's lines in the run report: what the visit offered and the cat it revealed.
void RegisterReport() {
    static bool registered = false;
    // Tested on each Start, but the collector is added once at most, and only when a report was
    // asked for at launch.
    if (registered || engine::LaunchOptions::current().report.empty()) return;
    registered = true;
    engine::RunReport::AddCollector([] {
        // Looked up when the report is gathered rather than captured, since the manager that
        // registered this may be gone with its scene by then.
        auto* gacha = engine::FindObjectOfType<CatGachaManager>();
        if (!gacha) return;
        engine::RunReport::Set("gachaMode", ModeName(gacha->mode));
        engine::RunReport::Set("gachaCat", gacha->drawnCat);
    });
}

// Accepts a null object or one without a Text, so callers can pass a look-up's result straight in.
void SetText(engine::GameObject* obj, const std::string& value) {
    if (auto* text = obj ? obj->GetComponent<engine::Text>() : nullptr) text->SetText(value);
}

void Show(engine::GameObject* obj, bool on) {
    if (obj) obj->SetActive(on);
}

// Logs a missing part and returns null instead of stopping, so whoever uses the result must check
// it.
template <class T>
T* PartOf(const engine::GameObject* root, const char* name) {
    engine::GameObject* obj = HudParts::Find(root, name);
    T* part = obj ? obj->GetComponent<T>() : nullptr;
    if (!part) engine::Log::Error(std::string("Can't Find ") + name);
    return part;
}

}  // namespace

void CatGachaManager::Describe(engine::TypeBuilder<CatGachaManager>& t) {
    t.Field("boxAni", &CatGachaManager::boxAni);
    t.Field("sticker", &CatGachaManager::sticker);
    t.Field("waitingTime", &CatGachaManager::waitingTime);
}

void CatGachaManager::Start() {
    RegisterReport();
    // Without the tables there is no cat to draw; the repository has said which file failed.
    if (GameData::Instance()->loadFailed()) {
        // Init is skipped, so no button gets a listener, and Update returns at once while this is
        // set.
        halted_ = true;
        return;
    }
    Init();
}

void CatGachaManager::Init() {
    FadeCar* car = FadeCar::Instance();
    car->Init(false);
    car->OpenFade();

    const engine::GameObject* root = gameObject();
    btnBack = PartOf<engine::Button>(root, "Button");
    btnGacha = PartOf<engine::Button>(root, "BtnCatGacha");
    btnGachaFree = PartOf<engine::Button>(root, "BtnCatGachaFree");
    if (btnBack) btnBack->onClick().AddListener([this] { PushBackBtn(); });
    if (btnGacha) btnGacha->onClick().AddListener([this] { PushBtnGachaRandom(); });
    if (btnGachaFree) btnGachaFree->onClick().AddListener([this] { PushBtnGachaFreeRandom(); });

    catnipPanel = HudParts::Find(root, "CatnipPanel");
    fullRect = HudParts::Find(root, "Full");
    korImg = fullRect ? fullRect->Find("Kor") : nullptr;
    engImg = fullRect ? fullRect->Find("Eng") : nullptr;
    if (!catnipPanel || !fullRect || !korImg || !engImg) engine::Log::Error("Can't Find CatnipPanel or Full");
    // Everything starts hidden; SetIsRandom, at the end, shows what the chosen mode needs.
    Show(catnipPanel.get(), false);
    Show(korImg.get(), false);
    Show(engImg.get(), false);
    Show(fullRect.get(), false);

    // Emptied first, so that running Init again does not list the same tweens twice.
    effect.clear();
    if (catnipPanel) {
        if (engine::GameObject* text = catnipPanel->Find("BG/catnipText"))
            catnipText = text->GetComponent<engine::Text>();
        if (engine::GameObject* tw = catnipPanel->Find("tween"))
            for (Tweener::Tween* t : tw->GetComponentsInChildren<Tweener::Tween>(true))
                effect.emplace_back(t);
    }
    if (!catnipText) engine::Log::Error("Can't Find catnipText");
    // Kept as the starting amount for CountCatnip, which needs the balance from before the
    // purchase.
    curCatnipInt = UserInfoManager::Instance()->catnip();
    SetCatnip(curCatnipInt);
    // The price on the paid button comes from the cost table, so it always says what is spent.
    int cost = 0;
    DealManager::SearchCostID(kGachaCostID, cost);
    SetText(HudParts::Find(root, "Price"), std::to_string(cost));
    SetText(HudParts::Find(root, "Spend"), "-" + std::to_string(cost));

    popUpManager = gameObject()->GetComponentInChildren<PopUpManager>(true);
    if (popUpManager)
        popUpManager->Init();
    else
        engine::Log::Error("Can't Find PopUpManager");
    catGatchaEffect = nullptr;
    // The effect may sit outside this object, so all roots of the scene are searched and the first
    // match is kept.
    if (engine::Scene* scene = gameObject()->scene())
        for (auto& r : scene->roots())
            if (r->alive() && !catGatchaEffect)
                catGatchaEffect = r->GetComponentInChildren<CatGatchaEffect>(true);
    if (catGatchaEffect) {
        catGatchaEffect->Init();
        // An animator set in the scene data wins; the effect's own is the fallback.
        if (!boxAni) boxAni = catGatchaEffect->GetComponent<engine::Animator>();
    } else {
        engine::Log::Error("Can't Find CatGatchaEffect");
    }

    // Must follow the look-ups above, because it switches those panels and sets the box animator.
    SetIsRandom();
    FadeScenema::Instance()->Init(true);
}

// The end state when there is no cat to give, reached on entry or when a draw finds none. Both
// draw buttons are hidden, and the notice appears in Korean or else in English.
void CatGachaManager::ShowFull() {
    mode = Mode::Full;
    Show(btnGacha ? btnGacha->gameObject() : nullptr, false);
    Show(btnGachaFree ? btnGachaFree->gameObject() : nullptr, false);
    Show(sticker.get(), false);
    Show(HudParts::Find(gameObject(), "Hint"), false);
    Show(fullRect.get(), true);
    const bool korean = GameData::Instance()->IsLanguageKorean();
    Show(korImg.get(), korean);
    Show(engImg.get(), !korean);
}

// The order of the tests is the priority: a waiting adopted cat, then nothing left to draw, then
// paid or free. A gachaCount of 0 makes the draw free; any other count makes it paid.
void CatGachaManager::SetIsRandom() {
    GameData* data = GameData::Instance();
    UserInfoManager* profile = UserInfoManager::Instance();
    bool showSticker = false;
    // An adopted achievement cat is revealed even when the gacha has nothing left to give.
    if (data->catGachaID != 0) {
        mode = Mode::Archive;
        Show(btnGacha ? btnGacha->gameObject() : nullptr, false);
        Show(btnGachaFree ? btnGachaFree->gameObject() : nullptr, false);
        Show(catnipPanel.get(), false);
        Invoke([this] { PushBtnGacha(); }, kArchiveDelay, kArchiveCall);
    } else if (data->isFullCat || !profile->IsCanBuyCount()) {
        // Returns early, so neither the box type nor the sticker below is touched.
        ShowFull();
        return;
    } else if (profile->gachaCount() != 0) {
        mode = Mode::Paid;
        Show(btnGacha ? btnGacha->gameObject() : nullptr, true);
        Show(btnGachaFree ? btnGachaFree->gameObject() : nullptr, false);
        Show(catnipPanel.get(), true);
        showSticker = true;
    } else {
        mode = Mode::Free;
        Show(btnGacha ? btnGacha->gameObject() : nullptr, false);
        Show(btnGachaFree ? btnGachaFree->gameObject() : nullptr, true);
        Show(catnipPanel.get(), false);
    }
    if (boxAni) boxAni->SetInteger("boxType", 1);
    Show(sticker.get(), showSticker);
}

void CatGachaManager::PushBtnGachaRandom() {
    // Ignores the press once a box has been opened or the player is on the way out.
    if (isPushGacha || isPush) return;
    AudioManager::Instance()->PlayOneShot("button", Channel::Sound);
    Show(btnGacha ? btnGacha->gameObject() : nullptr, true);
    UserInfoManager* profile = UserInfoManager::Instance();
    // The price, the cat and the draw count are one save.
    ProfileEdit edit(profile);
    // The cat is chosen before the deal because its ID is part of the reward asked for; 0 means
    // there is none left.
    const int c = profile->RandomCatID();
    if (c == 0) {
        ShowFull();
        return;
    }
    // The deal's callback may run after this scene has gone; a Ref then reads as empty, where a
    // plain pointer would dangle.
    engine::Ref<CatGachaManager> self(this);
    DealManager::RequestDeal(this, kGachaCostID, c + kCatRewardOffset, [self, c] {
        if (!self) return;
        if (self->catGatchaEffect) self->catGatchaEffect->SetScale(c);
        self->RandomCatGacha(c);
        self->StartRoutine(self->CountCatnip());
    });
    profile->AddGachaCount();
}

// The free draw asks for no deal: the box opens directly and no catnip is counted down.
void CatGachaManager::PushBtnGachaFreeRandom() {
    if (isPushGacha || isPush) return;
    AudioManager::Instance()->PlayOneShot("button", Channel::Sound);
    Show(btnGachaFree ? btnGachaFree->gameObject() : nullptr, false);
    UserInfoManager* profile = UserInfoManager::Instance();
    ProfileEdit edit(profile);
    const int c = profile->RandomCatID();
    if (c == 0) {
        ShowFull();
        return;
    }
    if (catGatchaEffect) catGatchaEffect->SetScale(c);
    RandomCatGacha(c);
    profile->AddGachaCount();
}

// Reveals the adopted cat without a press, through the delayed call made in SetIsRandom. No random
// draw and no deal take part.
void CatGachaManager::PushBtnGacha() {
    // Called late: the player may have left, or the cat may have been revealed already.
    if (isPushGacha || isPush) return;
    // Strips the offset: 90012 gives cat 12, and an ID below 90000 stays as it is. PushBackBtn
    // sets the ID to 0, which ends here.
    const int cat = GameData::Instance()->catGachaID % kArchiveOffset;
    if (cat <= 0) return;
    UserInfoManager* profile = UserInfoManager::Instance();
    ProfileEdit edit(profile);
    if (catGatchaEffect) catGatchaEffect->SetScale(cat);
    BuyCatGacha(cat);
    profile->AddGachaPickCount();
}

// The step shared by every reveal. Setting isPushGacha locks out further draws, and a non-zero
// drawnCat is what makes Update wait for the reveal.
void CatGachaManager::OpenBox(int id) {
    isPushGacha = true;
    drawnCat = id;
    if (btnGacha) btnGacha->SetInteractable(false);
    if (boxAni) boxAni->SetTrigger("OpeningBox");
    // The invitation to open the box is done with.
    if (engine::GameObject* hint = HudParts::Find(gameObject(), "Hint")) hint->SetActive(false);
}

void CatGachaManager::RandomCatGacha(int id) {
    OpenBox(id);
    UserInfoManager* profile = UserInfoManager::Instance();
    // Added before the count is read, so that the reported number includes the new cat.
    profile->AddCatIDs(id);
    const int n = profile->GetCatCount();
    if (AnalyticsManager::IsReportedCatCount(n)) AnalyticsManager::Instance()->GatheringCatCount(n);
}

// Unlike RandomCatGacha, this adds no ID to the profile; it opens the box and reports the count as
// it stands.
void CatGachaManager::BuyCatGacha(int id) {
    OpenBox(id);
    const int n = UserInfoManager::Instance()->GetCatCount();
    if (AnalyticsManager::IsReportedCatCount(n)) AnalyticsManager::Instance()->GatheringCatCount(n);
}

void CatGachaManager::SetCatnip(int value) {
    if (catnipText) catnipText->SetText(std::to_string(value));
}

// Runs the shown catnip from the amount read in Init to the profile's present one over about a
// second of game time. Going from 500 to 300, a quarter of the way shows 450.
engine::Routine CatGachaManager::CountCatnip() {
    if (boxAni) boxAni->SetTrigger("OpeningBox");
    for (auto& t : effect)
        if (t) {
            t->gameObject()->SetActive(true);
            t->Play();
        }
    const int to = UserInfoManager::Instance()->catnip();
    float a = 0;
    while (a <= 1) {
        a += engine::Time::deltaTime();
        // The last step usually carries a past 1; the cap keeps the number from running beyond its
        // target.
        const float k = std::min(a, 1.0f);
        SetCatnip(
            static_cast<int>(static_cast<float>(curCatnipInt) + static_cast<float>(to - curCatnipInt) * k));
        co_await engine::Wait::NextFrame();
    }
    // Writes the exact amount, whatever the float arithmetic above rounded to.
    SetCatnip(to);
}

void CatGachaManager::PushBackBtn() {
    if (isPush) return;
    // Set before anything else, so a second press, the back key or a pending automatic reveal does
    // nothing while the scene is being left.
    isPush = true;
    AudioManager::Instance()->PlayOneShot("button", Channel::Sound);
    if (btnBack) btnBack->SetInteractable(false);
    // The adopted cat is cleared on leaving, so that the next visit does not reveal it again.
    GameData::Instance()->catGachaID = 0;
    FadeCatFoot* fade = FadeCatFoot::Instance();
    fade->Init(true);
    fade->CloseFade();
    // The refusal arrives after a delay, so the manager is held by a Ref and checked before its
    // button is restored.
    engine::Ref<CatGachaManager> self(this);
    SceneChanger::ChangeScene("Lobby", [self] {
        // A build without the lobby: the curtain opens again and the button works again.
        FadeCatFoot::Instance()->OpenFade();
        if (!self) return;
        self->isPush = false;
        if (self->btnBack) self->btnBack->SetInteractable(true);
    });
}

void CatGachaManager::LackOfCost(CostType costType) {
    // Only a lack of catnip opens a window here; other costs are just logged.
    if (costType == CostType::Catnip) {
        engine::Log::Info("Lack : Catnip");
        if (popUpManager) popUpManager->OpenPopCfm(CfmType::LackOkCatnip);
    } else {
        engine::Log::Info("Lack Unknown");
    }
}

void CatGachaManager::ShowCatName() {
    GameData* data = GameData::Instance();
    if (engine::GameObject* name = HudParts::Find(gameObject(), "CatName")) {
        SetText(name->Find("Text"),
                data->GetNationLanguage(kNewFriendText) + "\n" + data->CatDisplayName(drawnCat));
        // The text is filled in first, so the name object never appears with its old content.
        name->SetActive(true);
        for (Tweener::Tween* t : name->GetComponents<Tweener::Tween>()) t->Play();
    }
    // The spent draw button gives its place to the name; a hint below it points the way home.
    Show(btnGacha ? btnGacha->gameObject() : nullptr, false);
    Show(HudParts::Find(gameObject(), "HomeHint"), true);
}

void CatGachaManager::Update() {
    if (halted_) return;
    // Waits for both a drawn cat and the effect's reveal; nameShown_ makes it happen once. This
    // stays above the platform test, which would otherwise keep the name from showing on other
    // platforms.
    if (drawnCat != 0 && !nameShown_ && catGatchaEffect && catGatchaEffect->revealed) {
        nameShown_ = true;
        ShowCatName();
    }
    // The desktop's Escape stands in for the phone's back key.
    const engine::PlatformKind platform = engine::Platform::platform();
    if (platform != engine::PlatformKind::Android && platform != engine::PlatformKind::Desktop) return;
    // Called before the key test because each call also advances curTime. It is true just in the
    // frame that finds waitingTime reached, and then the count restarts.
    const bool lapsed = GameTime::TimeCount(curTime, waitingTime);
    if (!engine::Input::backKeyDown()) return;
    // An open pop-up takes the key first, so one press closes the window without also leaving the
    // scene.
    if (popUpManager && popUpManager->isPop)
        popUpManager->CloseWindowPopUp();
    else if (!lapsed)
        PushBackBtn();
}
