// Furniture in the shipped "Lobby" scene from a hand-written save, pressed as a player would: the
// shop, a purchase into an empty slot, putting it away, placing it again, an upgrade and a sale;
// after each step the save holds exactly the expected records and currencies.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cmath>

#include <chrono>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/lobby/Furniture.h"
#include "game/lobby/FurnitureManager.h"
#include "game/lobby/LobbyCat.h"
#include "game/lobby/LobbyCatManager.h"
#include "game/lobby/LobbyManager.h"
#include "game/lobby/LobbyMapManager.h"
#include "game/lobby_ui/BtnFnt.h"
#include "game/lobby_ui/BtnFntShop.h"
#include "game/lobby_ui/LobbyUIManager.h"
#include "game/lobby_ui/MenuSelectFntBtnPrice.h"
#include "game/lobby_ui/MenuSelectFurniture.h"
#include "game/lobby_ui/PopUpManager.h"
#include "game/lobby_ui/WinFntInven.h"
#include "game/lobby_ui/WinFntShop.h"
#include "game/lobby_ui/WinPopUpCfm.h"
#include "game/lobby_ui/WinPopUpCfmFunc.h"
#include "game/lobby_ui/WinPopUpInvenFnt.h"
#include "game/profile/DataManager.h"
#include "game/stage_ui/HudParts.h"
#include "tests/unit/lobby_ui/lobby_save_fixture.h"

