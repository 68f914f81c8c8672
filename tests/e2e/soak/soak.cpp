// The soak: many headless runs with random swipes, drags, presses, taps on the buttons on screen,
// focus keys, back presses and time away from a seeded source. Each run is its own runner process; a run
// fails on a crash, a hang, an error line the game is not known to write, a save file that does not
// parse or a currency below zero. One line per failing run names its stage, seed and reason, with
// the command that replays it.
//
//   soak --purrade PATH --stages DataStage.json --expected expected_errors.txt --work DIR
//        [--first K] [--runs N] [--seed BASE] [--timeout SECONDS] [--scene NAME] [--save FILE]
//        [--expect-scenes A,B,...]
//
// Run i (from K to K + N - 1) starts in the scene (InGame by default: stage i mod the stage count)
// with seed BASE + i, which seeds both the game and the run's own choices: its length (20 s to
// 2 min of frames), its gestures, the language, and the bot steering too in a quarter of the runs.
// The runs of one call share one data folder, wiped first (and given the save, if one is named),
// so saves also accumulate from run to run; the buttons the runs press change scenes as a player
// would. With --expect-scenes the call also fails if no run loaded one of the named scenes, so a
// soak meant to reach a scene cannot quietly stop reaching it.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

extern char** environ;

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr int kScreenW = 1080, kScreenH = 1920;

struct Options {
    std::string purrade, stages, expected, work;
    std::string scene = "InGame";  // the start scene; only InGame takes a stage
    std::string save;              // a save the data folder starts with
    std::vector<std::string> expectScenes;
    int first = 0, runs = 50;
    long long seed = 1;
    double timeout = 60;
};

struct Pattern {
    std::string text;
    std::regex re;
};

struct Outcome {
    bool started = false;
    std::string spawnError;
    bool signaled = false;
    bool timedOut = false;
    int code = 0;  // exit code, or signal number when signaled
    double seconds = 0;
};

std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// One regular expression a line, matched against the whole error line; '#' starts a comment line.
std::optional<std::vector<Pattern>> LoadExpected(const std::string& path) {
    auto text = ReadFile(path);
    if (!text) return std::nullopt;
    std::vector<Pattern> patterns;
    for (const std::string& line : Lines(*text)) {
        if (line.empty() || line[0] == '#') continue;
        try {
            patterns.push_back({line, std::regex(line)});
        } catch (const std::regex_error&) {
            std::fprintf(stderr, "soak: bad pattern in %s: %s\n", path.c_str(), line.c_str());
            return std::nullopt;
        }
    }
    return patterns;
}

// Every row of the stage table, in table order.
std::optional<std::vector<int>> LoadStages(const std::string& path) {
    auto text = ReadFile(path);
    if (!text) return std::nullopt;
    json table = json::parse(*text, nullptr, false);
    if (!table.is_object() || !table.contains("list") || !table["list"].is_array()) return std::nullopt;
    std::vector<int> ids;
    for (const json& row : table["list"])
        if (row.is_object() && row.contains("_ID") && row["_ID"].is_number_integer())
            ids.push_back(row["_ID"].get<int>());
    if (ids.empty()) return std::nullopt;
    return ids;
}

json Point(int x, int y) {
    return json::array({x, y});
}

