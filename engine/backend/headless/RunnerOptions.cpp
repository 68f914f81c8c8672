/*
 * Walks the arguments once from left to right and collects options, a help flag or an error. An
 * argument starting with two dashes is split at its first '=', then treated either as a switch or
 * as a flag with a value, which comes from behind the '=' or from the next argument. Values are
 * checked before they are stored, and the first fault ends the walk, so a result with an error can
 * still hold options from earlier arguments. A flag given twice keeps its last value.
 */
#include "engine/backend/headless/RunnerOptions.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <type_traits>

namespace engine {

namespace {

// Reads the whole text as a number of 0 or more. from_chars skips no spaces, takes no plus sign
// and reports a value that T can't hold, so 4294967296 fails for a 32-bit seed.
template <class T>
std::optional<T> ParseCount(const std::string& text) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12x" reads as 12 but stops at the x, so the end is compared as well.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // For an unsigned T from_chars already refuses the minus sign.
    if constexpr (std::is_signed_v<T>)
        if (value < 0) return std::nullopt;
    return value;
}

}  // namespace

RunnerOptions::Result RunnerOptions::Parse(const std::vector<std::string>& args) {
    Result r;
    LaunchOptions& o = r.options;
    // Sets the message and returns a copy of the result, so a check can leave Parse in one
    // statement.
    auto fail = [&r](std::string message) {
        r.error = std::move(message);
        return r;
    };

    for (size_t i = 0; i < args.size(); ++i) {
        std::string flag = args[i];
        std::optional<std::string> inlineValue;
        // Only the first '=' splits: "--data-dir=a=b" gives the value "a=b".
        if (auto eq = flag.find('='); flag.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = flag.substr(eq + 1);
            flag.resize(eq);
        }

        auto isSwitch = [&](const char* name) { return flag == name; };
        // A new flag with a value needs its name here and a branch below. Without the branch it
        // would end up in the last one and be stored as the stage.
        bool isValueFlag = false;
        for (const char* name : {"--scene", "--stage", "--frames", "--script", "--screenshot", "--data-dir",
                                 "--seed", "--lang", "--report", "--record"})
            if (flag == name) isValueFlag = true;

        if (!isValueFlag) {
            if (inlineValue) return fail(flag + " takes no value");
            if (isSwitch("--headless"))
                o.headless = true;
            else if (isSwitch("--autoplay"))
                o.autoplay = true;
            else if (isSwitch("--fullscreen"))
                o.fullscreen = true;
            else if (isSwitch("--verbose"))
                o.verbose = true;
            else if (isSwitch("--help") || isSwitch("-h"))
                r.help = true;
            else if (flag.rfind("-", 0) == 0)
                return fail("unknown flag " + flag);
            else
                return fail("unexpected argument '" + flag + "'");
            continue;
        }

        std::string value;
        if (inlineValue) {
            value = *inlineValue;
        } else {
            // A flag where a value should be means the value was left out.
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) return fail(flag + " needs a value");
            // Stepping i keeps the loop from reading the value as an argument of its own. A single
            // dash passes the test above, so "--frames -5" takes -5 as its value and ParseCount
            // refuses it.
            value = args[++i];
        }
        // Catches both "--scene=" and an empty next argument.
        if (value.empty()) return fail(flag + " needs a value");

        if (flag == "--scene") {
            o.scene = value;
        } else if (flag == "--script") {
            o.script = value;
        } else if (flag == "--screenshot") {
            o.screenshot = value;
        } else if (flag == "--data-dir") {
            o.dataDir = value;
        } else if (flag == "--report") {
            o.report = value;
        } else if (flag == "--record") {
            o.record = value;
        } else if (flag == "--lang") {
            if (value != "ko" && value != "en") return fail("--lang must be ko or en, got '" + value + "'");
            o.lang = value;
        } else if (flag == "--seed") {
            auto n = ParseCount<std::uint32_t>(value);
            if (!n) return fail("--seed needs a number from 0 to 4294967295, got '" + value + "'");
            o.seed = *n;
        } else {
            // Only --frames and --stage get this far, and both accept 0.
            auto n = ParseCount<int>(value);
            if (!n) return fail(flag + " needs a whole number of 0 or more, got '" + value + "'");
            (flag == "--frames" ? o.frames : o.stage) = *n;
        }
    }
    return r;
}

std::string RunnerOptions::Usage() {
    // Written by hand beside Parse, so a flag added there needs its line here.
    return "Usage: purrade [flags]\n"
           "  --headless          no window or sound, fixed 1/60 s frames\n"
           "  --scene NAME        start in that scene (default Logo)\n"
           "  --stage N           with --scene InGame: play stage N\n"
           "  --frames N          stop after N frames\n"
           "  --script FILE       scripted input (JSON list of timed events)\n"
           "  --autoplay          a bot steers the train\n"
           "  --screenshot FILE   PNG of the last frame\n"
           "  --fullscreen        full-screen window\n"
           "  --data-dir DIR      where saves and settings live\n"
           "  --seed N            seed of the random source, to replay a run\n"
           "  --lang ko|en        language instead of the system's\n"
           "  --report FILE       JSON summary at exit\n"
           "  --record FILE       write the run's input as a script that replays it\n"
           "  --verbose           with a window: print every log line, not only errors\n"
           "  --help              this text\n";
}

}  // namespace engine