namespace {

using nlohmann::json;

const std::string kMenu = "Canvas/LobbyUI/BtnMenuMain/Btns/";
const std::string kSelect = "Canvas/MenuSelectFurniture/";

// The shipped bed (furniture 1): bought for 100 catnip, raised to grade 2 for 150 catnip and to
// grade 3 for 15 bells, sold for 5 bells.
constexpr int kBells = 100;

// A veteran of UI level 3 with the first map open, the bed unlocked, the given catnip, 100 bells
// and one bed (instance 1) in the inventory.
std::string Save(int catnip) {
    json j = {
        {"catJelly", 5},
        {"catnip", catnip},
        {"bell", kBells},
        {"UILevel", 3},
        {"clearStage", 1},
        {"listSeenTutorial", {true, true}},
        {"sectors", {1}},
        {"registerFntIDs", {1}},
        {"instFntID", 2},
        {"invenFntInfos",
         {{{"instID", 1}, {"id", 1}, {"mapNum", 0}, {"sectorNum", 0}, {"grade", 1}, {"isOpened", true}}}},
        {"fieldFntInfos", json::array()}};
    return j.dump();
}

json Piece(int instID, int mapNum, int sectorNum, int grade) {
    return {{"instID", instID},       {"id", 1},        {"mapNum", mapNum},
            {"sectorNum", sectorNum}, {"grade", grade}, {"isOpened", true}};
}

class FurnitureTest : public LobbySaveTest {
protected:
    bool Start(int catnip) {
        if (!Boot(Save(catnip))) return false;
        if (!engine::SceneManager::LoadSceneNow("Lobby")) return false;
        Step(70);
        return Fnts() != nullptr;
    }
    static FurnitureManager* Fnts() { return engine::FindObjectOfType<FurnitureManager>(); }
    static LobbyUIManager* UI() { return engine::FindObjectOfType<LobbyUIManager>(true); }
    static LobbyManager* Lobby() { return engine::FindObjectOfType<LobbyManager>(); }
    // The one slot of map 1.
    static Furniture* Slot() {
        for (const auto& f : Fnts()->furnitures)
            if (f && f->mapNum() == 1 && f->sectorNum() == 1) return f.get();
        return nullptr;
    }
    static int ActivePreviews() {
        int n = 0;
        for (const auto& p : Fnts()->previewFnts)
            if (p && p->gameObject()->activeSelf()) ++n;
        return n;
    }
    static bool Shown(const std::string& path) {
        for (engine::Scene* scene : engine::SceneManager::AllScenes())
            if (engine::GameObject* g = scene->Find(path)) return g->activeInHierarchy();
        return false;
    }
    // A press and release on obj's middle, as a finger would.
    void TapObject(engine::GameObject* obj) {
        ASSERT_NE(obj, nullptr);
        auto* rect = dynamic_cast<engine::RectTransform*>(obj->transform());
        engine::Vector2 at;
        ASSERT_TRUE(rect && rect->LocalToScreenPoint(rect->rect().center(), at));
        engine::Input::SetPointer(true, at);
        Step();
        engine::Input::SetPointer(false, at);
        Step();
    }
    // Unfolds the lobby menu and taps one of its buttons.
    void TapMenu(const std::string& button) {
        Tap(kMenu + "BtnFolding");
        Step(40);
        Tap(kMenu + button);
    }
    // The house's slot as the player taps it: a short press where the camera shows it.
    void TapSlot() {
        Furniture* slot = Slot();
        ASSERT_NE(slot, nullptr);
        const std::string path = "FurnitureManager/" + slot->gameObject()->name();
        Tap(path);
        Step(2);
    }
    BtnFnt* InvenButton(int instID) { return UI()->winFntInven->ButtonOf(instID); }
    // The save's furniture lists and currencies, in the order they are compared.
    static json House(const json& saved) {
        return {saved["catnip"],        saved["bell"],      saved["fieldFntInfos"],
                saved["invenFntInfos"], saved["instFntID"], saved["fntCatInfos"]};
    }
    static json Expect(int catnip, int bell, json field, json inven, int instFntID) {
        return {catnip, bell, std::move(field), std::move(inven), instFntID, json::array()};
    }
};

TEST_F(FurnitureTest, ShopBuyPutAwayPlaceUpgradeSellAndRestart) {
    ASSERT_TRUE(Start(500));
    LobbyUIManager* ui = UI();
    ASSERT_NE(ui->winFntShop, nullptr);
    ASSERT_NE(ui->winFntInven, nullptr);
    ASSERT_EQ(Slot()->ID(), 0) << "map 1's slot starts empty";
    // Every furniture row has a shop button, the registered one unlocked.
    ASSERT_EQ(ui->winFntShop->btns.size(), GameData::Instance()->dataFurniture.list.size());
    EXPECT_TRUE(ui->winFntShop->ButtonOf(1)->isOpened());

    TapMenu("BtnWinFntShop");
    ASSERT_TRUE(ui->winFntShop->isOpen());
    EXPECT_EQ(Lobby()->curState, LobbyManager::State::UImode);
    EXPECT_TRUE(Slot()->blankFurniture->gameObject()->activeSelf()) << "the empty slot shows its marker";

    // Buy: the slot, then the shop's piece, previewed with its price, then Buy.
    TapSlot();
    EXPECT_EQ(ui->selectedFnt(), Slot());
    const json before = Saved();
    TapObject(ui->winFntShop->ButtonOf(1)->gameObject());
    EXPECT_EQ(ActivePreviews(), 1);
    ASSERT_TRUE(Shown(kSelect + "BtnBuy"));
    EXPECT_EQ(ui->menuSelectFnt->BtnBuy->cost->text(), "100");
    EXPECT_EQ(Saved(), before) << "a preview costs nothing";
    long long writes = DataManager::writeCount();
    Tap(kSelect + "BtnBuy");
    EXPECT_EQ(DataManager::writeCount() - writes, 1) << "one save for the purchase";
    EXPECT_EQ(House(Saved()), Expect(400, kBells, {Piece(2, 1, 1, 1)}, {Piece(1, 0, 0, 1)}, 3));
    ASSERT_EQ(Slot()->instID(), 2);
    EXPECT_EQ(Slot()->grade(), 1);
    EXPECT_EQ(ActivePreviews(), 0);

    // Put it away: close the shop, tap the furniture, Store.
    Tap("Canvas/WinFntShop/Window/BtnClose");
    EXPECT_EQ(Lobby()->curState, LobbyManager::State::UImode);
    TapSlot();
    ASSERT_TRUE(Shown(kSelect + "BtnPutIn"));
    ASSERT_TRUE(Shown(kSelect + "BtnUpgrade"));
    writes = DataManager::writeCount();
    Tap(kSelect + "BtnPutIn");
    EXPECT_EQ(DataManager::writeCount() - writes, 1);
    EXPECT_EQ(House(Saved()), Expect(400, kBells, json::array(), {Piece(1, 0, 0, 1), Piece(2, 0, 0, 1)}, 3));
    EXPECT_EQ(Slot()->ID(), 0);
    EXPECT_TRUE(Slot()->blankFurniture->gameObject()->activeSelf());

    // Place it again: the slot, Place (the inventory opens), the piece, OK.
    TapSlot();
    ASSERT_TRUE(Shown(kSelect + "BtnPutOut"));
    Tap(kSelect + "BtnPutOut");
    ASSERT_TRUE(ui->winFntInven->isOpen());
    ASSERT_NE(InvenButton(2), nullptr);
    TapObject(InvenButton(2)->gameObject());
    ASSERT_TRUE(Shown(kSelect + "BtnCheck"));
    writes = DataManager::writeCount();
    Tap(kSelect + "BtnCheck");
    EXPECT_EQ(DataManager::writeCount() - writes, 1);
    EXPECT_EQ(House(Saved()), Expect(400, kBells, {Piece(2, 1, 1, 1)}, {Piece(1, 0, 0, 1)}, 3));
    EXPECT_EQ(InvenButton(2), nullptr);
    EXPECT_TRUE(ui->winFntInven->isOpen()) << "piece 1 is still stored";

    // Upgrade it where it stands.
    TapSlot();
    ASSERT_TRUE(Shown(kSelect + "BtnUpgrade"));
    writes = DataManager::writeCount();
    Tap(kSelect + "BtnUpgrade");
    EXPECT_EQ(DataManager::writeCount() - writes, 1);
    EXPECT_EQ(House(Saved()), Expect(250, kBells, {Piece(2, 1, 1, 2)}, {Piece(1, 0, 0, 1)}, 3));
    EXPECT_EQ(Slot()->grade(), 2);
    Step(60);
    EXPECT_EQ(Slot()->animator->currentStateName(), "Grade2");
    EXPECT_EQ(ui->menuSelectFnt->BtnUpgrade->cost->text(), "15") << "the price of the next grade, in bells";

    // Sell the other: with a furnished slot selected, a stored piece opens its pop-up.
    TapObject(InvenButton(1)->gameObject());
    PopUpManager* popUps = ui->popUpManager.get();
    ASSERT_TRUE(popUps->popInvenFnt->isShown());
    EXPECT_EQ(ActivePreviews(), 0) << "a furnished slot takes no preview";
    TapObject(popUps->popInvenFnt->btnSell->gameObject());
    auto* sell = HudParts::Get<engine::Button>(popUps->gameObject(), "BtnFunc");
    ASSERT_TRUE(sell && sell->gameObject()->activeInHierarchy());
    writes = DataManager::writeCount();
    TapObject(sell->gameObject());
    EXPECT_EQ(DataManager::writeCount() - writes, 1);
    EXPECT_EQ(House(Saved()), Expect(250, kBells + 5, {Piece(2, 1, 1, 2)}, json::array(), 3));
    EXPECT_EQ(InvenButton(1), nullptr);
    EXPECT_FALSE(popUps->popInvenFnt->isShown());

    // A restart shows the same house.
    engine::World::Reset();
    engine::Log::Capture log;
    ASSERT_TRUE(Boot(Saved().dump()));
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Lobby"));
    Step(70);
    // The house rebuilds without complaint (this fixture starts without the cat templates).
    for (const std::string& e : log.errors()) EXPECT_EQ(e, "Can't Find lobby cat 10000");
    ASSERT_NE(Slot(), nullptr);
    EXPECT_EQ(Slot()->instID(), 2);
    EXPECT_EQ(Slot()->grade(), 2);
    EXPECT_EQ(Slot()->furniturePoss.size(), 3u) << "grade 2 of the bed: its three seats";
    EXPECT_TRUE(UI()->winFntInven->btns.empty());
}

TEST_F(FurnitureTest, LackOfCatnipOpensTheLackPopUpSpendsNothingAndLeavesNoPreview) {
    ASSERT_TRUE(Start(50));
    LobbyUIManager* ui = UI();
    TapMenu("BtnWinFntShop");
    TapSlot();
    TapObject(ui->winFntShop->ButtonOf(1)->gameObject());
    ASSERT_EQ(ActivePreviews(), 1);
    const json before = Saved();
    const long long writes = DataManager::writeCount();
    Tap(kSelect + "BtnBuy");
    EXPECT_EQ(DataManager::writeCount(), writes);
    EXPECT_EQ(Saved(), before);
    EXPECT_TRUE(ui->popUpManager->popCfmFunc->isShown());
    engine::GameObject* toShop = HudParts::Find(ui->popUpManager->popCfmFunc->gameObject(), "ShopSilverVine");
    ASSERT_NE(toShop, nullptr);
    EXPECT_TRUE(toShop->activeInHierarchy());
    EXPECT_EQ(ActivePreviews(), 0);
    EXPECT_TRUE(Slot()->gameObject()->activeSelf()) << "the empty slot is back";
    EXPECT_EQ(ui->selectedFnt(), nullptr);
    EXPECT_FALSE(ui->winFntShop->isOpen());
    EXPECT_EQ(Lobby()->curState, LobbyManager::State::LobbyMode);
}

// A stored piece is upgraded from its pop-up: one save, and its button reads the raised record.
TEST_F(FurnitureTest, AStoredPieceUpgradesFromItsPopUpUpToItsTopGrade) {
    ASSERT_TRUE(Start(500));
    LobbyUIManager* ui = UI();
    TapMenu("BtnWinFntInven");
    ASSERT_TRUE(ui->winFntInven->isOpen());
    TapObject(InvenButton(1)->gameObject());
    WinPopUpInvenFnt* popUp = ui->popUpManager->popInvenFnt.get();
    ASSERT_TRUE(popUp->isShown());
    struct Step {
        int catnip, bell, grade;
        const char* label;
    } steps[] = {{350, kBells, 2, "Lv.2"}, {350, kBells - 15, 3, "Lv.3"}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.grade);
        const long long writes = DataManager::writeCount();
        TapObject(popUp->btnUpgrade->gameObject());
        EXPECT_EQ(DataManager::writeCount() - writes, 1);
        EXPECT_EQ(House(Saved()), Expect(s.catnip, s.bell, json::array(), {Piece(1, 0, 0, s.grade)}, 2));
        EXPECT_EQ(InvenButton(1)->text->text(), s.label);
    }
    // At the top: "max", the button disabled, and a press spends nothing.
    EXPECT_EQ(popUp->textUpgrade->text(), "max");
    EXPECT_FALSE(popUp->btnUpgrade->interactable());
    const long long writes = DataManager::writeCount();
    ui->UpgradeFntBtn(1);
    EXPECT_EQ(DataManager::writeCount(), writes);
    EXPECT_EQ(Saved()["catnip"], 350);
    EXPECT_EQ(Saved()["bell"], kBells - 15);
}

