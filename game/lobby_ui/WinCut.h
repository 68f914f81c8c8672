#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/lobby_ui/MovingScrollView.h"

class BtnCut;

// The lobby's comic list: one button per comic, the first two readable from the start and the
// others once a reward has won them.
class WinCut : public MovingScrollView {
public:
    static constexpr int kComicCount = 9;
    static constexpr int kOpenFromStart = 2;

    std::vector<engine::Ref<BtnCut>> btns;

    void Init() override;
    void OpenWindow() override;
    void AddBtn(int id);
    BtnCut* ButtonOf(int id) const;

    static void Describe(engine::TypeBuilder<WinCut>& t);

private:
    void OpenWonCovers();
};
