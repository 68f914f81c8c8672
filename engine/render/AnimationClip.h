#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/resources/FieldCodec.h"

namespace engine {

class Sprite;

// What a track drives on the object at its path. Colour and alpha go to that object's
// SpriteRenderer; sprite swaps and the active flag always step.
enum class AnimationProperty { Sprite, Position, Scale, Rotation, Color, Alpha, Active };

struct AnimationKey {
    float time = 0;
    float value[4] = {0, 0, 0, 0};  // x, y, z or r, g, b, a; alpha and active use value[0]
    Sprite* sprite = nullptr;
};

struct AnimationTrack {
    std::string path;  // from the animator's object: "" for itself, "Body/Face"
    AnimationProperty property = AnimationProperty::Position;
    bool step = false;  // hold each key until the next instead of interpolating
    // Components the track writes (bit 0 = x or r ...); the others keep their current value, so a
    // rotation authored as one angle turns about z only.
    uint8_t mask = 0;
    std::vector<AnimationKey> keys;  // in time order

    // The key values at a time: interpolated linearly (or held), the end keys held outside.
    void Sample(float time, float out[4]) const;
    Sprite* SampleSprite(float time) const;
};

// A call to a method a component registered under this name (see AnimationEventReceiver).
struct AnimationEvent {
    float time = 0;
    std::string function;
};

// One animation: tracks on child paths and events, over a length in seconds.
//
// Authored as
//   { "length": 0.5, "loop": true,
//     "tracks": [ { "path": "Body", "property": "sprite", "keys": [[0, "Cats/a#walk1"], [0.25,
//     "Cats/a#walk2"]] },
//                 { "property": "position", "interpolation": "step", "keys": [[0, [0, 0]], [0.25, [0, 0.1]]]
//                 }, { "path": "Body", "property": "color", "keys": [[0, "#ffffff"], [0.5, [1, 0, 0, 0.5]]] }
//                 ],
//     "events": [ { "time": 0.5, "function": "JumpEnd" } ] }
// Properties: sprite (path or null), position and scale ([x, y] or [x, y, z]; scale also one number
// for all three), rotation (degrees about z, or [x, y, z]), color, alpha (number), active (bool).
// "length" defaults to the last key or event time.
class AnimationClip {
public:
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  // in time order

    bool Read(const Json& j, ReadContext& ctx);
};

}  // namespace engine
