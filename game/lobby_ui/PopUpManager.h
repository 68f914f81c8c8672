#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/GameData/CfmFuncType.h"
#include "game/GameData/CfmType.h"
#include "game/GameData/PopUpInfo.h"
#include "game/GameData/PopUpType.h"
#include "game/foundation/MonoSingleton.h"
#include "game/stage_ui/StagePopUps.h"

namespace engine {
class Text;
}
class WinPopUpCat;
class WinPopUpCfm;
class WinPopUpCfmFunc;
class WinPopUpCfmFuncArchiveCat;
class WinPopUpFunc;
class WinPopUpInvenFnt;
class WinPopUpShopFnt;

// The modal windows of a scene (the lobby's, the stage's, the gacha's each have their own) and
// the notice queue, which lives in the repository so that notices earned in a stage wait for the
// next lobby. isPop tells whether a pop-up is open: set by the openers that say so, cleared by
// CloseWindowPopUp and by the end of a queued notice.
class PopUpManager : public MonoSingleton<PopUpManager, SingletonScope::Scene>, public StagePopUps {
public:
    using Action = std::function<void()>;

    engine::Ref<WinPopUpCfmFunc> popCfmFunc;
    engine::Ref<WinPopUpFunc> popfunc;
    engine::Ref<WinPopUpCfm> popCfm;
    engine::Ref<WinPopUpInvenFnt> popInvenFnt;
    engine::Ref<WinPopUpShopFnt> popShopFnt;
    engine::Ref<WinPopUpCat> popCat;
    engine::Ref<WinPopUpCfmFuncArchiveCat> popCfmFuncArchiveCat;
    bool isPop = false;

    // Fixed texts of the windows (button labels, titles) and their rows in the text table.
    std::vector<engine::Ref<engine::Text>> labels;
    std::vector<int> labelTexts;

    // Finds the seven windows, sets them up hidden and writes the labels in the player's language.
    void Init() override;

    static void PopUpEnqueuePop(PopUpType popUpType, CfmType cfmType, int id, std::string msg, Action action);
    // Shows the next queued notice; with none left, runs the repository's end action once.
    void PopUpQueuePop();

    void OpenPopCfm(PopUpInfo info);
    void OpenPopCfm(CfmType cfmType);
    void OpenPopCheckFunc(CfmFuncType type, Action action) override;
    void OpenPopCheckFuncArchive(CfmFuncType type, Action action, bool isOpen, int archiveValue, int catId);
    void OpenPopHaveCat(CfmFuncType type, Action action, int catID);
    void OpenPopFunc(int costID, int rewardID, Action action) override;
    void OpenPopFunc(int rewardID, Action action);
    void OpenPopWinInvenFnt(int instID);
    void OpenPopWinShopFnt(int id);
    void OpenPopWinCat();
    void ClosePopWinInvenFnt();
    // Closes every shown window at once (a confirmation still runs its action).
    void CloseWindowPopUp();

    static void Describe(engine::TypeBuilder<PopUpManager>& t);

private:
    template <class W>
    void FindWindow(engine::Ref<W>& slot, const char* name);
};
