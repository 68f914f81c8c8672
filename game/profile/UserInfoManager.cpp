/*
 * Loads the player's record at start-up, holds it in memory and writes it back whole after
 * changes. Init lays the save file over a default record, or starts a new profile when there is no
 * usable file. Setters change the record and then call SaveUserInfo, which only notes the need
 * while an edit is open. Pausing and quitting store the clock first and then the record; resuming
 * and Start read the clock back.
 */
#include "game/profile/UserInfoManager.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <numeric>

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Random.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/time/FrameLoop.h"
#include "game/GameData/GameData.h"
#include "game/GameData/StaticData.h"
#include "game/foundation/GameTimer.h"
#include "game/profile/DataManager.h"
#include "game/profile/DateTime.h"
#include "game/profile/EventManager.h"
#include "game/profile/ProfileEdit.h"

REGISTER_COMPONENT(UserInfoManager, "UserInfoManager")

using engine::Log;

namespace {

// Quitting stores the clock and the record, as going to the background does.
bool& QuitNotified() {
    // Shared by both hooks below: the quit request stays visible to later frames, and this flag
    // keeps them from saving again until a world reset clears it.
    static bool notified = false;
    return notified;
}
// The initializer runs for its side effect of registering the hooks; the constant's value has no
// use.
[[maybe_unused]] const bool kQuitHooked = [] {
    engine::World::AddResetHook([] { QuitNotified() = false; });
    engine::FrameLoop::AddHook(engine::FramePhase::EndOfFrame, [] {
        if (!engine::Platform::quitRequested() || QuitNotified()) return;
        QuitNotified() = true;
        if (auto* manager = engine::FindObjectOfType<UserInfoManager>()) manager->OnApplicationQuit();
    });
    return true;
}();

}  // namespace

// ---- start-up, file, daily check, clock ----

void UserInfoManager::Init() {
    dataPathString_ = engine::Platform::dataPath();
    MonoSingleton::Init();
    engine::DontDestroyOnLoad(gameObject());
    // A second Init must not add a second listener, or each pause would be handled twice. The
    // listener tests its reference before using it.
    if (!pauseHeard_) {
        pauseHeard_ = true;
        engine::Ref<UserInfoManager> self(this);
        engine::Platform::AddPauseListener([self](bool paused) {
            if (self) self->OnApplicationPause(paused);
        });
    }

    // Defaults must be in place before loading, because members the file lacks keep the values
    // found here.
    userInfo_ = UserInfo();
    Log::Info(userInfo_.ToJson());

    const std::string path = SaveFilePath();
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);

    bool fresh = !std::filesystem::exists(path, ec);
    if (!fresh) {
        if (LoadUserInfo()) {
            // Only a loaded record needs this; a new one gets the current time as its access dates
            // when constructed.
            UpdateLastAccessDate();
        } else {
            // Never overwrite what may still be recovered: keep it beside the new record.
            const std::string aside = DataManager::MoveAside(path);
            Log::Error("UserData.json can't be read" +
                       (aside.empty() ? std::string() : ", moved to " + aside) + "; starting a new profile");
            userInfo_ = UserInfo();
            fresh = true;
        }
    }
    if (fresh) {
        // Saves made while adding the first sector and cat wait until the edit closes.
        ProfileEdit edit(this);
        AddSector(1);
        AddPotentialNewCat(1);
    }
    nationCode_ = engine::Platform::systemLanguage();
}

std::string UserInfoManager::SaveFilePath() const {
    // Falls back to the platform's path while Init has not stored one yet.
    const std::string& folder = dataPathString_.empty() ? engine::Platform::dataPath() : dataPathString_;
    return folder + StaticData::Path_UserData;
}

bool UserInfoManager::LoadUserInfo() {
    const std::string path = SaveFilePath();
    const auto text = DataManager::LoadJsonData(path);
    if (!text) return false;
    // Reads into a copy, so a failed load leaves the current record untouched.
    UserInfo loaded = userInfo_;
    std::vector<std::string> repaired;
    if (!loaded.FromJson(*text, &repaired)) return false;
    if (!repaired.empty()) {
        // The mended record replaces the file at the next save: keep the file as it was.
        const std::string aside = DataManager::CopyAside(path);
        std::string members;
        // Two mended members read as "bell, sectors".
        for (const auto& name : repaired) members += (members.empty() ? "" : ", ") + name;
        Log::Error("UserData.json repaired : " + members +
                   (aside.empty() ? "; the file as it was could not be kept"
                                  : "; the file as it was kept as " + aside));
    }
    userInfo_ = std::move(loaded);
    return true;
}

void UserInfoManager::SaveUserInfo() {
    // The change is already in memory; the flag records that a write is owed once the edits are
    // over.
    if (editDepth_ > 0) {
        unsaved_ = true;
        return;
    }
    const std::string path = SaveFilePath();
    const std::string text = userInfo_.ToJson();
    if (DataManager::SaveJsonData(text, path)) return;
    // The folder may have gone since start-up (a data reset removes files under it).
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    // One retry with the folder back in place. Each save writes the full record, so a later one
    // also covers anything that failed here.
    DataManager::SaveJsonData(text, path);
}

// ---- settings and application state ----

void UserInfoManager::SetSound(bool sound) {
    userInfo_.soundOnOff = sound;
    SaveUserInfo();
}

void UserInfoManager::SetMusic(bool music) {
    userInfo_.musicOnOff = music;
    SaveUserInfo();
}

void UserInfoManager::SetSoundMusic(bool sound, bool music) {
    // Each setter saves by itself; inside the edit both calls only set the unsaved flag, which
    // avoids a write with just one of the two settings changed.
    ProfileEdit edit(this);
    SetSound(sound);
    SetMusic(music);
}

void UserInfoManager::SetControlPad(bool isControl) {
    userInfo_.isControlPad = isControl;
    SaveUserInfo();
}

void UserInfoManager::SetColorBlind(bool on) {
    userInfo_.isColorBlind = on;
    SaveUserInfo();
}

void UserInfoManager::SetControlPadPositionNo(int posNo) {
    userInfo_.padPositionNo = posNo;
    SaveUserInfo();
}

void UserInfoManager::Start() {
    // Starting counts as a resume, so the clock is loaded and the panel updated without waiting
    // for a first pause.
    OnApplicationPause(false);
}

void UserInfoManager::OnApplicationPause(bool paused) {
    if (paused) {
        // Must come before the save, or the file would keep the previous clock values.
        SaveTime();
        SaveUserInfo();
    } else {
        LoadTime();
        // Comes after LoadTime so that the panel is updated with the clock already restored.
        EventManager::Instance()->UpdateUpPanel();
    }
}

void UserInfoManager::OnApplicationQuit() {
    // Same order as when pausing: the clock goes into the record before the record is written.
    SaveTime();
    SaveUserInfo();
}
