/*
 * Finds the pop-up windows, opens them on request and works through a queue of pop-ups one at a
 * time. Init must run first, since a window that has not been found is simply not opened. The
 * queue lives in GameData, not here: PopUpEnqueuePop only adds to it, and each PopUpQueuePop call
 * takes one entry off, or runs endFunc when none is left. isPop marks that a pop-up is up, and
 * CloseWindowPopUp relies on it.
 */
#include "game/lobby_ui/PopUpManager.h"

#include <utility>

#include "engine/ui/Text.h"
#include "game/GameData/GameData.h"
#include "game/lobby_ui/WinPopUpCat.h"
#include "game/lobby_ui/WinPopUpCfm.h"
#include "game/lobby_ui/WinPopUpCfmFunc.h"
#include "game/lobby_ui/WinPopUpCfmFuncArchiveCat.h"
#include "game/lobby_ui/WinPopUpFunc.h"
#include "game/lobby_ui/WinPopUpInvenFnt.h"
#include "game/lobby_ui/WinPopUpShopFnt.h"
#include "game/stage_ui/HudParts.h"

REGISTER_COMPONENT(PopUpManager, "PopUpManager");

void PopUpManager::Describe(engine::TypeBuilder<PopUpManager>& t) {
    t.Field("labels", &PopUpManager::labels);
    t.Field("labelTexts", &PopUpManager::labelTexts);
}

// Stores the window in slot and sets it up. A missing object or component leaves slot null after
// an error line, and the methods that open or close a window test for that.
template <class W>
void PopUpManager::FindWindow(engine::Ref<W>& slot, const char* name) {
    engine::GameObject* obj = HudParts::Find(gameObject(), name);
    slot = obj ? obj->GetComponent<W>() : nullptr;
    if (!slot) {
        engine::Log::Error(std::string("Can't Find ") + name);
        return;
    }
    slot->Init();
}

void PopUpManager::Init() {
    FindWindow(popCfmFunc, "WinCfmFunc");
    FindWindow(popfunc, "WinFunc");
    FindWindow(popCfm, "WinCfm");
    FindWindow(popInvenFnt, "WinInvenFnt");
    FindWindow(popShopFnt, "WinShopFnt");
    FindWindow(popCat, "WinCat");
    FindWindow(popCfmFuncArchiveCat, "WinCfmFuncArchiveCat");
    GameData* data = GameData::Instance();
    // Labels and text ids pair up by index; the shorter list ends the loop, so extra entries in
    // the other are ignored.
    for (size_t i = 0; i < labels.size() && i < labelTexts.size(); ++i)
        if (labels[i]) labels[i]->SetText(data->GetNationLanguage(labelTexts[i]));
}

void PopUpManager::PopUpEnqueuePop(PopUpType popUpType, CfmType cfmType, int id, std::string msg,
                                   Action action) {
    engine::Log::Info(std::to_string(static_cast<int>(popUpType)) + " , " +
                      std::to_string(static_cast<int>(cfmType)) + " , " + std::to_string(id));
    GameData::Instance()->popUpQueue.push(
        PopUpInfo(popUpType, cfmType, id, std::move(msg), std::move(action)));
}

void PopUpManager::PopUpQueuePop() {
    GameData* data = GameData::Instance();
    engine::Log::Info("PopUpQueue : " + std::to_string(data->popUpQueue.size()));
    if (data->popUpQueue.empty()) {
        // Cleared before it runs, so it runs once even if it queues more.
        Action end = std::move(data->endFunc);
        data->endFunc = nullptr;
        if (end) end();
        return;
    }
    // Taken off the queue before it opens, so an action that calls PopUpQueuePop again gets the
    // next entry.
    PopUpInfo info = std::move(data->popUpQueue.front());
    data->popUpQueue.pop();
    if (info.popUpType == PopUpType::Cfm) OpenPopCfm(std::move(info));
}

void PopUpManager::OpenPopCfm(PopUpInfo info) {
    isPop = true;
    engine::Ref<PopUpManager> self(this);
    // The entry's own action runs first, with isPop still true, and isPop is cleared after it. The
    // Ref covers the case where the action destroys this manager.
    Action action = [own = std::move(info.action), self] {
        if (own) own();
        if (self) self->isPop = false;
    };
    if (popCfm) popCfm->OpenWin(info.cfmType, info.value1, info.msg, std::move(action));
}

void PopUpManager::OpenPopCfm(CfmType cfmType) {
    isPop = true;
    if (popCfm) popCfm->OpenWin(cfmType);
}

void PopUpManager::OpenPopCheckFunc(CfmFuncType type, Action action) {
    isPop = true;
    if (popCfmFunc) popCfmFunc->OpenWin(type, std::move(action));
}

void PopUpManager::OpenPopCheckFuncArchive(CfmFuncType type, Action action, bool isOpen, int archiveValue,
                                           int catId) {
    isPop = true;
    if (popCfmFuncArchiveCat)
        popCfmFuncArchiveCat->OpenWinArchive(type, std::move(action), isOpen, archiveValue, catId);
}

void PopUpManager::OpenPopHaveCat(CfmFuncType type, Action action, int catID) {
    isPop = true;
    if (popCfmFunc) popCfmFunc->OpenWinCat(type, std::move(action), catID);
}

void PopUpManager::OpenPopFunc(int costID, int rewardID, Action action) {
    isPop = true;
    if (popfunc) popfunc->OpenWin(costID, rewardID, std::move(action));
}

void PopUpManager::OpenPopFunc(int rewardID, Action action) {
    if (popfunc) popfunc->OpenWin(rewardID, std::move(action));
}

void PopUpManager::OpenPopWinInvenFnt(int instID) {
    if (popInvenFnt) popInvenFnt->OpenWindow(instID);
}

void PopUpManager::OpenPopWinShopFnt(int id) {
    if (popShopFnt) popShopFnt->OpenWindow(id);
}

void PopUpManager::OpenPopWinCat() {
    if (popCat) popCat->OpenWindow();
}

void PopUpManager::ClosePopWinInvenFnt() {
    if (popInvenFnt) popInvenFnt->CloseWindow();
}

void PopUpManager::CloseWindowPopUp() {
    if (!isPop) return;
    // Collected first and closed afterwards, because closing may run code that changes the
    // children being walked. Each window is checked again before its turn, as closing one can hide
    // or destroy another.
    std::vector<engine::Ref<WinPopUp>> shown;
    for (WinPopUp* w : gameObject()->GetComponentsInChildren<WinPopUp>(true))
        if (w->isShown()) shown.emplace_back(w);
    for (auto& w : shown)
        if (w && w->isShown()) w->CloseWindow();
    isPop = false;
}
