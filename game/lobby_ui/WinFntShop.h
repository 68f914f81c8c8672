#pragma once
#include <vector>

#include "game/lobby_ui/FntWindow.h"
#include "game/profile/FurnitureInfo.h"

class BtnFntShop;

// The furniture shop: one button per furniture row in table order, the registered ones unlocked.
class WinFntShop : public FntWindow {
public:
    std::vector<engine::Ref<BtnFntShop>> btns;

    void Init(std::function<void()> close);
    void OpenProduct();
    void AddBtns(const FurnitureInfo& record);
    void ShowBtnFntShop(int id);
    void NewShowBtnFntShop(int id);
    BtnFntShop* ButtonOf(int id) const;

    static void Describe(engine::TypeBuilder<WinFntShop>& t);
};