// The input of one run: a sequence of gestures that never overlap, so every press is released
// before the next one starts. Swipes steer the train and scroll the house; presses anywhere land on
// whatever is there, and taps on the buttons the screen offers at the time (by their index in
// reading order) and focus keys make sure the open windows are worked, not only missed.
// Out of a stage there is no train to steer, so more of the gestures press buttons.
json MakeScript(std::mt19937& rng, int frames, bool steering) {
    const int swipes = steering ? 35 : 15, buttons = steering ? 55 : 60;
    auto uniform = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    json events = json::array();
    int frame = uniform(1, 40);
    while (frame < frames) {
        const int kind = uniform(0, 99);
        if (kind < swipes) {
            // A swipe, mostly along one axis as a player steers, sometimes at any angle.
            const int fx = uniform(100, kScreenW - 100), fy = uniform(200, kScreenH - 200);
            const int len = uniform(60, 600);
            int dx = 0, dy = 0;
            if (uniform(0, 4) == 0) {
                dx = uniform(-len, len);
                dy = uniform(-len, len);
            } else {
                const int dir = uniform(0, 3);
                const int wobble = uniform(-len / 4, len / 4);
                dx = dir == 0 ? len : dir == 1 ? -len : wobble;
                dy = dir == 2 ? len : dir == 3 ? -len : wobble;
            }
            const int tx = std::clamp(fx + dx, 0, kScreenW - 1), ty = std::clamp(fy + dy, 0, kScreenH - 1);
            const int k = uniform(1, 10);
            events.push_back({{"frame", frame},
                              {"swipe", {{"from", Point(fx, fy)}, {"to", Point(tx, ty)}, {"frames", k}}}});
            frame += k + 2;
        } else if (kind < buttons) {
            // A tap on one of the buttons a tap would reach now, whichever window is open.
            events.push_back({{"frame", frame}, {"tapButton", uniform(0, 999)}});
            frame += 2;
        } else if (kind < buttons + 5) {
            // Focus keys: move the focus a few steps, then press the focused button.
            static const char* const kKeys[] = {"next", "previous", "up", "down", "left", "right"};
            for (int n = uniform(1, 5); n > 0; --n) {
                events.push_back({{"frame", frame}, {"key", kKeys[uniform(0, 5)]}});
                frame += 2;
            }
            events.push_back({{"frame", frame}, {"key", "submit"}});
            frame += 2;
        } else if (kind < 80) {
            // A tap anywhere on the screen, held for a few frames.
            const int x = uniform(0, kScreenW - 1), y = uniform(0, kScreenH - 1);
            const int hold = uniform(1, 12);
            events.push_back({{"frame", frame}, {"press", Point(x, y)}});
            events.push_back({{"frame", frame + hold}, {"release", Point(x, y)}});
            frame += hold + 1;
        } else if (kind < 90) {
            // A long press that wanders before letting go.
            int x = uniform(0, kScreenW - 1), y = uniform(0, kScreenH - 1);
            events.push_back({{"frame", frame}, {"press", Point(x, y)}});
            for (int moves = uniform(1, 6); moves > 0; --moves) {
                frame += uniform(1, 20);
                x = std::clamp(x + uniform(-200, 200), 0, kScreenW - 1);
                y = std::clamp(y + uniform(-200, 200), 0, kScreenH - 1);
                events.push_back({{"frame", frame}, {"move", Point(x, y)}});
            }
            frame += uniform(1, 20);
            events.push_back({{"frame", frame}, {"release", Point(x, y)}});
            frame += 1;
        } else if (kind < 95) {
            // Impatient presses on one spot, one frame apart: a button pressed twice.
            const int x = uniform(0, kScreenW - 1), y = uniform(0, kScreenH - 1);
            for (int n = uniform(2, 6); n > 0; --n) {
                events.push_back({{"frame", frame}, {"press", Point(x, y)}});
                events.push_back({{"frame", frame + 1}, {"release", Point(x, y)}});
                frame += 2;
            }
        } else if (kind < 99) {
            events.push_back({{"frame", frame}, {"back", true}});
            frame += 2;
        } else {
            // The phone put away for a while, a window perhaps open: refills, daily resets and
            // new shop lists come due under it.
            static const int kAway[] = {30, 3600, 6 * 3600, 26 * 3600, 3 * 24 * 3600};
            events.push_back({{"frame", frame}, {"background", kAway[uniform(0, 4)]}});
            frame += 1;
        }
        // Gaps are mostly short, now and then long enough for a window to open or a stage to end.
        frame += uniform(0, 9) == 0 ? uniform(60, 600) : uniform(0, 60);
    }
    return events;
}

// Runs the program with stdout and stderr in files; kills it after `timeout` seconds.
Outcome Spawn(const std::vector<std::string>& args, const fs::path& out, const fs::path& err,
              double timeout) {
    Outcome o;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        o.spawnError = std::strerror(rc);
        return o;
    }
    o.started = true;

    int status = 0;
    for (;;) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        const double elapsed =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!o.timedOut && elapsed > timeout) {
            o.timedOut = true;
            kill(pid, SIGKILL);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    o.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (WIFSIGNALED(status)) {
        o.signaled = true;
        o.code = WTERMSIG(status);
    } else {
        o.code = WEXITSTATUS(status);
    }
    return o;
}

