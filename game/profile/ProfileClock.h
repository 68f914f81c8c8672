#pragma once

class UserInfo;
class UserInfoManager;

// The daily check and the cat jelly clock across pauses. The profile manager owns it over its
// record and forwards its operations; changes save through the manager, so they join its edits.
class ProfileClock {
public:
    ProfileClock(UserInfoManager& owner, UserInfo& record) : owner_(owner), record_(record) {}

    void UpdateLastAccessDate();
    void GetReadyNewDay();
    void SaveTime();
    void LoadTime();

private:
    UserInfoManager& owner_;
    UserInfo& record_;
};