// At its top grade a placed piece's menu offers no upgrade, and closing the shop over a preview
// leaves nothing behind.
TEST_F(FurnitureTest, TheMenuShowsMaxAtTheTopGradeAndClosingTheShopDropsThePreview) {
    ASSERT_TRUE(Start(500));
    LobbyUIManager* ui = UI();
    // Piece 1 placed and raised to the row's top.
    TapMenu("BtnWinFntInven");
    TapSlot();
    TapObject(InvenButton(1)->gameObject());
    Tap(kSelect + "BtnCheck");
    for (int i = 0; i < 2; ++i) {
        TapSlot();
        Tap(kSelect + "BtnUpgrade");
    }
    ASSERT_EQ(Slot()->grade(), 3);
    TapSlot();
    MenuSelectFntBtnPrice* upgrade = ui->menuSelectFnt->BtnUpgrade.get();
    ASSERT_TRUE(Shown(kSelect + "BtnUpgrade"));
    EXPECT_FALSE(upgrade->button->interactable());
    EXPECT_EQ(upgrade->cost->text(), "max");
    EXPECT_TRUE(upgrade->cover->activeSelf());
    const json before = Saved();
    ui->UpgradeFnt();
    EXPECT_EQ(Saved(), before);
    EXPECT_TRUE(ui->popUpManager->popCfm->isShown()) << "the top-grade notice";
    ui->ClosePopUp();

    // Stored again, then a shop piece previewed in the empty slot and the shop closed.
    Tap(kSelect + "BtnPutIn");
    TapSlot();
    ASSERT_TRUE(Shown(kSelect + "BtnShop"));
    Tap(kSelect + "BtnShop");
    ASSERT_TRUE(ui->winFntShop->isOpen());
    TapObject(ui->winFntShop->ButtonOf(1)->gameObject());
    ASSERT_EQ(ActivePreviews(), 1);
    Tap("Canvas/WinFntShop/Window/BtnClose");
    EXPECT_EQ(ActivePreviews(), 0);
    EXPECT_EQ(ui->selectedFnt(), nullptr);
    EXPECT_FALSE(ui->menuSelectFnt->isMenuOn);
    EXPECT_FALSE(Shown(kSelect + "BtnBuy"));
    EXPECT_TRUE(Slot()->gameObject()->activeSelf());
    EXPECT_EQ(Slot()->ID(), 0);
}

