/*
 * Turns a JSON list of events into single-frame actions and plays them into Input and Platform.
 * Parsing checks the events, breaks swipes, taps and key strokes into separate steps and sorts the
 * steps by frame. Apply then moves a cursor along that list and carries out what is due. Taps get
 * their position only at that point, from resolvers that must be installed beforehand and are
 * shared by all scripts. The cursor never goes back, so a script object plays once and its frames
 * should be applied in rising order.
 */
#include "engine/backend/headless/ScriptedInput.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/platform/Input.h"
#include "engine/platform/JsonText.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

namespace engine {

namespace {

using Json = nlohmann::json;

constexpr double kLongestAway = 365.0 * 24 * 3600;

// The resolver is wiring, not run state: it survives resets like frame hooks do.
ScriptedInput::TapResolver& Resolver() {
    // A function's static is created on first use, so a resolver can be installed even while other
    // files' globals are still being set up.
    static ScriptedInput::TapResolver r;
    return r;
}

ScriptedInput::ButtonResolver& Buttons() {
    static ScriptedInput::ButtonResolver r;
    return r;
}

struct Position {
    int line = 1, column = 1;
};

Position PositionOf(const std::string& text, size_t offset) {
    Position p;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++p.line;
            p.column = 1;
        } else {
            ++p.column;
        }
    }
    return p;
}

// Byte offsets at which the elements of the top-level list start. The DOM keeps no positions,
// so the (already valid) text is scanned once.
std::vector<size_t> ElementOffsets(const std::string& text) {
    std::vector<size_t> out;
    int depth = 0;
    // expectValue is set after the opening bracket and after each comma of the outer list, and
    // cleared once the element's first byte is noted. For "[1, [2]]" the result is 1 and 4; the 2
    // lies at depth 2 and is passed over.
    bool inString = false, expectValue = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // The character behind a backslash is skipped, so an escaped quote doesn't end the
            // string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
        // Tested before the bracket below changes the depth, so an object is noted at its opening
        // brace. The ']' test keeps an empty list from yielding an element.
        if (depth == 1 && expectValue && c != ']') {
            out.push_back(i);
            expectValue = false;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth == 1) expectValue = true;
        } else if (c == ']' || c == '}') {
            --depth;
        } else if (c == ',' && depth == 1) {
            expectValue = true;
        }
    }
    return out;
}

std::optional<Vector2> ReadPoint(const Json& j) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return std::nullopt;
    // Screen pixels; past a float's range the conversion would be undefined.
    const double x = j[0].get<double>(), y = j[1].get<double>();
    // Far below a float's range, so the casts below are defined. The limit itself is still
    // accepted.
    constexpr double kLimit = 1e7;
    if (std::fabs(x) > kLimit || std::fabs(y) > kLimit) return std::nullopt;
    return Vector2{static_cast<float>(x), static_cast<float>(y)};
}

// Steps a script may expand to: over four hours of frames with a swipe in every one.
constexpr size_t kMaxSteps = 1'000'000;

// Takes integers only, so 3.0 is refused. The upper bound leaves room for the sums made later: a
// start frame plus the longest swipe and its release still fits an int.
bool IsWholeAtLeast(const Json& j, long long min) {
    return j.is_number_integer() && j.get<long long>() >= min && j.get<long long>() <= INT_MAX / 2;
}

}  // namespace

void ScriptedInput::SetTapResolver(TapResolver resolver) {
    // An empty resolver is accepted here; Apply tests for it and logs an error when a tap comes
    // due.
    Resolver() = std::move(resolver);
}

void ScriptedInput::SetButtonResolver(ButtonResolver resolver) {
    Buttons() = std::move(resolver);
}

std::optional<ScriptedInput> ScriptedInput::Load(const std::string& path) {
    // Binary mode keeps line ends as they are in the file, so the byte offsets behind error
    // positions match it.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Can't read script " + path);
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path);
}

