/*
 * Keeps the ordered id list catLineIDlst in step with the check marks and numbers on the cat
 * buttons. Init builds the buttons and reads the stored list; a button then calls back into
 * AddCatLine or RemoveCatLine, which edit the list, renumber through OrganizeList and refresh the
 * count. The list goes back to the profile in CloseWindow and also in NewActiveCatBtn. Cat 1 is
 * handled apart: it holds number 1, and the others count from 2.
 */
#include "game/lobby_ui/WinCat.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/GameData/GameData.h"
#include "game/GameData/StaticData.h"
#include "game/lobby_ui/BtnCat.h"
#include "game/profile/UserInfoManager.h"
#include "game/stage_ui/HudParts.h"

REGISTER_COMPONENT(WinCat, "WinCat")

void WinCat::Describe(engine::TypeBuilder<WinCat>& t) {
    t.Inherits<MovingScrollView>();
}

namespace {
// Set once the window has shown the cat as usable, so a cat is announced new only once.
std::string SeenKey(int id) {
    return "CatWinSeen" + std::to_string(id);
}
}  // namespace

void WinCat::Init(int level, std::function<void()> close) {
    uiLevel = level;
    ActClose.push_back(std::move(close));
    MovingScrollView::Init();
    UserInfoManager* profile = UserInfoManager::Instance();
    engine::GameObject* self = gameObject();
    BG = HudParts::Find(self, "BG");
    if (engine::GameObject* count = HudParts::Find(self, "maxCount")) {
        twCatLineCount = count->GetComponent<Tweener::TweenUIPosition>();
        textMaxLineCount = HudParts::Get<engine::Text>(count, "MaxLineCount");
        textCurLineCount = HudParts::Get<engine::Text>(count, "curLinecount");
    } else {
        engine::Log::Error("Can't Find maxCount");
    }
    // This is a copy taken at Init. isCatLineListFull compares against it, while IsCatListFull
    // asks the profile each time.
    maxLineCount = profile->catLineAmount();
    if (textMaxLineCount) textMaxLineCount->SetText(std::to_string(maxLineCount));
    if (BG) BG->SetActive(false);
    if (btns.empty()) {
        for (const CatInfo& info : profile->baseCatInfos()) AddBtn(info);
        for (const CatInfo& info : profile->fntCatInfos()) AddBtn(info);
        // Owned cats come from the gacha without a record; every collectable cat gets its button,
        // covered until the player meets it.
        const GameData* data = GameData::Instance();
        for (int n = 1; n <= StaticData::getCatMaxCount; ++n) {
            // Cats from the two record lists already have a button, so only the gaps are filled.
            // An id without a data row gets no button.
            if (GetBtnCats(n)) continue;
            const DataCatRow* row = data->dataCat.FindID(n);
            if (!row) continue;
            AddBtn(CatInfo(n, row->BaseHeart()));
        }
        FitGrid(static_cast<int>(btns.size()));
    }
    catLineIDlst = profile->catLineIDList();
    // Owned cats are usable from the start, so a stage started without opening the window still
    // takes the stored line-up; the window marks the new ones when it opens.
    for (const CatInfo& info : profile->baseCatInfos()) OpenCatBtn(info.id);
    for (const CatInfo& info : profile->fntCatInfos()) OpenCatBtn(info.id);
    // Must follow the OpenCatBtn passes, which deactivate: an owned cat that also has a record
    // would otherwise end up deactivated.
    for (int id : profile->catIDs())
        if (id > 0 && id != StaticData::naviID)
            if (BtnCat* b = GetBtnCats(id)) b->SetActivateBtn();
    // ShowFirstCat and OrganizeList read the button states set above, and the count reads the
    // marks they set, so these three calls stay last and in this order.
    ShowFirstCat();
    OrganizeList();
    ShowLineCount();
}

void WinCat::AddBtn(const CatInfo& info) {
    const auto* prefab = engine::Resources::Load<engine::Prefab>(StaticData::Path_BtnCat);
    if (!prefab || !gridRect) {
        engine::Log::Error("Can't Find " + StaticData::Path_BtnCat);
        return;
    }
    engine::GameObject* obj = engine::Instantiate(prefab, gridRect->gameObject());
    BtnCat* btn = obj ? obj->GetComponent<BtnCat>() : nullptr;
    if (!btn) {
        engine::Log::Error("Can't Find BtnCat");
        return;
    }
    engine::Ref<WinCat> self(this);
    btn->Init(
        info,
        [self](int id) {
            if (self) self->AddCatLine(id);
        },
        [self](int id) {
            if (self) self->RemoveCatLine(id);
        });
    btns.emplace_back(btn);
    // Cat 1 always goes along and holds number 1 (shown once it is owned, ShowFirstCat).
    if (info.id == 1) {
        btn->SetCheckMark(true);
        btn->SetListNo(1);
    }
}

// Counts the buttons that say they are in, not the length of catLineIDlst: the list may hold ids
// whose button is missing or not active, and cat 1 can be in without being listed.
int WinCat::GetInListBtn() const {
    return static_cast<int>(std::count_if(btns.begin(), btns.end(),
                                          [](const engine::Ref<BtnCat>& b) { return b && b->isListIn(); }));
}

BtnCat* WinCat::GetBtnCats(int id) const {
    for (const auto& b : btns)
        if (b && b->ID() == id) return b.get();
    return nullptr;
}

// Puts the button in its deactivated state; ActiveCatBtn is the call that makes it usable.
void WinCat::OpenCatBtn(int id) {
    if (BtnCat* b = GetBtnCats(id)) b->SetDeactivateBtn();
}