// A child process runs furniture actions in a loop through the lobby's own flows and is killed at a
// random moment. The save left behind is always one the actions saved: the catnip paid matches the
// pieces bought and the grades raised, the bells the pieces sold, and no two pieces share a slot.
TEST_F(FurnitureTest, AKilledActionLeavesTheSaveBeforeOrAfterIt) {
    constexpr int kCatnip = 100000000;
    ASSERT_TRUE(Start(kCatnip));
    std::mt19937 rng(20261226);
    std::uniform_int_distribution<int> delayUs(0, 40000);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            engine::Log::SetEcho(false);
            LobbyManager* lobby = Lobby();
            LobbyUIManager* ui = UI();
            bool told = false;
            lobby->SwitchUIMode();
            for (;;) {
                // Buy into the slot, put it away, place it again, upgrade it, put it away, sell it.
                lobby->SelectFnt(*Slot());
                lobby->PuBtnShopFnt(FurnitureInfo(1), true);
                lobby->TryBuyFnt();
                Step();
                lobby->SelectFnt(*Slot());
                ui->MoveToFntInven();
                Step();
                const FurnitureInfo stored = UserInfoManager::Instance()->invenFntInfos().back();
                lobby->SelectFnt(*Slot());
                lobby->PushBtnFnt(stored, false);
                lobby->ConfirmPutOutFnt();
                Step();
                lobby->SelectFnt(*Slot());
                ui->UpgradeFnt();
                Step();
                lobby->SelectFnt(*Slot());
                ui->MoveToFntInven();
                lobby->DeselectFnt();
                ui->SellFnt(stored.instID);
                if (auto* sell = HudParts::Get<engine::Button>(ui->popUpManager->gameObject(), "BtnFunc"))
                    sell->onClick().Invoke();
                Step();
                if (!told) {
                    const char one = 1;
                    [[maybe_unused]] auto n = write(ready[1], &one, 1);
                    told = true;
                }
            }
        }
        close(ready[1]);
        char one = 0;
        ASSERT_EQ(read(ready[0], &one, 1), 1);
        close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);

        const json saved = Saved();
        const int bought = saved["instFntID"].get<int>() - 2;
        const int sold = (saved["bell"].get<int>() - kBells) / 5;
        ASSERT_GE(bought, 1);
        int raised = sold;  // every sold piece had been raised once
        int inField = 0;
        for (const auto& list : {saved["fieldFntInfos"], saved["invenFntInfos"]})
            for (const auto& f : list) raised += f["grade"].get<int>() - 1;
        for (const auto& f : saved["fieldFntInfos"]) {
            EXPECT_EQ(f["mapNum"], 1);
            EXPECT_EQ(f["sectorNum"], 1);
            ++inField;
        }
        EXPECT_LE(inField, 1) << saved["fieldFntInfos"];
        const int pieces = static_cast<int>(saved["fieldFntInfos"].size() + saved["invenFntInfos"].size());
        EXPECT_EQ(pieces, 1 + bought - sold) << saved.dump();
        EXPECT_EQ(saved["catnip"].get<int>(), kCatnip - 100 * bought - 150 * raised) << saved.dump();
    }
}

}  // namespace

