// Every text of the shipped interface, at the reference screen of 1080 x 1920 pixels, large
// enough for a phone held at arm's length.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"

namespace {

// 28 px of a 1080-wide screen is about 2.6 % of its width: on a 6-inch phone (about 2.7 inches
// wide) that is 1.8 mm letters, the small end of what phone interfaces use for secondary text.
constexpr int kMinFontSize = 28;

TEST(TextSize, NoInterfaceTextBelowTheMinimum) {
    engine::World::Reset();
    engine::Resources::SetRoot(PURRADE_RESOURCES_DIR);
    engine::Log::SetEcho(false);
    const std::filesystem::path root(PURRADE_RESOURCES_DIR);
    int texts = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string file = entry.path().filename().string();
        const std::string suffix = ".prefab.json";
        if (file.size() <= suffix.size() ||
            file.compare(file.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        std::string path = std::filesystem::relative(entry.path(), root).generic_string();
        path.resize(path.size() - suffix.size());
        const auto* prefab = engine::Resources::TryLoad<engine::Prefab>(path);
        if (!prefab) continue;  // not every file is loadable on its own; the scenes' tests load them
        engine::GameObject* obj = engine::Instantiate(prefab, nullptr);
        if (!obj) continue;
        for (engine::Text* t : obj->GetComponentsInChildren<engine::Text>(true)) {
            ++texts;
            EXPECT_GE(t->fontSize(), kMinFontSize) << path << ": " << t->gameObject()->name();
        }
        engine::Destroy(obj);
    }
    EXPECT_GT(texts, 100) << "the prefabs were not found";
    engine::Log::SetEcho(true);
    engine::World::Reset();
}

}  // namespace