std::optional<ScriptedInput> ScriptedInput::Parse(const std::string& text, const std::string& source) {
    // Logs the one error line and returns null, so each check below can return its result
    // directly. The script built so far is dropped with it.
    auto fail = [&](size_t offset, const std::string& message) -> std::optional<ScriptedInput> {
        Position p = PositionOf(text, offset);
        Log::Error("Bad script " + source + ":" + std::to_string(p.line) + ":" + std::to_string(p.column) +
                   ": " + message);
        return std::nullopt;
    };

    Json root;
    JsonTextError parseError;
    if (!ParseJsonText(text, root, &parseError)) {
        // The parser counts the byte it stopped at from 1.
        return fail(parseError.byte > 0 ? parseError.byte - 1 : 0, "not valid JSON");
    }
    if (!root.is_array()) return fail(0, "a script is a list of events");

    ScriptedInput script;
    // Runs parallel to root: the i-th offset is where the i-th element starts, which gives the
    // errors below their line and column.
    const std::vector<size_t> offsets = ElementOffsets(text);
    // kList repeats these names for the error messages, so the two change together. A new kind
    // also needs its own branch below, since the last one treats whatever is left as back or quit.
    static const char* const kKinds[] = {"press", "move", "release",    "swipe", "tap",     "tapButton",
                                         "back",  "quit", "background", "key",   "keyDown", "keyUp"};
    static const char* const kList =
        "press, move, release, swipe, tap, tapButton, back, quit, background, key, keyDown, keyUp";

    for (size_t i = 0; i < root.size(); ++i) {
        const Json& e = root[i];
        const size_t at = i < offsets.size() ? offsets[i] : 0;
        if (!e.is_object()) return fail(at, "an event must be an object");
        if (e.contains("seed")) {
            // The seed a recorded run had; the replay uses it unless --seed says otherwise.
            if (e.size() != 1 || !e["seed"].is_number_unsigned() ||
                e["seed"].get<unsigned long long>() > UINT32_MAX)
                return fail(at, "seed stands alone, a whole number from 0 to 4294967295");
            // If a script holds several seeds, the last one counts.
            script.seed_ = static_cast<std::uint32_t>(e["seed"].get<unsigned long long>());
            continue;
        }

        std::string kind;
        // Looks for the one key besides "frame" that says what the event does. An event with both
        // "press" and "back" is refused, so the two have to be written as separate events of the
        // same frame.
        for (auto& [key, value] : e.items()) {
            if (key == "frame") continue;
            if (std::find(std::begin(kKinds), std::end(kKinds), key) == std::end(kKinds))
                return fail(at, "unknown key '" + key + "'");
            if (!kind.empty()) return fail(at, std::string("an event has one of ") + kList);
            kind = key;
        }
        if (kind.empty()) return fail(at, std::string("an event needs one of ") + kList);
        if (!e.contains("frame") || !IsWholeAtLeast(e["frame"], 1))
            return fail(at, "frame must be a whole number of 1 or more");
        const int frame = e["frame"].get<int>();
        const Json& v = e[kind];

        if (kind == "press" || kind == "move" || kind == "release") {
            auto p = ReadPoint(v);
            if (!p) return fail(at, kind + " needs a point [x, y]");
            Kind k = kind == "press" ? Kind::Press : kind == "move" ? Kind::Move : Kind::Release;
            // The -1 means that the action belongs to no tap and has no slot in taps_.
            script.actions_.push_back({frame, k, *p, "", -1});
        } else if (kind == "swipe") {
            if (!v.is_object()) return fail(at, "swipe needs {\"from\", \"to\", \"frames\"}");
            for (auto& [key, value] : v.items())
                if (key != "from" && key != "to" && key != "frames")
                    return fail(at, "unknown swipe key '" + key + "'");
            // A missing point and a malformed one both come out null and share one message.
            auto from = v.contains("from") ? ReadPoint(v["from"]) : std::nullopt;
            auto to = v.contains("to") ? ReadPoint(v["to"]) : std::nullopt;
            if (!from || !to) return fail(at, "swipe needs points from and to");
            // A swipe expands into one step per frame, so its length is kept to a minute.
            if (!v.contains("frames") || !IsWholeAtLeast(v["frames"], 1) ||
                v["frames"].get<long long>() > 3600)
                return fail(at, "swipe frames must be a whole number from 1 to 3600");
            const int k = v["frames"].get<int>();
            // Swipes expand, so a short file could ask for gigabytes of steps.
            if (script.actions_.size() + static_cast<size_t>(k) > kMaxSteps)
                return fail(at,
                            "the script's swipes come to more than " + std::to_string(kMaxSteps) + " steps");
            // With frame 10, 4 frames, from [0, 0] to [100, 0], this gives a press on 10, moves to
            // x = 25, 50, 75 and 100 on 11 to 14, and a release on 15. The last step has the
            // factor 4/4, so the pointer reaches the target before it goes up.
            script.actions_.push_back({frame, Kind::Press, *from, "", -1});
            for (int step = 1; step <= k; ++step)
                script.actions_.push_back({frame + step, Kind::Move,
                                           Vector2::LerpUnclamped(*from, *to, float(step) / float(k)), "",
                                           -1});
            script.actions_.push_back({frame + k + 1, Kind::Release, *to, "", -1});
        } else if (kind == "tap") {
            if (!v.is_string() || v.get<std::string>().empty()) return fail(at, "tap needs an object name");
            // Press and release share one slot in taps_. The press stores its position there, and
            // the release goes up at the same place even if the object has moved by then.
            const int tap = static_cast<int>(script.taps_.size());
            script.taps_.emplace_back();
            script.actions_.push_back({frame, Kind::TapPress, {}, v.get<std::string>(), tap});
            script.actions_.push_back({frame + 1, Kind::TapRelease, {}, v.get<std::string>(), tap});
        } else if (kind == "tapButton") {
            if (!IsWholeAtLeast(v, 0)) return fail(at, "tapButton needs a whole number of 0 or more");
            const int tap = static_cast<int>(script.taps_.size());
            script.taps_.emplace_back();
            Action press{frame, Kind::TapPress, {}, "", tap};
            // A button index of 0 or more is what makes Apply ask the button resolver instead of
            // looking up a name.
            press.button = v.get<int>();
            script.actions_.push_back(press);
            press.frame = frame + 1;
            press.kind = Kind::TapRelease;
            script.actions_.push_back(press);
        } else if (kind == "key" || kind == "keyDown" || kind == "keyUp") {
            auto key = v.is_string() ? Input::KeyFromName(v.get<std::string>()) : std::nullopt;
            // The back key is no Input::Key here, so it is matched by its name and carried as -1.
            const bool back = v.is_string() && v.get<std::string>() == "back";
            if (!key && !back)
                return fail(
                    at, kind + " needs a key: up, down, left, right, start, submit, next, previous or back");
            Action a{frame, Kind::KeyPress, {}, "", -1};
            a.key = back ? -1 : static_cast<int>(*key);
            if (kind != "keyUp") script.actions_.push_back(a);
            a.kind = Kind::KeyRelease;
            // A full stroke lets go one frame after the press, while keyUp releases in its own
            // frame. With frame 7, "key" gives a press on 7 and a release on 8, and "keyUp" a
            // release on 7 alone.
            if (kind == "key") a.frame = frame + 1;
            if (kind != "keyDown") script.actions_.push_back(a);
        } else if (kind == "background") {
            if (!v.is_number() || !(v.get<double>() >= 0 && v.get<double>() <= kLongestAway))
                return fail(at, "background needs the seconds away, from 0 to a year");
            script.actions_.push_back({frame, Kind::Background, {}, "", -1, v.get<double>()});
        } else {
            // False is valid and adds no action, though the event's frame is still checked.
            if (!v.is_boolean()) return fail(at, kind + " must be true or false");
            if (v.get<bool>())
                script.actions_.push_back({frame, kind == "back" ? Kind::Back : Kind::Quit, {}, "", -1});
        }
    }
    // Swipes, taps and strokes add steps for later frames, so the list is out of order here: a
    // press on frame 12 written after a swipe from 10 to 15 belongs in its middle. The sort has to
    // be stable to keep file order within a frame, and Apply relies on the frames rising.
    std::stable_sort(script.actions_.begin(), script.actions_.end(),
                     [](const Action& a, const Action& b) { return a.frame < b.frame; });
    return script;
}