TEST_F(FurnitureTest, TheFurnitureModeLiftsThePiecesAndTheirOutlinesAboveItsShade) {
    json save = json::parse(Save(500));
    save["fieldFntInfos"] = json::array({Piece(2, 1, 1, 2)});
    ASSERT_TRUE(Boot(save.dump()));
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Lobby"));
    Step(70);
    Furniture* bed = Slot();
    ASSERT_NE(bed, nullptr);
    ASSERT_EQ(bed->ID(), 1);
    auto* shade = engine::FindObjectOfType<LobbyMapManager>()->UIShade.get();
    ASSERT_NE(shade, nullptr);
    auto layers = [bed] {
        std::vector<int> out;
        for (const auto& sr : bed->furnitureRenderers) out.push_back(sr->sortingLayerIndex());
        for (const auto& sr : bed->selectSprite) out.push_back(sr->sortingLayerIndex());
        return out;
    };
    const std::vector<int> authored = layers();
    ASSERT_FALSE(authored.empty());
    for (int layer : authored)
        EXPECT_LT(layer, shade->sortingLayerIndex()) << "cats and rooms share the house";

    Lobby()->SwitchUIMode();
    for (int layer : layers()) EXPECT_GT(layer, shade->sortingLayerIndex());
    Lobby()->SwitchLobbyMode();
    EXPECT_EQ(layers(), authored);
}

