#pragma once
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/Tweener/TweenUIPosition.h"
#include "game/lobby_ui/MovingScrollView.h"
#include "game/profile/CatInfo.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class BtnCat;

// The cat window: one button per cat, in which the player picks the cats that follow the head
// cat into the next stage (the line-up, numbered in the order they were picked, at most the
// profile's catLineAmount). The line-up is stored in the profile when the window closes.
class WinCat : public MovingScrollView {
public:
    engine::Ref<engine::GameObject> BG;
    int maxLineCount = 0;
    engine::Ref<engine::Text> textMaxLineCount;
    engine::Ref<engine::Text> textCurLineCount;
    std::vector<engine::Ref<BtnCat>> btns;
    int uiLevel = 0;
    engine::Ref<Tweener::TweenUIPosition> twCatLineCount;
    std::vector<int> catLineIDlst;

    void Init(int uiLevel, std::function<void()> close);
    void AddBtn(const CatInfo& info);
    int GetInListBtn() const;
    void OpenCatBtn(int id);
    BtnCat* GetBtnCats(int id) const;
    void ActiveCatBtn(int id);
    void NewActiveCatBtn(int id);
    std::vector<int> GetCatIDLst() const;
    void OpenWindow() override;
    void CloseWindow() override;
    void EditLinelst();
    void OrganizeList();
    bool IsCatListFull() const;
    void AddCatLine(int id);
    void RemoveCatLine(int id);
    bool isCatLineListFull();
    // Every owned cat's button made usable, the cats won since the window last showed them
    // marked new; the other cats the player has met shown as known.
    void ShowOwnedCats();

    static void Describe(engine::TypeBuilder<WinCat>& t);

private:
    void ShowLineCount();
    void ShowFirstCat();
    using MovingScrollView::Init;
};
