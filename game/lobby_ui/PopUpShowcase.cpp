/*
 * Maps short request names to calls on the scene's PopUpManager, each with fixed sample values.
 * Start sets up the manager and ties each button to the request at the same index; a press then
 * goes through Open, which picks the opener and counts the request. The count lives outside the
 * component, and a collector hands it to the run report together with the windows still showing.
 */
#include "game/lobby_ui/PopUpShowcase.h"

#include "engine/platform/LaunchOptions.h"
#include "engine/platform/Log.h"
#include "engine/platform/RunReport.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/lobby_ui/PopUpManager.h"
#include "game/lobby_ui/WinPopUp.h"

REGISTER_COMPONENT(PopUpShowcase, "PopUpShowcase");

namespace {
int opened = 0;

// How many pop-ups the run opened and how many windows still show at its end, so a scripted run
// can tell a press that reached its window from one a shade swallowed.
void RegisterReport() {
    // The flag is static because Start runs again for each new showcase, while one collector is
    // enough for the whole process. Without a report path nothing is registered.
    static bool registered = false;
    if (registered || engine::LaunchOptions::current().report.empty()) return;
    registered = true;
    engine::RunReport::AddCollector([] {
        int shown = 0;
        for (WinPopUp* w : engine::FindObjectsOfType<WinPopUp>(true))
            if (w->isShown()) ++shown;
        engine::RunReport::Set("popUpsOpened", opened);
        engine::RunReport::Set("popUpsShown", shown);
    });
}
}  // namespace

void PopUpShowcase::Describe(engine::TypeBuilder<PopUpShowcase>& t) {
    t.Field("buttons", &PopUpShowcase::buttons);
    t.Field("requests", &PopUpShowcase::requests);
}

void PopUpShowcase::Start() {
    RegisterReport();
    if (PopUpManager* popUps = PopUpManager::Of(*gameObject())) popUps->Init();
    engine::Ref<PopUpShowcase> self(this);
    // The pairing is by index and stops at the shorter list, so with five buttons and four
    // requests the fifth button does nothing. An empty button slot is skipped without shifting the
    // others.
    for (size_t i = 0; i < buttons.size() && i < requests.size(); ++i)
        if (buttons[i])
            buttons[i]->onClick().AddListener([self, request = requests[i]] {
                if (self) self->Open(request);
            });
}

// False also comes back when the scene has no PopUpManager; in that case nothing is logged.
bool PopUpShowcase::Open(const std::string& request) {
    PopUpManager* p = PopUpManager::Of(*gameObject());
    if (!p) return false;
    // Notices take the queue's own route: one is enqueued, then the next queued one is shown. If
    // others already wait in the queue, the one shown need not be the one just added.
    auto notice = [p](CfmType type, int value) {
        PopUpManager::PopUpEnqueuePop(PopUpType::Cfm, type, value, "", {});
        p->PopUpQueuePop();
    };
    if (request == "CatShow")
        notice(CfmType::CatShow, 805);
    else if (request == "FurnitureShow")
        notice(CfmType::FurnitureShow, 1);
    else if (request == "UILevel")
        notice(CfmType::UILevel, 3);
    else if (request == "OpenSector")
        notice(CfmType::OpenSector, 2);
    else if (request == "ArchiveCatChow")
        notice(CfmType::ArchiveCatChow, 810);
    else if (request == "FullCatJelly")
        p->OpenPopCfm(CfmType::FullCatJelly);
    else if (request == "LackOfCatnip")
        p->OpenPopCheckFunc(CfmFuncType::LackOfCatnip, {});
    else if (request == "LackOfBell")
        p->OpenPopCheckFunc(CfmFuncType::LackOfBell, {});
    else if (request == "LackOfCatJelly")
        p->OpenPopCheckFunc(CfmFuncType::LackOfCatJelly, {});
    else if (request == "AndroidQuit")
        p->OpenPopCheckFunc(CfmFuncType::AndroidQuit, {});
    else if (request == "HaveCat")
        p->OpenPopHaveCat(CfmFuncType::HaveCatNChangeLeader, {}, 5);
    else if (request == "ArchiveOpen")
        p->OpenPopCheckFuncArchive(CfmFuncType::GameCount, {}, true, 10, 90010);
    else if (request == "ArchiveClosed")
        p->OpenPopCheckFuncArchive(CfmFuncType::GameCount, {}, false, 50, 90010);
    else if (request == "Product")
        p->OpenPopFunc(20, 101, {});
    else if (request == "Sell")
        p->OpenPopFunc(9001, {});
    else if (request == "InvenFnt")
        p->OpenPopWinInvenFnt(1);
    else if (request == "ShopFnt")
        p->OpenPopWinShopFnt(1);
    else if (request == "Cat")
        p->OpenPopWinCat();
    else {
        engine::Log::Error("Unknown pop-up request : " + request);
        return false;
    }
    // Counts requests that were recognised and handed to an opener, whether or not a window came
    // up. Unknown names return earlier and leave the count alone.
    ++opened;
    return true;
}
