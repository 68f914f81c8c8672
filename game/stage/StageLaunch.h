#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The runner's hooks into a stage: the bot, the stage forced from the command line, and the
// stage's lines in the run report. The managers the stage needs are set up by the start-up.
class StageLaunch {
public:
    // Adds the bot to the scene with --autoplay.
    static void AttachAutoPlayer();
    // The stage --stage asks for, when given.
    static std::optional<int> ForcedStage();
    // The tutorial level at which the normal way through the game reaches a stage: 1 for the
    // second tutorial stage, 2 for a random stage, else 0. A forced stage raises a lower profile to
    // it, so that a random stage started on a new profile counts the random mode's boxes and its
    // clear is no lesson's.
    static int GameLevelReaching(int stage);
    // Adds the stage's state, cause of game over, score, targets met and tics to the run report
    // (once per run).
    static void RegisterReport();
    // The failure window's messages in the order shown, each its kind's name and its text, as
    // "failMessages" in the run report; a later window's replace an earlier one's.
    static void ReportFailMessages(const std::vector<std::pair<std::string, std::string>>& messages);
};
