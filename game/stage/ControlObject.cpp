/*
 * Runs a switch whose taps walk through four states held in isOn and posNo. Toggling picks the
 * next state, stores it through UserInfoManager and refreshes the sprites with SetOnOff and
 * SetPosition. Init must run first, as it finds the child objects and the tween; a missing child
 * is skipped.
 */
#include "game/stage/ControlObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Tweener/TweenScale.h"
#include "game/foundation/AudioManager.h"
#include "game/profile/ProfileEdit.h"
#include "game/profile/UserInfoManager.h"

REGISTER_COMPONENT(ControlObject, "ControlObject")

void ControlObject::Describe(engine::TypeBuilder<ControlObject>&) {}

void ControlObject::Init(bool on, int no) {
    posNo = no;
    isOn = on;
    isLeft = false;
    onSprite = gameObject()->Find("Active");
    offSprite = gameObject()->Find("DeActive");
    dotSprite = gameObject()->Find("Stick");
    tweenScale = dotSprite ? dotSprite->GetComponent<Tweener::TweenScale>() : nullptr;
    SetOnOff(isOn);
    SetPosition(posNo);
    // Sets the starting scale directly; the tween is played only by Toggling.
    if (dotSprite)
        dotSprite->transform()->SetLocalScale(isOn ? engine::Vector3{1, 1, 1} : engine::Vector3{0, 0, 0});
}

void ControlObject::SetOnOff(bool on) {
    AudioManager::Instance()->PlayOneShot("button", Channel::Sound);
    if (onSprite) onSprite->SetActive(on);
    if (offSprite) offSprite->SetActive(!on);
}

void ControlObject::SetPosition(int no) {
    AudioManager::Instance()->PlayOneShot("button", Channel::Sound);
    // A number outside 0 to 2 neither moves the stick nor reaches the stored settings.
    const engine::Vector2* pos = no == 0 ? &leftPos : no == 1 ? &middlePos : no == 2 ? &rightPos : nullptr;
    if (!pos) return;
    if (dotSprite) {
        engine::Transform* t = dotSprite->transform();
        // Keeps the stick's own z, so its depth doesn't change with the position.
        t->SetLocalPosition({pos->x, pos->y, t->localPosition().z});
    }
    UserInfoManager::Instance()->SetControlPadPositionNo(no);
}

void ControlObject::Toggling() {
    ProfileEdit edit;  // switching the pad on also places it: one save
    if (!isOn) {
        isOn = true;
        UserInfoManager::Instance()->SetControlPad(true);
        SetOnOff(true);
        if (tweenScale) tweenScale->Play();
        posNo = 2;
        SetPosition(2);
    } else if (posNo > 0) {
        posNo -= 1;
        SetPosition(posNo);
    } else {
        isOn = false;
        // Only the field is reset. SetPosition isn't called, so the stored position stays as last
        // saved until the switch goes on again and saves 2.
        posNo = 2;
        UserInfoManager::Instance()->SetControlPad(false);
        SetOnOff(false);
        if (tweenScale) tweenScale->PlayBack();
    }
}
