#pragma once
namespace engine {
class GameObject;
}

// Where the lobby reaches the parts of the house that arrive later: the furniture, the shops and
// the remaining windows. Each is one small place so it can be wired in one spot; until then each
// does nothing, or the fallback written next to it.
struct LobbyPending {
    // The cat, stage, comic, option and inventory windows.
    struct Windows {
        static void Open(const char* /*windowName*/) {}
        static void Close(const char* /*windowName*/) {}
    };
};
