/*
 * Keeps the device's state in one State object and derives the language and data folder from the
 * environment when no override is set. Backends and start-up code write the state through the
 * setters, and the game reads it back through the getters. A world reset replaces the whole
 * object, which drops overrides, listeners, the vibrator and the clock offset together. The data
 * folder is resolved lazily, on the first dataPath call after start, reset or SetDataPath.
 */
#include "engine/platform/Platform.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Log.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace engine {

namespace {

// The starting kind, fixed at build time; SetPlatform can change it until the next reset restores
// this one.
constexpr PlatformKind kBuiltFor =
#if defined(__ANDROID__)
    PlatformKind::Android;
#elif defined(__APPLE__) && TARGET_OS_IPHONE
    PlatformKind::IPhone;
#else
    PlatformKind::Desktop;
#endif

struct State {
    PlatformKind kind = kBuiltFor;
    std::string language;  // override
    int width = 1080, height = 1920;
    std::function<void()> vibrator;
    bool quit = false;
    bool background = false;
    std::vector<std::function<void(bool)>> pauseListeners;
    double clockOffset = 0;  // seconds
    bool startFailed = false;
    std::string dataOverride;
    std::string dataPath;  // resolved and created
    bool dataReady = false;
};

State& S() {
    static State s;
    return s;
}

[[maybe_unused]] const bool kResetHooked = [] {
    World::AddResetHook([] { S() = State{}; });
    return true;
}();

const char* SystemGetenv(const char* name) {
    return std::getenv(name);
}

}  // namespace

PlatformKind Platform::platform() {
    return S().kind;
}
void Platform::SetPlatform(PlatformKind kind) {
    S().kind = kind;
}

std::string Platform::systemLanguage() {
    if (!S().language.empty()) return S().language;
    return LanguageFromEnvironment(SystemGetenv);
}

void Platform::SetLanguage(std::string code) {
    S().language = std::move(code);
}

// Lowercases up to the first separator: "ko_KR.UTF-8" gives "ko", and a LANGUAGE list such as
// "ko:en" gives its first entry. "C.UTF-8" stops at "c" and so reads as "en".
std::string Platform::LanguageFromLocale(std::string_view locale) {
    std::string code;
    for (char c : locale) {
        if (c == '_' || c == '-' || c == '.' || c == '@' || c == ':') break;
        // tolower is undefined for negative values other than EOF, which a plain char can hold,
        // hence the unsigned cast.
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (code.empty() || code == "c" || code == "posix") return "en";
    return code;
}

std::string Platform::LanguageFromEnvironment(const std::function<const char*(const char*)>& getenv) {
    // The first variable that is set and not empty decides, even when its value reads as "en";
    // later ones are then not consulted.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = getenv(name);
        if (v && *v) return LanguageFromLocale(v);
    }
    return "en";
}

int Platform::screenWidth() {
    return S().width;
}
int Platform::screenHeight() {
    return S().height;
}
void Platform::SetScreenSize(int width, int height) {
    S().width = width;
    S().height = height;
}

void Platform::Vibrate() {
    if (S().vibrator)
        S().vibrator();
    else
        Log::Info("Vibrate");
}

void Platform::SetVibrator(std::function<void()> vibrate) {
    S().vibrator = std::move(vibrate);
}

void Platform::Quit() {
    S().quit = true;
}
bool Platform::quitRequested() {
    return S().quit;
}

void Platform::SetInBackground(bool background) {
    auto& s = S();
    if (s.background == background) return;
    // Stored before the listeners run, so they see the new state from inBackground, and a listener
    // that sets the same state again returns early instead of recursing.
    s.background = background;
    // A copy: a listener may add another.
    const auto listeners = s.pauseListeners;
    // A listener added during this loop first hears of the next change.
    for (const auto& l : listeners) l(background);
}
bool Platform::inBackground() {
    return S().background;
}
void Platform::AddPauseListener(std::function<void(bool paused)> listener) {
    if (listener) S().pauseListeners.push_back(std::move(listener));
}

std::time_t Platform::Now() {
    // The offset's fraction is dropped here but kept in the state, so two advances of 0.5 seconds
    // move the clock by one.
    return std::time(nullptr) + static_cast<std::time_t>(S().clockOffset);
}
double Platform::clockAdvance() {
    return S().clockOffset;
}
void Platform::AdvanceClock(double seconds) {
    // A century at most, so that the clock stays a valid time.
    constexpr double kLongest = 100.0 * 365 * 24 * 3600;
    // Zero and negative steps are ignored, so the offset never shrinks except by a world reset.
    if (seconds > 0) S().clockOffset = std::min(S().clockOffset + seconds, kLongest);
}

void Platform::SetStartFailed(bool failed) {
    S().startFailed = failed;
}
bool Platform::startFailed() {
    return S().startFailed;
}

const std::string& Platform::dataPath() {
    auto& s = S();
    if (!s.dataReady) {
        // Set before the attempt, so a failed creation is logged once and not retried on every
        // call; the path is still returned.
        s.dataReady = true;
        s.dataPath = s.dataOverride.empty() ? DefaultDataPath(SystemGetenv) : s.dataOverride;
        std::error_code ec;
        std::filesystem::create_directories(s.dataPath, ec);
        if (ec) Log::Error("Can't create data folder " + s.dataPath);
    }
    // The reference is to the stored string, so its text changes when the folder is resolved
    // again; copy it to keep the old path.
    return s.dataPath;
}

void Platform::SetDataPath(std::string folder) {
    auto& s = S();
    s.dataOverride = std::move(folder);
    // Only marks the path stale; the new folder is created at the next dataPath call.
    s.dataReady = false;
}

std::string Platform::DefaultDataPath(const std::function<const char*(const char*)>& getenv) {
    // Relative XDG paths are invalid and ignored, as the base-directory convention says.
    const char* xdg = getenv("XDG_DATA_HOME");
    if (xdg && *xdg == '/') return (std::filesystem::path(xdg) / "purrade").string();
    const char* home = getenv("HOME");
    // Without a usable HOME the folder lands under the working directory, as
    // ./.local/share/purrade.
    std::filesystem::path base = home && *home ? home : ".";
    return (base / ".local" / "share" / "purrade").string();
}

}  // namespace engine
