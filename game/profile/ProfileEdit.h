#pragma once
#include "engine/core/Ref.h"
#include "game/profile/UserInfo.h"

class UserInfoManager;

// One player action's edit of the record. The changes made while it lives are saved once, when
// the outermost edit ends, so the file is written before the action returns and a crash in the
// middle of the action leaves the file as it was before. An edit that is cancelled, or left by
// an exception, puts the record back as it was when that edit began. Operations made outside any
// edit still save at once.
class ProfileEdit {
public:
    ProfileEdit();  // on the profile manager's instance
    explicit ProfileEdit(UserInfoManager* profile);
    ~ProfileEdit();
    ProfileEdit(const ProfileEdit&) = delete;
    ProfileEdit& operator=(const ProfileEdit&) = delete;

    // The action failed: the record goes back to how it was when this edit began.
    void Cancel() { cancelled_ = true; }

private:
    engine::Ref<UserInfoManager> profile_;
    UserInfo before_;
    int uncaught_ = 0;
    bool cancelled_ = false;
};
