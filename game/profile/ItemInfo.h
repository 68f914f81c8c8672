#pragma once

// Items of one kind the player owns.
class ItemInfo {
public:
    int id = 0;  // DataItem row
    int count = 0;

    ItemInfo() = default;
    ItemInfo(int id, int count) : id(id), count(count) {}

    bool operator==(const ItemInfo&) const = default;
};
