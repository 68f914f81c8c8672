/*
 * Replaces a file by writing a sibling and renaming it over the target, or sets a file aside under
 * an unused name. Both operations log a failure and report it through the return value.
 */
#include "engine/platform/SafeFile.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/platform/Log.h"

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#endif

namespace engine {

namespace fs = std::filesystem;

bool SafeFile::WriteAtomically(const std::string& path, std::string_view content) {
    const std::string temp = path + ".tmp";
    FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) {
        Log::Error("Can't write " + path);
        return false;
    }
    bool ok = std::fwrite(content.data(), 1, content.size(), f) == content.size();
    ok = std::fflush(f) == 0 && ok;
#if defined(__unix__) || defined(__APPLE__)
    // The rename must not reach the disk before the data does.
    ok = fsync(fileno(f)) == 0 && ok;
#endif
    // The call stands before && ok so that the handle is closed even when an earlier step failed.
    ok = std::fclose(f) == 0 && ok;
    std::error_code ec;
    if (ok) fs::rename(temp, path, ec);
    if (!ok || ec) {
        fs::remove(temp, ec);
        Log::Error("Can't write " + path);
        return false;
    }
    return true;
}

std::string SafeFile::MoveAside(const std::string& path) {
    std::error_code ec;
    std::string target = path + ".corrupt";
    // With ".corrupt" and ".corrupt2" taken, this stops at ".corrupt3", so earlier kept files
    // survive.
    for (int n = 2; fs::exists(target, ec); ++n) target = path + ".corrupt" + std::to_string(n);
    fs::rename(path, target, ec);
    if (ec) {
        Log::Error("Can't move aside " + path);
        return "";
    }
    return target;
}

}  // namespace engine
