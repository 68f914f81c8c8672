#include "game/lobby/LobbyLaunch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/RunReport.h"
#include "game/GameData/GameData.h"
#include "game/lobby/LobbyCat.h"
#include "game/lobby/LobbyCatManager.h"
#include "game/lobby/LobbyManager.h"
#include "game/lobby/MapDrag.h"
#include "game/profile/UserInfoManager.h"

namespace {

// A box on a stone carries this plus the number of the cat it holds.
constexpr int kBoxOffset = 90000;

}  // namespace

const char* LobbyLaunch::StateName(int state) {
    switch (static_cast<LobbyManager::State>(state)) {
        case LobbyManager::State::UImode:
            return "UImode";
        case LobbyManager::State::LobbyMode:
            return "LobbyMode";
        case LobbyManager::State::Notice:
            return "Notice";
        case LobbyManager::State::CameraMoving:
            return "CameraMoving";
        case LobbyManager::State::Intermission:
            return "Intermission";
    }
    return "Unknown";
}

void LobbyLaunch::RegisterReport() {
    // The collector outlives a world reset in tests; it reads the lobby only while one runs.
    static bool registered = false;
    if (registered || engine::LaunchOptions::current().report.empty()) return;
    registered = true;
    engine::RunReport::AddCollector([] {
        LobbyManager* lobby = engine::FindObjectOfType<LobbyManager>();
        if (lobby == nullptr) return;
        engine::RunReport::Set("lobbyState", StateName(static_cast<int>(lobby->curState)));
        if (lobby->mapDrag) {
            const engine::Vector3 p = lobby->mapDrag->transform()->position();
            engine::RunReport::Set("camera", nlohmann::json::array({p.x, p.y}));
        }
        engine::RunReport::Set("noticesShown", lobby->noticesShown);
        engine::RunReport::Set("musicOn", UserInfoManager::Instance()->musicOnOff());
        // The cat line: who leads and which achievement boxes show their open-me marker.
        if (LobbyCatManager* cats = lobby->lobbyCatManager.get()) {
            nlohmann::json marked = nlohmann::json::array();
            for (const auto& cat : cats->myCats)
                if (cat && cat->archiveCanTap()) marked.push_back(cat->stoneNo);
            engine::RunReport::Set("archiveMarked", std::move(marked));
            // The stones past the leader's on which an owned cat stands (the others hold boxes).
            nlohmann::json onStones = nlohmann::json::array();
            for (const auto& cat : cats->myCats)
                if (cat && cat->stoneNo > 0 && cat->ID() < kBoxOffset) onStones.push_back(cat->stoneNo);
            engine::RunReport::Set("catsOnStones", std::move(onStones));
            for (const auto& cat : cats->myCats)
                if (cat && cat->stoneNo == 0) engine::RunReport::Set("lobbyLeader", cat->ID());
        }
    });
}