TEST_F(FurnitureTest, AVisitingCatTakesASeatOnTheKindOfFurnitureItLikes) {
    json save = json::parse(Save(500));
    json sofa = Piece(2, 1, 1, 1);
    sofa["id"] = 2;
    save["fieldFntInfos"] = json::array({sofa});
    save["registerFntIDs"] = {1, 2};
    // Cat 11 has met the player without being adopted: it visits the house.
    save["baseCatInfos"] = json::array({{{"id", 11}, {"heartAmount", 50}, {"eatingPoint", 0}}});
    save["catAmount"] = 1;
    ASSERT_TRUE(Boot(save.dump()));
    GameData* data = GameData::Instance();
    auto row = std::find_if(data->dataCat.list.begin(), data->dataCat.list.end(),
                            [](const DataCatRow& r) { return r._ID == 11; });
    ASSERT_NE(row, data->dataCat.list.end());
    row->Set_LikeFntType(2);   // the sofa's kind
    row->Set_LikeFntValue(0);  // always takes the seat
    data->LoadCats();
    const int errors = engine::Log::errorCount();
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Lobby"));
    Step(120);
    EXPECT_EQ(engine::Log::errorCount(), errors);

    Furniture* placed = Slot();
    ASSERT_NE(placed, nullptr);
    ASSERT_EQ(placed->ID(), 2);
    auto* cats = engine::FindObjectOfType<LobbyCatManager>();
    ASSERT_EQ(cats->furnitureCatLst.size(), 1u);
    EXPECT_TRUE(cats->fieldCatLst.empty());
    const engine::Vector3 foot = placed->transform()->position();
    const engine::Vector3 at = cats->furnitureCatLst[0]->transform()->position();
    const engine::Vector2 seat{at.x - foot.x, at.y - foot.y};
    ASSERT_FALSE(placed->furniturePoss.empty());
    const bool onSeat =
        std::any_of(placed->furniturePoss.begin(), placed->furniturePoss.end(), [seat](engine::Vector2 p) {
            return std::abs(p.x - seat.x) < 1e-4f && std::abs(p.y - seat.y) < 1e-4f;
        });
    EXPECT_TRUE(onSeat) << "on one of the grade's seats, not at " << seat.x << "," << seat.y;

    // Tapped, a visitor asks nothing: it is not the player's cat, so it cannot lead.
    EXPECT_TRUE(cats->Tap(*cats->furnitureCatLst[0]->gameObject()));
    Step(5);
    EXPECT_EQ(engine::Log::errorCount(), errors);
    EXPECT_FALSE(UI()->isPop());
}
