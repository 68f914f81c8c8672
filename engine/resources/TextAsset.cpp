/*
 * Loads .json and .txt resources whole and hands out views of the stored bytes, so a view must not
 * outlive its asset.
 */
#include "engine/resources/TextAsset.h"

#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

std::unique_ptr<TextAsset> LoadText(const std::string& path) {
    std::string file = Resources::FindFile(path, {".json", ".txt"});
    if (file.empty()) return nullptr;  // Resources reports the missing path
    bool ok = false;
    std::string data = Resources::ReadFile(file, &ok);
    if (!ok) {
        Log::Error("Resource cannot be read: \"" + path + "\"");
        return nullptr;
    }
    return std::make_unique<TextAsset>(std::move(data));
}

[[maybe_unused]] const bool kRegistered = [] {
    Resources::RegisterLoader<TextAsset>({".json", ".txt"}, LoadText);
    return true;
}();

}  // namespace

std::string_view TextAsset::text() const {
    std::string_view t = data_;
    // Only the view is shortened, so bytes() still shows the mark: a file of the mark plus "{}"
    // has 5 bytes and a text() of length 2.
    if (t.starts_with("\xEF\xBB\xBF")) t.remove_prefix(3);
    return t;
}

}  // namespace engine
