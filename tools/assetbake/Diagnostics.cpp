/*
 * Joins the current key path with slashes and stores each error as one line of text.
 */
#include "tools/assetbake/Diagnostics.h"

namespace assetbake {

std::string Diagnostics::where() const {
    std::string out;
    for (const std::string& key : path_) {
        if (!out.empty()) out += '/';
        out += key;
    }
    return out;
}

bool Diagnostics::Error(std::string_view message) {
    return ErrorAt(where(), message);
}

bool Diagnostics::ErrorAt(std::string_view where, std::string_view message) {
    // File "a.json", path "x/y" and message "bad" give "a.json: x/y: bad"; an empty file or path
    // drops out with its separator.
    std::string line = file_;
    if (!where.empty()) line += (line.empty() ? "" : ": ") + std::string(where);
    line += (line.empty() ? "" : ": ") + std::string(message);
    errors_.push_back(std::move(line));
    return false;
}

}  // namespace assetbake
