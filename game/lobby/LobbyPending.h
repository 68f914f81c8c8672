#pragma once
#include <optional>

#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
}

// Where the lobby reaches the parts of the house that arrive later: the pop-up system, the cat
// line, the furniture, the shops and the remaining windows. Each is one small place so it can be
// wired in one spot; until then each does nothing, or the fallback written next to it.
struct LobbyPending {
    // Pop-ups and notices.
    struct PopUps {
        // Nothing can be open yet.
        static bool isPop() { return false; }
        static void CloseWindowPopUp() {}
        // Stands in for showing the next queued notice: the notice is taken out and its action
        // runs as if confirmed; once the queue is empty the queue's end action runs and is
        // cleared. Returns whether a notice was taken out.
        static bool PopUpQueuePop();
        // The quit question of the back key; with no window to ask it, nothing happens.
        static void OpenPopUpAndroidQuit() {}
        static void PopLack() {}
        static void PopCatWindow() {}
        static void PopHavingCatWindow() {}
        static void PopCatJellyFull() {}
    };

    // The numbered line of cats on their stones.
    struct CatLine {
        static void Init() {}
        static void RangeFieldCat() {}
        // No cat stands in the lobby yet, so no cat is new and none is an achievement box.
        static bool HasCats() { return false; }
        static void SetArchiveCanTap(int /*catNumber*/) {}
        static std::optional<engine::Vector3> GetCatPosByID(int /*catID*/) { return std::nullopt; }
        // A tap on the map that hit obj: true when obj is a lobby cat or box and was answered
        // (a box opens the archive cat window, an owned cat the leader-change question).
        static bool Tap(engine::GameObject& /*obj*/) { return false; }
    };

    // Furniture on the map and its menus.
    struct Furniture {
        static void SetFntUiMode(bool /*isOn*/) {}
        // A tap on the map that hit obj: true when obj is a furniture and was answered (selected
        // in the furniture mode, its tap reaction otherwise).
        static bool Tap(engine::GameObject& /*obj*/, bool /*uiMode*/) { return false; }
        static void OffPreview() {}
        static void ShowFurniture(int /*furnitureID*/) {}
        static void NewFntBtn(int /*id*/) {}
    };

    // The cat, stage, comic, option and inventory windows.
    struct Windows {
        static void Open(const char* /*windowName*/) {}
        static void Close(const char* /*windowName*/) {}
    };
};