void WinCat::ActiveCatBtn(int id) {
    if (BtnCat* b = GetBtnCats(id)) b->SetActivateBtn();
    engine::Prefs::SetInt(SeenKey(id), 1);
}

// The room is checked anew for each cat. With a limit of 4 and four cats along, a new cat is only
// marked; with three along it goes through SetNewBtn instead.
void WinCat::NewActiveCatBtn(int id) {
    for (const auto& b : btns) {
        if (!b || b->ID() != id) continue;
        if (b->isListIn() || id == 1 || IsCatListFull()) {
            // Already along, or no room: the cat is only marked new and the player picks it in.
            b->SetActivateBtn();
            if (b->newMark) b->newMark->SetActive(true);
        } else {
            b->SetNewBtn();
        }
    }
    engine::Prefs::SetInt(SeenKey(id), 1);
    // Stored at once, without waiting for CloseWindow.
    UserInfoManager::Instance()->SetCatLineList(catLineIDlst);
}

void WinCat::ShowOwnedCats() {
    UserInfoManager* profile = UserInfoManager::Instance();
    for (const CatInfo& info : profile->baseCatInfos()) OpenCatBtn(info.id);
    for (const CatInfo& info : profile->fntCatInfos()) OpenCatBtn(info.id);
    const std::vector<int>& owned = profile->catIDs();
    std::vector<int> won;
    // Starts at 1, so the first entry of the owned list is passed over; a 0 in a later slot is
    // skipped too.
    for (size_t n = 1; n < owned.size(); ++n) {
        const int id = owned[n];
        if (id == 0 || !GetBtnCats(id)) continue;
        // The flag has to be read before ActiveCatBtn, which sets it to 1; the other way round no
        // cat would count as newly won.
        if (engine::Prefs::GetInt(SeenKey(id)) == 0) won.push_back(id);
        ActiveCatBtn(id);
    }
    ShowFirstCat();
    // The stored line-up first, so a new cat joins behind it while there is room.
    OrganizeList();
    for (int id : won) NewActiveCatBtn(id);
    // With no new cat the flags written above already held 1, so there is nothing to save.
    if (!won.empty()) engine::Prefs::Save();
    ShowLineCount();
}

void WinCat::ShowFirstCat() {
    // Cat 1 is in the line-up, as number 1, once the player owns it.
    if (BtnCat* first = GetBtnCats(1)) {
        first->SetCheckMark(first->catBtnState() == BtnCat::CatBtnState::Active);
        first->SetListNo(1);
    }
}

// Cat 1 leads whatever its place in the list, and cats that are not active drop out. With a list
// of 5, 1, 3, where cat 1 is in and cat 3 is not active, the result is 1, 5.
std::vector<int> WinCat::GetCatIDLst() const {
    std::vector<int> out;
    if (const BtnCat* first = GetBtnCats(1); first && first->isListIn()) out.push_back(1);
    for (int id : catLineIDlst) {
        const BtnCat* b = GetBtnCats(id);
        if (id != 1 && b && b->catBtnState() == BtnCat::CatBtnState::Active) out.push_back(id);
    }
    return out;
}

void WinCat::OpenWindow() {
    if (_isOpen) return;
    MovingScrollView::OpenWindow();
    if (BG) BG->SetActive(true);
}

void WinCat::CloseWindow() {
    // Closing a window that is not open returns here, so the line-up is not stored again.
    if (!_isOpen) return;
    MovingScrollView::CloseWindow();
    if (BG) BG->SetActive(false);
    UserInfoManager::Instance()->SetCatLineList(catLineIDlst);
}

void WinCat::EditLinelst() {
    OrganizeList();
}

// Numbers follow list order and skipped cats use none up: a list of 5, 1, 3 with both others
// active gives cat 5 number 2 and cat 3 number 3. Marks are only set here, never cleared.
void WinCat::OrganizeList() {
    int no = 2;
    for (int id : catLineIDlst) {
        if (id == 1) continue;
        BtnCat* b = GetBtnCats(id);
        if (!b || b->catBtnState() != BtnCat::CatBtnState::Active) continue;
        b->SetCheckMark(true);
        b->SetListNo(no++);
    }
}

bool WinCat::IsCatListFull() const {
    return GetInListBtn() >= UserInfoManager::Instance()->catLineAmount();
}

void WinCat::AddCatLine(int id) {
    // An id already listed keeps its place and number. The limit is not checked here; callers ask
    // isCatLineListFull or IsCatListFull beforehand.
    if (std::find(catLineIDlst.begin(), catLineIDlst.end(), id) != catLineIDlst.end()) return;
    catLineIDlst.push_back(id);
    OrganizeList();
    ShowLineCount();
}

void WinCat::RemoveCatLine(int id) {
    auto it = std::find(catLineIDlst.begin(), catLineIDlst.end(), id);
    if (it == catLineIDlst.end()) return;
    catLineIDlst.erase(it);
    // Closes the gap in the numbers: taking 3 out of 5, 3, 8 moves cat 8 from number 4 to 3. The
    // removed cat's own mark is not cleared here.
    OrganizeList();
    ShowLineCount();
}

// Unlike IsCatListFull this also answers the player, playing the counter's tween when there is no
// room, so it suits a press rather than a silent check.
bool WinCat::isCatLineListFull() {
    if (GetInListBtn() < maxLineCount) return false;
    if (twCatLineCount) twCatLineCount->Play();
    return true;
}

void WinCat::ShowLineCount() {
    if (textCurLineCount) textCurLineCount->SetText(std::to_string(GetInListBtn()));
}
