#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/profile/CatInfo.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// One cat of the cat window: its portrait, its heart gauge and whether it goes with the head cat
// into the next stage. A press adds an owned cat to the line-up or takes it out again.
class BtnCat : public engine::Behaviour {
public:
    enum class CatBtnState { Unknown = 0, Deactive = 1, Active = 2 };

    int heartAmount = 0;
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Button> inBtn;
    engine::Ref<engine::Image> gageCover;
    engine::Ref<engine::Image> gage;
    engine::Ref<engine::Image> gageDiff;
    engine::Ref<engine::Image> catIcon;
    engine::Ref<engine::Image> catDisable;
    engine::Ref<engine::Image> catCover;
    engine::Ref<engine::GameObject> checkMark;
    engine::Ref<engine::Text> lineNo;
    engine::Ref<engine::GameObject> newMark;
    std::function<void(int)> addListFunc;
    std::function<void(int)> removeLsitFunc;
    float reverseMaxCatHeart = 0.01f;

    int ID() const { return _ID; }
    bool isListIn() const { return _isListIn; }
    CatBtnState catBtnState() const { return _catBtnState; }

    void Init(const CatInfo& info, std::function<void(int)> addList, std::function<void(int)> removeList);
    void SetDeactivateBtn();
    void SetActivateBtn();
    void SetNewBtn();
    void AddList(bool isAdd);
    void AddHeartRate(int heartRate);
    void SetListNo(int no);
    void SetCheckMark(bool isCheck);
    void PushBtn();
    void OpenInfo();

    static void Describe(engine::TypeBuilder<BtnCat>& t);

private:
    int _ID = 0;
    bool _isListIn = false;
    CatBtnState _catBtnState = CatBtnState::Unknown;
};