std::string Quote(const std::string& s) {
    if (s.find_first_of(" '\"\\$") == std::string::npos) return s;
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

std::string CommandLine(const std::vector<std::string>& args) {
    std::string line;
    for (const std::string& a : args) line += (line.empty() ? "" : " ") + Quote(a);
    return line;
}

bool IsSanitizerLine(const std::string& line) {
    return line.find("AddressSanitizer") != std::string::npos ||
           line.find("LeakSanitizer") != std::string::npos ||
           line.find("runtime error:") != std::string::npos ||
           line.find("UndefinedBehaviorSanitizer") != std::string::npos;
}

// The save file's faults, "" when it is sound: it parses as an object and no currency or item
// count is below zero.
std::string CheckSave(const fs::path& dataDir) {
    const fs::path save = dataDir / "Resources" / "GameData" / "UserData.json";
    auto text = ReadFile(save);
    if (!text) return "no save file at " + save.string();
    json user = json::parse(*text, nullptr, false);
    if (user.is_discarded()) return "save file does not parse: " + save.string();
    if (!user.is_object()) return "save file is not a JSON object: " + save.string();
    for (const char* key : {"catJelly", "catnip", "bell"}) {
        if (!user.contains(key) || !user[key].is_number_integer())
            return std::string("save file has no whole ") + key;
        if (user[key].get<long long>() < 0)
            return std::string("currency below 0: ") + key + " = " +
                   std::to_string(user[key].get<long long>());
    }
    if (user.contains("invenItemInfos") && user["invenItemInfos"].is_array()) {
        for (const json& item : user["invenItemInfos"])
            if (item.is_object() && item.contains("count") && item["count"].is_number() &&
                item["count"].get<double>() < 0)
                return "item count below 0: " + item.dump();
    }
    const fs::path prefs = dataDir / "prefs.json";
    if (fs::exists(prefs)) {
        auto p = ReadFile(prefs);
        if (!p || json::parse(*p, nullptr, false).is_discarded()) return "prefs.json does not parse";
    }
    // The game moves an unreadable save aside: one appearing means an earlier run wrote a bad file.
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(dataDir, ec))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
            return "a save was moved aside as unreadable: " + entry.path().string();
    return "";
}

