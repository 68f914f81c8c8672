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
    // Adds the stage's state, cause of game over, score, targets met and tics to the run report
    // (once per run).
    static void RegisterReport();
    // The failure window's messages in the order shown, each its kind's name and its text, as
    // "failMessages" in the run report; a later window's replace an earlier one's.
    static void ReportFailMessages(const std::vector<std::pair<std::string, std::string>>& messages);
};