void ScriptedInput::Apply(int frame) {
    // Takes everything up to the frame, not just what matches it, so actions of a frame that was
    // skipped are caught up in order. A second call with the same frame finds nothing left to do.
    for (; next_ < actions_.size() && actions_[next_].frame <= frame; ++next_) {
        const Action& a = actions_[next_];
        switch (a.kind) {
            case Kind::Press:
                Input::SetPointer(true, a.position);
                break;
            case Kind::Move:
                Input::MovePointer(a.position);
                break;
            case Kind::Release:
                Input::SetPointer(false, a.position);
                break;
            case Kind::TapPress: {
                if (a.button >= 0) {
                    // Whatever the screen offers at the time; none reachable is a tap not made.
                    taps_[a.tap] = Buttons() ? Buttons()(a.button) : std::nullopt;
                    // A missing resolver is an error in the set-up and is logged; an empty answer
                    // from an installed one passes without a message.
                    if (!Buttons()) Log::Error("Scripted tapButton: no button resolver installed");
                    if (taps_[a.tap]) Input::SetPointer(true, *taps_[a.tap]);
                    break;
                }
                // Resolved when due: the object may only exist once the scene has run a while.
                std::optional<Vector2> at = Resolver() ? Resolver()(a.name) : std::nullopt;
                if (!Resolver())
                    Log::Error("Scripted tap on " + a.name + ": no tap resolver installed");
                else if (!at)
                    Log::Error("Scripted tap on " + a.name + ": no such object");
                // Stored even when empty, which tells the release that this tap never went down.
                taps_[a.tap] = at;
                if (at) Input::SetPointer(true, *at);
                break;
            }
            case Kind::TapRelease:
                // Without a press there is no release either, so a failed tap leaves the pointer
                // alone.
                if (taps_[a.tap]) Input::SetPointer(false, *taps_[a.tap]);
                break;
            case Kind::Back:
                Input::PressBack();
                break;
            case Kind::KeyPress:
            case Kind::KeyRelease:
                // Both key kinds share this branch, and the kind itself supplies the down or up
                // state. The test for -1 has to come before the cast, since the back key has no
                // Input::Key value.
                if (a.key < 0)
                    Input::SetBack(a.kind == Kind::KeyPress);
                else
                    Input::SetKey(static_cast<Input::Key>(a.key), a.kind == Kind::KeyPress);
                break;
            case Kind::Quit:
                // The loop goes on after this, so later actions of the same frame are still
                // applied.
                Platform::Quit();
                break;
            case Kind::Background:
                // The clock moves between leaving and coming back, so code that compares its
                // calendar time at both moments finds the scripted seconds gone by. All three
                // calls happen within one Apply, and no frame runs in the background.
                Platform::SetInBackground(true);
                Platform::AdvanceClock(a.seconds);
                Platform::SetInBackground(false);
                break;
        }
    }
}

}  // namespace engine
