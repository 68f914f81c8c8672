#pragma once

// The lobby's lines in the run report.
class LobbyLaunch {
public:
    // Adds the lobby's state, the camera position and the notices shown to the run report (once
    // per run).
    static void RegisterReport();
    static const char* StateName(int state);
};
