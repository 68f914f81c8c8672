#pragma once
#include <string>

// The one start-up of the managers that outlive scenes, shared by the logo scene and by a run
// started straight in another scene, so that both have the same managers in the same order.
class StartUp {
public:
    // Looks up and sets up, in this order, the display events, the repository, the profile, the
    // audio, the adverts and the second advert manager (its base set-up only). False when the
    // tables could not be loaded (the repository has said which): the rest needs them, so it is
    // not started.
    static bool InitManagers();

    // For a run whose first scene is `scene`, called once that scene is loaded and before its first
    // frame. The logo sets the managers up itself; any other scene gets the same set-up here and,
    // when it shows cats, starts loading their templates as the title would have.
    static void BeforeFirstFrame(const std::string& scene);

    // The scenes that need the cat templates loaded before they can play.
    static bool NeedsCats(const std::string& scene);
};
