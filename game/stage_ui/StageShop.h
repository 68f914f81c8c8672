#pragma once

// The currency shop as the stage interface sees it. The window sits on a higher floor and
// implements this, so the stage finds it in its own scene without naming it.
class StageShop {
public:
    virtual ~StageShop() = default;
    virtual void Init() = 0;
    // tab: 0 cat jelly, 1 catnip, 2 bells (the order of the window's tabs).
    virtual void OpenWindow(int tab) = 0;
    virtual bool isOpen() const = 0;
};