bool ParseArgs(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (i + 1 >= argc) return false;
        const std::string value = argv[++i];
        try {
            if (flag == "--purrade")
                o.purrade = value;
            else if (flag == "--scene")
                o.scene = value;
            else if (flag == "--save")
                o.save = value;
            else if (flag == "--expect-scenes") {
                std::istringstream names(value);
                for (std::string n; std::getline(names, n, ',');)
                    if (!n.empty()) o.expectScenes.push_back(n);
            } else if (flag == "--stages")
                o.stages = value;
            else if (flag == "--expected")
                o.expected = value;
            else if (flag == "--work")
                o.work = value;
            else if (flag == "--first")
                o.first = std::stoi(value);
            else if (flag == "--runs")
                o.runs = std::stoi(value);
            else if (flag == "--seed")
                o.seed = std::stoll(value);
            else if (flag == "--timeout")
                o.timeout = std::stod(value);
            else
                return false;
        } catch (const std::exception&) {
            return false;
        }
    }
    return !o.purrade.empty() && !o.stages.empty() && !o.expected.empty() && !o.work.empty() && o.runs > 0 &&
           o.first >= 0 && o.timeout > 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!ParseArgs(argc, argv, opt)) {
        std::fprintf(
            stderr,
            "usage: soak --purrade PATH --stages DataStage.json --expected FILE --work DIR [--first K] "
            "[--runs N] [--seed BASE] [--timeout SECONDS] [--scene NAME] [--save FILE] "
            "[--expect-scenes A,B,...]\n");
        return 2;
    }
    auto stages = LoadStages(opt.stages);
    if (!stages) {
        std::fprintf(stderr, "soak: cannot read the stage ids from %s\n", opt.stages.c_str());
        return 2;
    }
    auto expected = LoadExpected(opt.expected);
    if (!expected) {
        std::fprintf(stderr, "soak: cannot read the expected error lines from %s\n", opt.expected.c_str());
        return 2;
    }

    const fs::path work = fs::absolute(opt.work);
    const fs::path data = work / "data";
    std::error_code ec;
    fs::remove_all(work, ec);
    fs::create_directories(data, ec);
    if (ec) {
        std::fprintf(stderr, "soak: cannot make %s\n", data.c_str());
        return 2;
    }
    if (!opt.save.empty()) {
        const fs::path saves = data / "Resources" / "GameData";
        fs::create_directories(saves, ec);
        fs::copy_file(opt.save, saves / "UserData.json", ec);
        if (ec) {
            std::fprintf(stderr, "soak: cannot copy the save %s\n", opt.save.c_str());
            return 2;
        }
    }

    int failed = 0;
    double slowest = 0, total = 0;
    std::map<std::string, int> outcomes;      // "stage state" -> runs
    std::map<std::string, int> expectedSeen;  // pattern -> lines
    std::map<std::string, int> scenesLoaded;  // scene -> runs that loaded it
    for (int i = opt.first; i < opt.first + opt.runs; ++i) {
        const int stage = (*stages)[i % stages->size()];
        const long long seed = opt.seed + i;
        std::mt19937 rng(static_cast<std::mt19937::result_type>(seed));
        const int frames = std::uniform_int_distribution<int>(1200, 7200)(rng);
        const bool autoplay = std::uniform_int_distribution<int>(0, 3)(rng) == 0;
        const char* lang = std::uniform_int_distribution<int>(0, 1)(rng) == 0 ? "ko" : "en";

        const fs::path dir = work / ("run-" + std::to_string(i));
        fs::create_directories(dir, ec);
        const fs::path script = dir / "script.json", report = dir / "report.json";
        const fs::path out = dir / "stdout.txt", err = dir / "stderr.txt", before = dir / "data-before";
        const bool stageRun = opt.scene == "InGame";
        WriteFile(script, MakeScript(rng, frames, stageRun).dump(1) + "\n");
        // The shared folder as this run found it, so a failing run can be replayed exactly.
        fs::copy(data, before, fs::copy_options::recursive, ec);

        std::vector<std::string> args = {opt.purrade, "--headless", "--scene", opt.scene};
        if (stageRun) args.insert(args.end(), {"--stage", std::to_string(stage)});
        args.insert(args.end(), {"--script", script.string(), "--seed", std::to_string(seed), "--frames",
                                 std::to_string(frames), "--data-dir", data.string(), "--report",
                                 report.string(), "--lang", lang});
        if (autoplay && stageRun) args.push_back("--autoplay");

        const Outcome run = Spawn(args, out, err, opt.timeout);
        total += run.seconds;
        slowest = std::max(slowest, run.seconds);

        std::vector<std::string> reasons;
        if (!run.started) reasons.push_back("cannot start " + opt.purrade + ": " + run.spawnError);
        if (run.timedOut)
            reasons.push_back("timed out after " + std::to_string(static_cast<int>(opt.timeout)) + " s");
        if (run.started && run.signaled && !run.timedOut)
            reasons.push_back("killed by signal " + std::to_string(run.code) + " (" + strsignal(run.code) +
                              ")");
        if (run.started && !run.signaled && run.code != 0)
            reasons.push_back("exit code " + std::to_string(run.code));

        const std::vector<std::string> errLines = Lines(ReadFile(err).value_or(""));
        std::vector<std::string> unexpected;
        std::string sanitizer;
        for (const std::string& line : errLines) {
            if (sanitizer.empty() && IsSanitizerLine(line)) sanitizer = line;
            const Pattern* match = nullptr;
            for (const Pattern& p : *expected)
                if (std::regex_match(line, p.re)) {
                    match = &p;
                    break;
                }
            if (match)
                ++expectedSeen[match->text];
            else
                unexpected.push_back(line);
        }
        if (!sanitizer.empty()) reasons.push_back("sanitizer: " + sanitizer);
        if (!unexpected.empty()) {
            std::string r = std::to_string(unexpected.size()) + " unexpected error line(s), first: \"" +
                            unexpected[0] + "\"";
            reasons.push_back(r);
        }

        std::string state = "?";
        if (run.started && !run.signaled && !run.timedOut) {
            auto text = ReadFile(report);
            json r = text ? json::parse(*text, nullptr, false) : json();
            if (!text) {
                reasons.push_back("no report");
            } else if (!r.is_object()) {
                reasons.push_back("report does not parse");
            } else {
                // Every error line the game wrote is on stderr and counted in the report.
                if (!r.contains("errors") || !r["errors"].is_number_integer())
                    reasons.push_back("report has no error count");
                else if (r["errors"].get<long long>() != static_cast<long long>(errLines.size()) &&
                         sanitizer.empty())
                    reasons.push_back("report counts " + std::to_string(r["errors"].get<long long>()) +
                                      " error(s), stderr has " + std::to_string(errLines.size()) +
                                      " line(s)");
                if (stageRun && r.contains("stage") && r["stage"] != stage)
                    reasons.push_back("report names stage " + r["stage"].dump());
                if (r.contains("state") && r["state"].is_string())
                    state = r["state"].get<std::string>();
                else if (r.contains("scene") && r["scene"].is_string())
                    state = "scene " + r["scene"].get<std::string>();
                if (r.contains("scenesLoaded") && r["scenesLoaded"].is_array()) {
                    std::vector<std::string> once;
                    for (const json& n : r["scenesLoaded"])
                        if (n.is_string() && std::find(once.begin(), once.end(), n) == once.end())
                            once.push_back(n.get<std::string>());
                    for (const std::string& n : once) ++scenesLoaded[n];
                }
            }
        }
        if (const std::string save = CheckSave(data); !save.empty()) reasons.push_back(save);

        ++outcomes[stageRun ? std::to_string(stage) + " " + state : state];
        if (reasons.empty()) {
            fs::remove_all(before, ec);
            continue;
        }
        ++failed;
        std::string all;
        for (const std::string& r : reasons) all += (all.empty() ? "" : "; ") + r;
        std::printf("soak FAIL run %d stage %d seed %lld: %s\n", i, stage, seed, all.c_str());
        for (size_t n = 0; n < unexpected.size() && n < 5; ++n)
            std::printf("    stderr: %s\n", unexpected[n].c_str());
        std::vector<std::string> replay = args;
        for (size_t n = 0; n + 1 < replay.size(); ++n)
            if (replay[n] == "--data-dir") replay[n + 1] = (dir / "replay-data").string();
        std::printf("    replay: rm -rf %s && cp -r %s %s && %s\n",
                    Quote((dir / "replay-data").string()).c_str(), Quote(before.string()).c_str(),
                    Quote((dir / "replay-data").string()).c_str(), CommandLine(replay).c_str());
        // Later runs start from what this one left, which may be the fault itself; go on regardless
        // so one bad run does not hide others.
    }

    std::printf("soak: runs %d to %d, %d passed, %d failed; %.1f s in the runner, slowest run %.2f s\n",
                opt.first, opt.first + opt.runs - 1, opt.runs - failed, failed, total, slowest);
    std::string line;
    for (const auto& [k, n] : outcomes) line += "  [" + k + "] " + std::to_string(n);
    std::printf("soak: outcomes:%s\n", line.c_str());
    for (const auto& [p, n] : expectedSeen) std::printf("soak: expected error line x%d: %s\n", n, p.c_str());
    line.clear();
    for (const auto& [k, n] : scenesLoaded) line += "  [" + k + "] " + std::to_string(n);
    std::printf("soak: runs loading each scene:%s\n", line.c_str());
    bool unreached = false;
    for (const std::string& name : opt.expectScenes)
        if (!scenesLoaded.count(name)) {
            std::printf("soak FAIL: no run loaded the scene %s\n", name.c_str());
            unreached = true;
        }
    return failed == 0 && !unreached ? 0 : 1;
}
