/*
 * Takes pop-ups off the front of the shared queue until one is a confirmation, runs its action and
 * returns true; with the queue used up, it runs the stored end function once and returns false.
 */
#include "game/lobby/LobbyPending.h"

#include "game/GameData/GameData.h"
#include "game/GameData/PopUpType.h"

bool LobbyPending::PopUps::PopUpQueuePop() {
    GameData* data = GameData::Instance();
    while (!data->popUpQueue.empty()) {
        PopUpInfo info = std::move(data->popUpQueue.front());
        data->popUpQueue.pop();
        // Only confirmations are shown as notices; the others are dropped unseen.
        if (info.popUpType != PopUpType::Cfm) continue;
        if (info.action) info.action();
        return true;
    }
    if (data->endFunc) {
        // The slot is emptied before the call, so an end function that stores a new one does not
        // have it wiped afterwards.
        auto end = std::move(data->endFunc);
        data->endFunc = nullptr;
        end();
    }
    return false;
}
