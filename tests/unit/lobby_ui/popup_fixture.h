/*
 * Builds a working pop-up scene for each test and gives the test bodies short helpers to drive and
 * read it. SetUp points the engine at the resources and a fresh data folder, loads the tables,
 * writes a save through Profile, and only then instantiates the prefab and leaves its manager in
 * pm. Lookups and presses by name go through Obj, so a wrong name is reported in one place. Tests
 * share the GameData, UserInfoManager and AudioManager instances, so what a test leaves queued
 * there is cleared in TearDown.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameData/GameData.h"
#include "game/foundation/AudioManager.h"
#include "game/lobby_ui/PopUpManager.h"
#include "game/profile/UserInfo.h"
#include "game/profile/UserInfoManager.h"
#include "game/stage_ui/HudParts.h"
#include "tests/unit/fresh_folder.h"

// The shipped pop-up prefab under a canvas, on the shipped tables and baked art, over a profile
// written as a save file. Presses go straight to the buttons' click events.
class PopUpFixture : public ::testing::Test {
protected:
    // SetUp calls this after construction, so an override in a derived fixture takes effect, as
    // with "ko" in the Korean test.
    virtual const char* Language() const { return "en"; }

    void SetUp() override {
        engine::World::Reset();
        engine::Log::SetEcho(getenv("POPUP_LOG") != nullptr);
        engine::Resources::SetRoot(PURRADE_RESOURCES_DIR);
        engine::Platform::SetLanguage(Language());
        folder_ = FreshFolder("purrade-popup");
        engine::Platform::SetDataPath(folder_.string());

        data = GameData::Instance();
        // A fatal failure here skips the test body, but gtest still runs TearDown, which
        // dereferences data; it is therefore assigned first.
        ASSERT_TRUE(data->DataLoad()) << data->loadError();
        // Empty braces give a null JSON with no items, so the save holds a default UserInfo.
        Profile({});
        AudioManager::Instance()->Init();

        canvas = engine::GameObject::Create("Canvas");
        canvas->SetTransformType<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        const auto* prefab = engine::Resources::Load<engine::Prefab>(StaticData::Path_UI_PopUpManager);
        ASSERT_NE(prefab, nullptr);
        engine::GameObject* obj = engine::Instantiate(prefab, canvas);
        ASSERT_NE(obj, nullptr);
        pm = obj->GetComponent<PopUpManager>();
        ASSERT_NE(pm, nullptr);
        pm->Init();
    }
    void TearDown() override {
        while (!data->popUpQueue.empty()) data->popUpQueue.pop();
        // Queued and end actions may capture locals of the finished test body by reference, so
        // none may stay behind in GameData.
        data->endFunc = nullptr;
        engine::World::Reset();
        engine::Platform::SetLanguage("");
        engine::Platform::SetDataPath("");
        engine::Log::SetEcho(true);
        std::filesystem::remove_all(folder_);
    }

    // Writes the save file with these members changed and starts the profile from it.
    void Profile(const nlohmann::ordered_json& changes) {
        // Each call starts from a default UserInfo, so changes do not add up: a save with
        // gameCount 12 followed by one with highScore 77 has the default gameCount again.
        auto j = nlohmann::ordered_json::parse(UserInfo().ToJson());
        // An unknown key is added silently, so a misspelt member leaves the real one at its
        // default.
        for (auto& [key, value] : changes.items()) j[key] = value;
        const auto path = folder_ / "Resources" / "GameData" / "UserData.json";
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream is flushed and closed at the end of this statement, before Init
        // runs.
        std::ofstream(path, std::ios::binary) << j.dump();
        UserInfoManager::Instance()->Init();
    }

    // By a path from the manager's root ("WinCfm/Panel/msg") or a name anywhere below it.
    engine::GameObject* Obj(const std::string& name) const {
        // Names such as "msg" occur in several windows and need the full path to be unambiguous.
        engine::GameObject* found = name.find('/') != std::string::npos
                                        ? pm->gameObject()->Find(name)
                                        : HudParts::Find(pm->gameObject(), name);
        // ASSERT_NE needs a void function, so the failure is only recorded and callers must handle
        // null.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    bool Shown(const std::string& name) const {
        engine::GameObject* obj = Obj(name);
        // A missing object gives false, yet EXPECT_FALSE(Shown(...)) cannot hide a typo because
        // Obj has already failed the test.
        return obj && obj->activeInHierarchy();
    }
    std::string TextOf(const std::string& name) const {
        engine::GameObject* obj = Obj(name);
        auto* t = obj ? obj->GetComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<no text " + name + ">";
    }
    engine::Image* ImageOf(const std::string& name) const {
        engine::GameObject* obj = Obj(name);
        return obj ? obj->GetComponent<engine::Image>() : nullptr;
    }
    engine::Sprite* SpriteOf(const std::string& name) const {
        engine::Image* image = ImageOf(name);
        return image ? image->sprite() : nullptr;
    }
    static engine::Sprite* Atlas(const engine::SpriteAtlas* atlas, const char* name) {
        engine::Sprite* s = atlas ? atlas->GetSprite(name) : nullptr;
        // Without this check, a missing atlas sprite would equal the null of an image without a
        // sprite, and the comparison would pass.
        EXPECT_NE(s, nullptr) << name;
        return s;
    }
    void Press(const std::string& name) const {
        engine::GameObject* obj = Obj(name);
        auto* b = obj ? obj->GetComponent<engine::Button>() : nullptr;
        // Ends only Press; the calling test carries on.
        ASSERT_NE(b, nullptr) << name;
        b->onClick().Invoke();
    }
    // Names of the one-shots on the sound channel from position `from` on.
    std::vector<std::string> Sounds(size_t from = 0) const {
        std::vector<std::string> out;
        AudioManager* audio = AudioManager::Instance();
        const auto& shots = audio->audioSources[static_cast<int>(Channel::Sound)]->oneShots();
        // A shot is named by finding its clip in the dictionary: a clip under two names adds both,
        // an unregistered one adds nothing.
        for (size_t i = from; i < shots.size(); ++i)
            for (const auto& [name, clip] : audio->audioDictionary)
                if (clip == shots[i].clip) out.push_back(name);
        return out;
    }
    // Take the mark before the action and pass it to Sounds: with 2 shots played it returns 2, the
    // index of the next one.
    size_t SoundMark() const {
        return AudioManager::Instance()->audioSources[static_cast<int>(Channel::Sound)]->oneShots().size();
    }

    GameData* data = nullptr;
    engine::GameObject* canvas = nullptr;
    PopUpManager* pm = nullptr;

private:
    std::filesystem::path folder_;
};
