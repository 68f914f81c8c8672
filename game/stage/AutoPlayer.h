#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"
#include "game/foundation/Direction.h"

// The --autoplay bot: leaves the ready state with one press, taps through tutorial windows as a
// player would (next, then close, each once it has appeared), and before each tic steers the train (with the
// direction keys) toward the current target by the shortest safe path over the tiles, or else onto the safe
// step with the most room.
class AutoPlayer : public engine::Behaviour {
public:
    // Adds the bot to the running scene unless one is there already.
    static void Attach();

    // The direction for the next tic given goal tile centres, from the train and map as they stand.
    // A step is safe when it stays inside the limits, climbs or drops at most one level, is not the
    // reversal the train ignores, and does not reach a train tile before that tile's cat has left.
    // Among the safe steps with room for the train, the one nearest a goal wins; with no goal in
    // reach, the roomiest. Default when no step is safe.
    static Direction ChooseDirection(const std::vector<engine::Vector2>& goals);

    // Tile centres of the targets still to meet that are showing now (the catnip is left alone).
    static std::vector<engine::Vector2> CurrentGoals();

protected:
    void Update() override;

private:
    // Taps the tutorial button that is showing, down one frame and up the next; waits while none is.
    // False when the scene has no tutorial window.
    bool TapTutorialButton();

    int pressFrames_ = 0;  // frames the ready press has been held
    bool tutorialTapHeld_ = false;
    int heldKey_ = -1;  // the steering key pressed last frame
};
