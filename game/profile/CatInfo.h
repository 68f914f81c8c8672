#pragma once

// A cat the player has in the lobby. A plain record with no game includes, so every floor may
// use it (the repository's lobby layout holds the profile's cats).
class CatInfo {
public:
    int id = 0;  // DataCat row
    int heartAmount = 0;
    int eatingPoint = 0;

    CatInfo() = default;
    CatInfo(int id, int heartAmount) : id(id), heartAmount(heartAmount) {}

    void EatFood(int eatingValue, int heartValue) {
        heartAmount += heartValue;
        eatingPoint += eatingValue;
    }
    bool IsHungry() const { return eatingPoint <= 100; }

    bool operator==(const CatInfo&) const = default;
};
