#pragma once
#include "engine/core/Ref.h"
#include "game/GameData/StaticData.h"
#include "game/foundation/MonoSingleton.h"

// The cat jelly refill countdown. It runs in every scene once it exists, stands still while the
// cat jelly is full, and pays one cat jelly per period.
class GameTimer : public MonoSingleton<GameTimer> {
public:
    // What the lobby shows of the refill. The lobby manager implements it; until a lobby manager
    // exists the timer pays the profile directly.
    class Lobby {
    public:
        virtual ~Lobby();
        virtual void ShowCatJellyTime() = 0;  // cat jelly full: the panel shows "MAX"
        virtual void ShowCatJellyTime(float secondsLeft) = 0;
        // Earns one cat jelly, stores the clock and refreshes the currency panels.
        virtual void AddCatJelly() = 0;
    };

    // The profile's side of the refill. The profile module builds on this one and binds itself
    // at start-up, so the timer does not link against it.
    struct Account {
        bool (*isMaxCatJelly)() = nullptr;
        void (*earnCatJelly)() = nullptr;  // one cat jelly, saved
        void (*saveTime)() = nullptr;
    };
    static void BindAccount(const Account& account);

    // Sets the period again and keeps the timer across scene changes.
    void Init() override;
    // The count carried over from the time the game was away.
    void SetBaseTime(float baseTime);

    float curTime = 0;
    // Holds the full period from creation, so a remainder restored before the first Init counts
    // against it.
    float targetTime = StaticData::SecondCatJellyAdd;

protected:
    void Update() override;

private:
    Lobby* FindLobby();

    engine::Ref<engine::Component> lobbyOwner_;
    Lobby* lobby_ = nullptr;
};
