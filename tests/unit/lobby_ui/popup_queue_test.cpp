#include <string>
#include <vector>

#include "game/lobby_ui/WinPopUpCfm.h"
#include "popup_fixture.h"

namespace {

using Strings = std::vector<std::string>;

class PopUpQueueTest : public PopUpFixture {
protected:
    // The lobby's notice state for one frame: the next notice opens once nothing is open and no
    // camera flight runs.
    void Frame() {
        if (!pm->isPop && !flying) pm->PopUpQueuePop();
    }
    static void Enqueue(CfmType type, int value, std::function<void()> action = {}) {
        PopUpManager::PopUpEnqueuePop(PopUpType::Cfm, type, value, "", std::move(action));
    }
    bool flying = false;
};

// Notices open one at a time in their order; a notice's camera flight holds back the next until
// it ends, a queued notice of another kind is dropped, and the end action runs once at the end.
TEST_F(PopUpQueueTest, NoticesOpenOneAfterAnotherAndTheEndActionRunsOnce) {
    Strings ran;
    int ends = 0;
    data->endFunc = [&] { ++ends; };
    Enqueue(CfmType::CatShow, 805, [&] {
        ran.push_back("cat");
        flying = true;  // the lobby flies the camera to the cat
    });
    PopUpManager::PopUpEnqueuePop(PopUpType::CfmFunc, CfmType::CatShow, 806, "",
                                  [&] { ran.push_back("dropped"); });
    Enqueue(CfmType::UILevel, 3, [&] { ran.push_back("level"); });
    Enqueue(CfmType::FurnitureShow, 1, [&] { ran.push_back("furniture"); });
    ASSERT_EQ(data->popUpQueue.size(), 4u);

    const size_t mark = SoundMark();
    Frame();
    EXPECT_TRUE(pm->isPop);
    EXPECT_TRUE(Shown("WinCfm"));
    EXPECT_EQ(TextOf("WinCfm/Panel/msg"), "New Cat  :  Tofu");
    EXPECT_EQ(Sounds(mark), (Strings{"PopUpPup", "alarmPop"}));
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(data->popUpQueue.size(), 3u) << "nothing more opens while a notice is open";

    Press("WinCfm/Panel/BtnCheck");
    EXPECT_EQ(ran, Strings{"cat"});
    EXPECT_FALSE(pm->isPop);
    EXPECT_FALSE(Shown("WinCfm"));
    EXPECT_EQ(Sounds(mark).back(), "button");
    Frame();
    EXPECT_FALSE(Shown("WinCfm")) << "the flight holds the next notice back";
    flying = false;
    Frame();  // the other kind is taken out without showing
    EXPECT_FALSE(Shown("WinCfm"));
    EXPECT_EQ(data->popUpQueue.size(), 2u);
    Frame();
    EXPECT_TRUE(Shown("WinCfm"));
    EXPECT_EQ(TextOf("WinCfm/Panel/msg"), "UILevel");
    Press("WinCfm/Panel/BtnCheck");
    Frame();
    EXPECT_EQ(TextOf("WinCfm/Panel/msg"), "Congratulation New Furniture");
    Press("WinCfm/Panel/BtnCheck");
    EXPECT_EQ(ran, (Strings{"cat", "level", "furniture"}));

    EXPECT_EQ(ends, 0);
    Frame();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(data->endFunc);
    Frame();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(Shown("WinCfm"));
}

// A UI level, a map number or a furniture ID is no reward row: the notice finds no row without
// an error line and shows the window's own icon, even right after a cat notice changed it.
TEST_F(PopUpQueueTest, NoticeWhoseValueIsNoRewardRowKeepsTheDefaultIcon) {
    engine::Sprite* authored = SpriteOf("WinCfm/Panel/icon");
    ASSERT_NE(authored, nullptr);
    struct Case {
        CfmType type;
        int value;
        const char* text;
    } cases[] = {{CfmType::UILevel, 3, "UILevel"},
                 {CfmType::OpenSector, 2, "OpenSector"},
                 {CfmType::FurnitureShow, 1, "Congratulation New Furniture"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Enqueue(CfmType::CatShow, 805);
        pm->PopUpQueuePop();
        EXPECT_EQ(SpriteOf("WinCfm/Panel/icon"), Atlas(data->iconCat, "cat_05"));
        EXPECT_TRUE(Shown("WinCfm/Panel/backIcon"));
        Press("WinCfm/Panel/BtnCheck");

        engine::Log::Capture log;
        Enqueue(c.type, c.value);
        pm->PopUpQueuePop();
        EXPECT_TRUE(log.errors().empty()) << log.errors().front();
        EXPECT_TRUE(log.Contains("RewardID : " + std::to_string(c.value)));
        EXPECT_EQ(SpriteOf("WinCfm/Panel/icon"), authored);
        EXPECT_FALSE(Shown("WinCfm/Panel/backIcon"));
        EXPECT_EQ(TextOf("WinCfm/Panel/msg"), c.text);
        Press("WinCfm/Panel/BtnCheck");
    }
}

// The archive cat notice shows the box; the direct messages write their text and show the
// window without touching the queue or running any notice action.
TEST_F(PopUpQueueTest, ArchiveNoticeAndDirectMessages) {
    Enqueue(CfmType::ArchiveCatChow, 810);
    pm->PopUpQueuePop();
    EXPECT_EQ(SpriteOf("WinCfm/Panel/icon"), Atlas(data->iconCat, "cat_box_00"));
    EXPECT_EQ(TextOf("WinCfm/Panel/msg"), "Open Box");
    Press("WinCfm/Panel/BtnCheck");

    struct Case {
        CfmType type;
        const char* text;
    } cases[] = {{CfmType::FullCatJelly, "Full Catjelly"},
                 {CfmType::MaxGradeFnt, "This Fnt is Max"},
                 {CfmType::CatCfm, "Thank you"},
                 {CfmType::LackOkCatnip, "Need More Catnip"}};
    for (const Case& c : cases) {
        pm->isPop = false;
        pm->OpenPopCfm(c.type);
        EXPECT_TRUE(pm->isPop);
        EXPECT_TRUE(Shown("WinCfm"));
        EXPECT_EQ(TextOf("WinCfm/Panel/msg"), c.text);
        EXPECT_FALSE(Shown("WinCfm/Panel/backIcon"));
        Press("WinCfm/Panel/BtnCheck");
        EXPECT_FALSE(Shown("WinCfm"));
        EXPECT_TRUE(pm->isPop) << "a direct pop-up leaves the flag for CloseWindowPopUp";
    }
}

// The back key closes everything at once; a confirmation closed this way still runs its action.
TEST_F(PopUpQueueTest, CloseWindowPopUpClosesEveryShownWindow) {
    int confirmed = 0, shop = 0;
    Enqueue(CfmType::CatShow, 805, [&] { ++confirmed; });
    pm->PopUpQueuePop();
    pm->OpenPopCheckFunc(CfmFuncType::LackOfBell, [&] { ++shop; });
    pm->OpenPopWinCat();
    ASSERT_TRUE(Shown("WinCfm") && Shown("WinCfmFunc") && Shown("WinCat"));

    pm->CloseWindowPopUp();
    EXPECT_FALSE(Shown("WinCfm"));
    EXPECT_FALSE(Shown("WinCfmFunc"));
    EXPECT_FALSE(Shown("WinCat"));
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(shop, 0) << "closing is not pressing the shop button";
    EXPECT_FALSE(pm->isPop);

    // Without the flag it does nothing: the reward-only window does not set it.
    pm->OpenPopFunc(9001, [] {});
    EXPECT_FALSE(pm->isPop);
    pm->CloseWindowPopUp();
    EXPECT_TRUE(Shown("WinFunc"));
}

// The notice texts and button labels follow the player's language.
class PopUpKoreanTest : public PopUpQueueTest {
protected:
    const char* Language() const override { return "ko"; }
};

TEST_F(PopUpKoreanTest, NoticeAndLabelsInKorean) {
    Enqueue(CfmType::CatShow, 805);
    pm->PopUpQueuePop();
    EXPECT_EQ(TextOf("WinCfm/Panel/msg"), "새 고양이  :  두부");
    EXPECT_EQ(TextOf("WinCfm/Panel/BtnCheck/Label"), "확인");
    EXPECT_EQ(TextOf("WinCfm/Panel/Title/Label"), "알림");
    pm->OpenPopCheckFunc(CfmFuncType::LackOfCatnip, {});
    EXPECT_EQ(TextOf("WinCfmFunc/Panel/msg"), "캣닢이 부족해요! 상점에 가 볼까요?");
    EXPECT_EQ(TextOf("WinCfmFunc/Panel/BtnFuncList/ShopSilverVine/Label"), "상점");
}

}  // namespace
