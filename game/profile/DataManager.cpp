/*
 * Reads and writes whole files as text, and sets a file aside under a time-stamped name. Saving
 * goes through the atomic writer and is counted; loading gives the full text or nothing. The two
 * aside methods take an unused name from the same helper, then rename or copy.
 */
#include "game/profile/DataManager.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/platform/Log.h"
#include "engine/platform/SafeFile.h"
#include "game/profile/DateTime.h"

namespace fs = std::filesystem;

namespace {
long long writes = 0;
}  // namespace

bool DataManager::SaveJsonData(const std::string& jsonData, const std::string& filepath) {
    // Counted before the write, so a failed attempt counts too.
    ++writes;
    return engine::SafeFile::WriteAtomically(filepath, jsonData);
}

long long DataManager::writeCount() {
    return writes;
}

std::optional<std::string> DataManager::LoadJsonData(const std::string& filepath) {
    FILE* f = std::fopen(filepath.c_str(), "rb");
    if (!f) return std::nullopt;
    std::string text;
    char buf[16384];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
    // fread returns 0 at the end of the file and on an error alike; ferror tells them apart and
    // must be asked before fclose. A half-read file thus gives nothing, not a short text.
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) return std::nullopt;
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);  // tolerated, never written
    return text;
}

namespace {

// filepath.corrupt-<date-time>, numbered on when one of that second exists already.
std::string AsideName(const std::string& filepath) {
    // File names avoid the record's pattern: spaces and colons are not safe on every file system.
    const DateTime now = DateTime::Now();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.year, now.month, now.day, now.hour,
                  now.minute, now.second);
    const std::string base = filepath + ".corrupt-" + stamp;
    std::error_code ec;
    std::string target = base;
    // A second file in the same second gets -2, the next -3. An error in exists reads as false and
    // ends the loop.
    for (int n = 2; fs::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
    return target;
}

}  // namespace

std::string DataManager::MoveAside(const std::string& filepath) {
    const std::string target = AsideName(filepath);
    std::error_code ec;
    fs::rename(filepath, target, ec);
    if (ec) {
        engine::Log::Error("Can't move aside " + filepath);
        return "";
    }
    return target;
}

std::string DataManager::CopyAside(const std::string& filepath) {
    const std::string target = AsideName(filepath);
    std::error_code ec;
    // With no copy option set, an existing target is an error and is not overwritten.
    fs::copy_file(filepath, target, fs::copy_options::none, ec);
    if (ec) return "";
    return target;
}
