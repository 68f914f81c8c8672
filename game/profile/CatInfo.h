#pragma once

// A cat the player has in the lobby.
class CatInfo {
public:
    int id = 0;  // DataCat row
    int heartAmount = 0;
    int eatingPoint = 0;

    CatInfo() = default;
    CatInfo(int id, int heartAmount) : id(id), heartAmount(heartAmount) {}

    void EatFood(int eatingValue, int heartValue);
    bool IsHungry() const { return eatingPoint <= 100; }

    bool operator==(const CatInfo&) const = default;
};
