/*
 * Sends each line, plain or error, through Write, which counts errors, copies the line into every
 * live capture, appends it to the open file and then echoes it. The echo switches affect only the
 * console, so captures and the file still receive silenced lines. Live captures form a linked
 * stack headed by gCapture, each pointing at the one outside it.
 */
#include "engine/platform/Log.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace engine {

namespace {
bool gEcho = true;
bool gEchoInfo = true;
// Built on first use, so a line logged during another file's static initialisation finds a
// constructed stream.
std::ofstream& File() {
    static std::ofstream file;
    return file;
}
int gErrors = 0;
Log::Capture* gCapture = nullptr;
}  // namespace

void Log::Info(std::string_view text) {
    Write(false, text);
}
void Log::Error(std::string_view text) {
    Write(true, text);
}
void Log::SetEcho(bool echo) {
    gEcho = echo;
}
void Log::SetEchoInfo(bool echo) {
    gEchoInfo = echo;
}
bool Log::SetFile(const std::string& path) {
    std::ofstream& file = File();
    if (file.is_open()) file.close();
    if (path.empty()) return true;
    std::error_code ec;
    // With an error code this does not throw on failure; a folder that could not be made shows up
    // as the open failing.
    if (auto folder = std::filesystem::path(path).parent_path(); !folder.empty())
        std::filesystem::create_directories(folder, ec);
    file.open(path, std::ios::out | std::ios::app);
    return file.is_open();
}
int Log::errorCount() {
    return gErrors;
}
void Log::ResetCounters() {
    gErrors = 0;
}

void Log::Write(bool error, std::string_view text) {
    if (error) ++gErrors;
    for (Capture* c = gCapture; c; c = c->outer_) c->lines_.push_back({error, std::string(text)});
    if (std::ofstream& file = File(); file.is_open()) {
        file << (error ? "error: " : "") << text << '\n';
        // Flushed per line, so lines already written survive a crash of the process.
        file.flush();
    }
    if (gEcho && (error || gEchoInfo)) {
        FILE* out = error ? stderr : stdout;
        // A string_view need not end in a null, so the length is passed.
        std::fwrite(text.data(), 1, text.size(), out);
        std::fputc('\n', out);
    }
}

Log::Capture::Capture() : outer_(gCapture) {
    gCapture = this;
}
Log::Capture::~Capture() {
    // Captures are scoped, so the innermost one is always the one ending.
    gCapture = outer_;
}

std::vector<std::string> Log::Capture::errors() const {
    std::vector<std::string> out;
    for (auto& l : lines_)
        if (l.error) out.push_back(l.text);
    return out;
}

std::vector<std::string> Log::Capture::infos() const {
    std::vector<std::string> out;
    for (auto& l : lines_)
        if (!l.error) out.push_back(l.text);
    return out;
}

bool Log::Capture::Contains(std::string_view text) const {
    for (auto& l : lines_)
        if (l.text.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace engine
