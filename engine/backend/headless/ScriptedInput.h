#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"

namespace engine {

// Timed input for headless runs, read from a JSON list of events. Frame numbers count the
// runner's frames from 1; an event for frame N is what Input shows during frame N:
//   {"frame": N, "press": [x, y]}     pointer goes down (while held: moves)
//   {"frame": N, "move": [x, y]}      pointer moves
//   {"frame": N, "release": [x, y]}   pointer goes up
//   {"frame": N, "swipe": {"from": [x, y], "to": [x, y], "frames": K}}
//        down at `from` on N, moves evenly to reach `to` on N + K, up on N + K + 1
//   {"frame": N, "tap": "Canvas/Panel/Button"}   down on the named object on N, up on N + 1
//        (an interface element's centre, or where the main camera shows a scene object)
//   {"frame": N, "tapButton": K}      the same on the middle of the K-th (counted modulo their number)
//        of the buttons a tap would reach on N, in reading order; nothing when none can be reached
//   {"frame": N, "back": true}        back key down on N, up on N + 1
//   {"frame": N, "key": "up"}         a key (up, down, left, right, start, submit, next,
//        previous, back) down on N, up on N + 1; "keyDown" and "keyUp" hold and let go of it
//   {"seed": S}                       the random seed of a recorded run (no frame)
//   {"frame": N, "quit": true}        the application is asked to quit; frame N is the last
//   {"frame": N, "background": S}     before frame N the application goes to the background,
//        S seconds pass on the calendar clock (0 to a year), and it comes back
// Positions are screen pixels. Events of one frame apply in file order.
class ScriptedInput {
public:
    // Finds the screen position of a named object for taps; the interface module installs it.
    using TapResolver = std::function<std::optional<Vector2>(const std::string& name)>;
    static void SetTapResolver(TapResolver resolver);
    // Finds the middle of the index-th reachable button for tapButton; the interface module installs it.
    using ButtonResolver = std::function<std::optional<Vector2>(int index)>;
    static void SetButtonResolver(ButtonResolver resolver);

    // Null after one error line naming the source and the line and column of the fault.
    static std::optional<ScriptedInput> Parse(const std::string& text, const std::string& source);
    static std::optional<ScriptedInput> Load(const std::string& path);

    // Feeds Input with everything due up to and including `frame`; call before stepping it.
    void Apply(int frame);
    bool finished() const { return next_ >= actions_.size(); }
    int lastFrame() const { return actions_.empty() ? 0 : actions_.back().frame; }
    std::optional<std::uint32_t> seed() const { return seed_; }

private:
    enum class Kind {
        Press,
        Move,
        Release,
        TapPress,
        TapRelease,
        Back,
        Quit,
        Background,
        KeyPress,
        KeyRelease
    };
    struct Action {
        int frame;
        Kind kind;
        Vector2 position;
        std::string name;    // taps
        int tap = -1;        // index into taps_
        double seconds = 0;  // time away
        int key = -1;        // Input::Key, or -1 for the back key
        int button = -1;     // tapButton's index, or -1 for a tap by name
    };

    std::vector<Action> actions_;               // by frame, file order within a frame
    std::vector<std::optional<Vector2>> taps_;  // where each tap went down, once resolved
    size_t next_ = 0;
    std::optional<std::uint32_t> seed_;
};

}  // namespace engine
