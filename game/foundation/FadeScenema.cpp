/*
 * Runs a two-bar curtain by driving five optional tweens, each checked for null before use. A
 * shared Ref holds the current instance: Awake fills it, Instance() fills it on demand and a world
 * reset clears it. Init snaps to an end state, while OpenFade and CloseFade animate. OpenFade
 * leaves a delayed switch-off behind, and CloseFade neither cancels it nor switches the bars on,
 * so call Init between an opening and the next closing.
 */
#include "game/foundation/FadeScenema.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/foundation/Fade.h"

REGISTER_COMPONENT(FadeScenema, "FadeScenema")

namespace {
// Names the delayed call for both Invoke and CancelInvoke; if the two used different names, Init
// could not cancel it.
constexpr const char* kGameObjOff = "GameObjOff";
}  // namespace

void FadeScenema::Describe(engine::TypeBuilder<FadeScenema>& t) {
    t.Field("twUpper", &FadeScenema::twUpper);
    t.Field("twDown", &FadeScenema::twDown);
    t.Field("twUpperScale", &FadeScenema::twUpperScale);
    t.Field("twDownScale", &FadeScenema::twDownScale);
    t.Field("twMiddleAlpha", &FadeScenema::twMiddleAlpha);
}

engine::Ref<FadeScenema>& FadeScenema::_instance() {
    static engine::Ref<FadeScenema> ref;
    // A static initialiser runs once, so the hook is added a single time however often the
    // reference is asked for.
    [[maybe_unused]] static const bool hooked = [] {
        engine::World::AddResetHook([] { ref.Reset(); });
        return true;
    }();
    return ref;
}

FadeScenema* FadeScenema::Instance() {
    auto& current = _instance();
    if (current) return current.get();
    if (auto* found = engine::FindObjectOfType<FadeScenema>()) return (current = found).get();
    engine::GameObject* obj = Fade::SpawnTemplate("UI/Fade/FadeScenema");
    auto* made = obj->GetComponent<FadeScenema>();
    // If the template's root carries no FadeScenema, a bare one is added; its tweens are null, so
    // its fades move nothing.
    current = made ? made : obj->AddComponent<FadeScenema>();
    return current.get();
}

void FadeScenema::Awake() {
    _instance() = this;
}

void FadeScenema::SetBarsActive(bool active) {
    const Tweener::Tween* bars[] = {twUpper.get(), twDown.get(), twUpperScale.get(), twDownScale.get()};
    for (const Tweener::Tween* t : bars)
        if (t) t->gameObject()->SetActive(active);
}

void FadeScenema::Init(bool isOpen) {
    // A switch-off still pending from an earlier opening would hide the bars this call places;
    // and bars switched off by one cannot slide, so they come back on.
    CancelInvoke(kGameObjOff);
    SetBarsActive(true);
    engine::GameObject* middle = twMiddleAlpha ? twMiddleAlpha->gameObject() : nullptr;
    if (isOpen) {
        // The slides run from open to closed, so the open state is their start and the closed
        // state, below, their end.
        if (twUpper) twUpper->Stop();
        if (twDown) twDown->Stop();
        if (middle) middle->SetActive(false);
        return;
    }
    if (twUpper) twUpper->StopEnd();
    if (twDown) twDown->StopEnd();
    for (Tweener::TweenUIScale* t : {twUpperScale.get(), twDownScale.get()})
        if (t) {
            // Paused before the scale is written, so that a running tween cannot overwrite it on a
            // later frame.
            t->Pause();
            t->transform()->SetLocalScale({1, 1, 1});
        }
    if (middle) {
        twMiddleAlpha->Pause();
        middle->SetActive(true);
        // Shown at the alpha its fade starts from, keeping the panel's own colour.
        if (auto* img = middle->GetComponent<engine::Image>())
            img->SetColor(img->color().WithAlpha(twMiddleAlpha->_fromColor));
    }
}

void FadeScenema::OpenFade() {
    if (twUpper) {
        // Played backwards, a slide comes to rest at its from position, so this must be set before
        // PlayBack.
        twUpper->_fromPosition = {0, 350, 0};
        twUpper->PlayBack();
    }
    if (twDown) {
        twDown->_fromPosition = {0, -350, 0};
        twDown->PlayBack();
    }
    if (twMiddleAlpha) twMiddleAlpha->Play();
    Invoke([this] { GameObjOff(); }, 0.5f, kGameObjOff);
}

void FadeScenema::CloseFade() {
    // The scale tweens play on closing only; OpenFade leaves them as they are.
    Tweener::Tween* slides[] = {twUpper.get(), twDown.get(), twUpperScale.get(), twDownScale.get()};
    for (Tweener::Tween* t : slides)
        if (t) t->Play();
}

void FadeScenema::GameObjOff() {
    SetBarsActive(false);
}
