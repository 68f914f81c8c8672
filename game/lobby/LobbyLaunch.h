#pragma once

// The runner's hooks into the lobby: the persistent managers for a run that starts straight in the
// lobby scene, and the lobby's lines in the run report.
class LobbyLaunch {
public:
    // Sets up the repository, profile and audio as the start-up scenes would, when that has not
    // happened yet (a run started with --scene Lobby). True when it did.
    static bool EnsureStartUp();
    // Adds the lobby's state, the camera position and the notices shown to the run report (once
    // per run).
    static void RegisterReport();
    static const char* StateName(int state);
};
