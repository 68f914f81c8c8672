#include "game/profile/ProfileEdit.h"

#include <exception>

#include "game/profile/UserInfoManager.h"

ProfileEdit::ProfileEdit() : ProfileEdit(UserInfoManager::Instance()) {}

ProfileEdit::ProfileEdit(UserInfoManager* profile)
    : profile_(profile), uncaught_(std::uncaught_exceptions()) {
    if (!profile) return;
    before_ = profile->userInfo_;
    ++profile->editDepth_;
}

ProfileEdit::~ProfileEdit() {
    UserInfoManager* profile = profile_.get();
    if (!profile) return;  // the manager went with its world
    const bool failed = cancelled_ || std::uncaught_exceptions() > uncaught_;
    if (failed) profile->userInfo_ = std::move(before_);
    if (--profile->editDepth_ > 0) return;
    // A failed outermost edit put back everything since the file was last written.
    const bool save = profile->unsaved_ && !failed;
    profile->unsaved_ = false;
    if (save) profile->SaveUserInfo();
}
