#pragma once

// What the furniture pop-ups ask of the lobby: the lobby manager implements it, and the pop-ups
// of its scene find it there.
class LobbyFntActions {
public:
    virtual ~LobbyFntActions() = default;
    virtual void SellInvenFnt(int instId) = 0;
    virtual void UpgradeInvenFnt(int instId) = 0;
    // The furniture goes into the inventory once it has been paid for.
    virtual void BuyInvenFnt(int id) = 0;
};
