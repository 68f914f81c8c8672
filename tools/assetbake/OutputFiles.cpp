/*
 * Holds generated files as parallel lists of paths and bytes, then writes those whose content on
 * disk differs. Commit takes them in the order added and stops at the first failure, leaving a
 * message in error. RemoveStale compares an earlier list with the paths added here, so it belongs
 * after the last Add.
 */
#include "tools/assetbake/OutputFiles.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace assetbake {

namespace fs = std::filesystem;

namespace {

// The size test spares reading a file that cannot match; a missing or non-regular file counts as
// different.
bool SameBytes(const fs::path& file, const std::string& bytes) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec) || fs::file_size(file, ec) != bytes.size()) return false;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str() == bytes;
}

}  // namespace

void OutputFiles::Add(std::string relPath, std::string bytes) {
    paths_.push_back(std::move(relPath));
    bytes_.push_back(std::move(bytes));
}

bool OutputFiles::Commit(std::string& error) {
    changed_ = 0;
    for (size_t i = 0; i < paths_.size(); ++i) {
        const fs::path file = fs::path(root_) / paths_[i];
        if (SameBytes(file, bytes_[i])) continue;
        std::error_code ec;
        fs::create_directories(file.parent_path(), ec);
        if (ec) {
            error = "cannot create \"" + file.parent_path().string() + "\": " + ec.message();
            return false;
        }
        // The temporary file sits beside its target so the rename need not cross file systems, and
        // the process id keeps simultaneous bakes from sharing it.
        const fs::path tmp = file.string() + ".tmp" + std::to_string(::getpid());
        {
            std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
            out.write(bytes_[i].data(), static_cast<std::streamsize>(bytes_[i].size()));
            // Closing before the test flushes the buffer, so a write error that shows up only then
            // is caught too.
            out.close();
            if (!out) {
                fs::remove(tmp, ec);
                error = "cannot write \"" + file.string() + "\"";
                return false;
            }
        }
        fs::rename(tmp, file, ec);
        if (ec) {
            fs::remove(tmp, ec);
            error = "cannot replace \"" + file.string() + "\"";
            return false;
        }
        ++changed_;
    }
    return true;
}

size_t OutputFiles::RemoveStale(const std::vector<std::string>& previous) const {
    size_t removed = 0;
    for (const std::string& p : previous) {
        // An empty entry would join to the root folder itself.
        if (p.empty() || std::find(paths_.begin(), paths_.end(), p) != paths_.end()) continue;
        std::error_code ec;
        if (fs::remove(fs::path(root_) / p, ec)) ++removed;
    }
    return removed;
}

}  // namespace assetbake
