#pragma once
#include <vector>

#include "game/lobby_ui/FntWindow.h"
#include "game/profile/FurnitureInfo.h"

class BtnFnt;

// The furniture inventory: one button per stored piece, also when several are the same kind.
class WinFntInven : public FntWindow {
public:
    std::vector<engine::Ref<BtnFnt>> btns;

    // True while the inventory holds buttons.
    bool isNoBtns() const;

    void Init(std::function<void()> close);
    void UpdateBtnFntInfos();
    void RemoveBtns(int instID);
    void AddBtns(const FurnitureInfo& record);
    void UpdateBtnFntInfo(int instID);
    BtnFnt* ButtonOf(int instID) const;

    static void Describe(engine::TypeBuilder<WinFntInven>& t);

private:
    void Prune();
};
