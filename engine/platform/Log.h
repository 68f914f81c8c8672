#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The game's log: plain lines and error lines, nothing more. Lines are echoed to stdout/stderr
// (unless echo is off) and can be captured by tests.
class Log {
public:
    struct Line {
        bool error = false;
        std::string text;
        bool operator==(const Line&) const = default;
    };

    static void Info(std::string_view text);
    static void Error(std::string_view text);

    static void SetEcho(bool echo);
    // Whether plain lines are echoed too (errors always are, while echo is on).
    static void SetEchoInfo(bool echo);
    // Also appends every line to this file ("" stops); false when it cannot be opened.
    static bool SetFile(const std::string& path);
    static int errorCount();  // error lines since start-up (or the last ResetCounters)
    static void ResetCounters();

    // Collects every line written while it lives; captures nest.
    class Capture {
    public:
        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;

        const std::vector<Line>& lines() const { return lines_; }
        std::vector<std::string> errors() const;
        std::vector<std::string> infos() const;
        bool Contains(std::string_view text) const;  // any line containing text
        void Clear() { lines_.clear(); }

    private:
        friend class Log;
        std::vector<Line> lines_;
        Capture* outer_ = nullptr;
    };

private:
    static void Write(bool error, std::string_view text);
};

}  // namespace engine
