/*
 * Declares a menu that keeps two states, folded and out, which other code reads through isFold and
 * isOut. The lobby's UI manager gives it its actions through Init, then sets the UI level with
 * SetUILevel or adds a newly reached level with OpenUILevel. The same manager slides it away with
 * UImodeOn when a furniture window opens.
 */
#pragma once
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/Tweener/TweenUIPosition.h"
#include "game/Tweener/TweenUIRotation.h"
#include "game/Tweener/TweenUIScale.h"

namespace engine {
class Button;
class Image;
}  // namespace engine
class iButton;
class iMainButton;

// The folding main menu: the fold button fans out the buttons unlocked at the player's UI level,
// and the whole menu slides out while a furniture window is open.
class BtnMenuMain : public engine::Behaviour {
public:
    engine::Ref<engine::Button> btn;
    engine::Ref<Tweener::TweenUIRotation> twUIRotation;
    engine::Ref<engine::Image> newMark;
    engine::Ref<engine::Button> btnUIOff;
    engine::Ref<Tweener::TweenUIScale> twScale;
    engine::Ref<Tweener::TweenUIPosition> twPosSelf;
    std::vector<engine::Ref<Tweener::TweenUIPosition>> twPos;
    std::vector<engine::Ref<Tweener::TweenUIScale>> twScl;
    std::vector<engine::Ref<iMainButton>> mainButtons;
    std::vector<engine::Ref<iMainButton>> ibuttons;

    bool isFold() const { return _isFold; }
    bool isOut() const { return _isOut; }
    // World point of the fold button.
    engine::Vector2 btnPos() const;

    // All seven actions have the same type, so the compiler can't catch a swapped pair; callers
    // must keep exactly this order.
    void Init(std::function<void()> unfold, std::function<void()> fntInven, std::function<void()> itemInven,
              std::function<void()> catStatus, std::function<void()> switchMode,
              std::function<void()> openCut, std::function<void()> openOption);
    void SetUILevel(int uiLevel);
    void OpenUILevel(int level, bool isNew);
    void AddTweens(iButton* button, bool isNew);
    void SetNewMarkFoldingBtn(bool isOn);
    void NewFntBtn();
    void NewCatBtn();
    void GetInBtn();
    void GetOutBtn();
    void UImodeOn();
    void UImodeOff();
    void FoldingAndUnfolding();
    void Folding();
    void Unfolding();

    static void Describe(engine::TypeBuilder<BtnMenuMain>& t);

private:
    template <class T>
    iMainButton* FirstOf() const;
    void Unlock(iMainButton* button, bool isNew);

    // Starts folded. LobbyUIManager::FoldMainMenu reads this before the toggle, so true there
    // means that the menu is about to open.
    bool _isFold = true;
    bool _isOut = false;
};
