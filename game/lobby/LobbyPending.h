#pragma once
namespace engine {
class GameObject;
}

// Where the lobby reaches the parts of the house that arrive later: the furniture, the shops and
// the remaining windows. Each is one small place so it can be wired in one spot; until then each
// does nothing, or the fallback written next to it.
struct LobbyPending {
    // Furniture on the map and its menus.
    struct Furniture {
        static void SetFntUiMode(bool /*isOn*/) {}
        // A tap on the map that hit obj: true when obj is a furniture and was answered (selected
        // in the furniture mode, its tap reaction otherwise).
        static bool Tap(engine::GameObject& /*obj*/, bool /*uiMode*/) { return false; }
        static void OffPreview() {}
        static void ShowFurniture(int /*furnitureID*/) {}
        static void NewFntBtn(int /*id*/) {}
        static void SellFnt(int /*instID*/) {}
        static void UpgradeFntBtn(int /*instID*/) {}
        static void UpdateBtnFntInfos() {}
    };

    // The cat, stage, comic, option and inventory windows.
    struct Windows {
        static void Open(const char* /*windowName*/) {}
        static void Close(const char* /*windowName*/) {}
    };
};
