#pragma once
#include <ctime>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Code 0 is the desktop authoring build; the game keeps developer-only behaviour behind it.
enum class PlatformKind { Desktop = 0, Android = 1, IPhone = 2 };

// What the device tells the game: where it runs, its language and screen, and the services it
// offers (vibration, quitting, a folder that survives restarts).
class Platform {
public:
    static PlatformKind platform();
    static void SetPlatform(PlatformKind kind);  // tests and backends

    // Two-letter language code ("ko", "en"): the override if set, else the locale.
    static std::string systemLanguage();
    static void SetLanguage(std::string code);  // "" returns to the locale
    // The code from a locale value such as "ko_KR.UTF-8"; "C", "POSIX" and "" read as "en".
    static std::string LanguageFromLocale(std::string_view locale);
    // The language the environment asks for: LANGUAGE, then LC_ALL, LC_MESSAGES, LANG.
    static std::string LanguageFromEnvironment(const std::function<const char*(const char*)>& getenv);

    // Pixels; backends set it, headless runs keep a portrait phone screen.
    static int screenWidth();
    static int screenHeight();
    static void SetScreenSize(int width, int height);

    // Desktop has no motor: a log line stands in unless a backend installs one.
    static void Vibrate();
    static void SetVibrator(std::function<void()> vibrate);

    // The runner ends the run at the end of the frame in which quitting was asked for.
    static void Quit();
    static bool quitRequested();
    // Start-up data the game cannot run without failed to load: the run's exit status is a
    // failure however it ends.
    static void SetStartFailed(bool failed = true);
    static bool startFailed();

    // The device sends the application to the background (a phone's home key, a minimised or hidden
    // window) and brings it back. Each change is told at once to the listeners, oldest first; a
    // repeat of the current state tells nobody. Listeners go with a world reset.
    static void SetInBackground(bool background);
    static bool inBackground();
    static void AddPauseListener(std::function<void(bool paused)> listener);

    // The calendar clock the game reads: the system's, moved on by time a headless run only
    // pretends to spend away (AdvanceClock).
    static std::time_t Now();
    static void AdvanceClock(double seconds);
    static double clockAdvance();  // seconds moved on so far

    // The persistent data folder, created on first use: the override if set, else
    // $XDG_DATA_HOME/purrade, else ~/.local/share/purrade.
    static const std::string& dataPath();
    static void SetDataPath(std::string folder);  // "" returns to the default
    static std::string DefaultDataPath(const std::function<const char*(const char*)>& getenv);
};

}  // namespace engine
