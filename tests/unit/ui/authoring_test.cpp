/*
 * Checks the path from authored data to a live interface: component names looked up in the
 * registry, then a prefab loaded from the test data folder, instantiated under a canvas, laid out
 * by one frame and tapped. The window test reads positions, references and component settings back
 * from the built objects, so its numbers have to change together with the prefab. The last test
 * loads a broken prefab and looks for the fault's place in the logged error.
 */
#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "ui_fixture.h"

namespace uitest {
namespace {

class Authoring : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // The macro has to expand to a string literal, since the compiler joins it to the folder
        // name.
        Resources::SetRoot(PURRADE_TEST_DATA_DIR "/ui");
    }
    void TearDown() override {
        UITest::TearDown();
        Resources::UnloadAll();
    }
};

TEST_F(Authoring, InterfaceComponentsRegisterUnderTheirNames) {
    for (const char* name : {"Canvas", "Image", "Text", "Button", "Toggle", "ToggleGroup", "ScrollRect",
                             "GridLayoutGroup", "HorizontalLayoutGroup", "VerticalLayoutGroup", "CanvasGroup",
                             "Mask", "RectMask2D", "EventSystem"}) {
        EXPECT_NE(ComponentRegistry::Get().Find(name), nullptr) << name;
    }
}

TEST_F(Authoring, PrefabBuildsAWorkingWindow) {
    Canvas* canvas = MakeCanvas();
    auto* prefab = Resources::Load<Prefab>("ShopWindow");
    ASSERT_NE(prefab, nullptr);
    GameObject* window = Instantiate(prefab, canvas->gameObject());
    Frame();
    // The cast is unchecked and the found object is dereferenced at once, so a path given here
    // must exist and lead to an object with a RectTransform.
    auto rect = [&](const char* path) {
        return static_cast<RectTransform*>(window->Find(path)->transform());
    };

    ExpectNear(rect("")->GetWorldCorners()[0], {20, 20});
    ExpectNear(rect("Tabs/Catnip")->GetWorldCorners()[1], {30, 1890});
    ExpectNear(rect("Tabs/Bell")->GetWorldCorners()[1], {545, 1890});
    // Corner 1 is the upper left one, so with the size below the button spans x 260 to 460 and y
    // 1490 to 1740.
    ExpectNear(rect("ScrollView/Grid/BtnShop2")->GetWorldCorners()[1], {260, 1740});
    ExpectNear(rect("ScrollView/Grid/BtnShop2")->rect().size(), {200, 250});

    // References by path resolved: the tabs form a group, Bell authored on.
    auto* catnip = window->Find("Tabs/Catnip")->GetComponent<Toggle>();
    auto* bell = window->Find("Tabs/Bell")->GetComponent<Toggle>();
    EXPECT_EQ(catnip->group(), window->Find("Tabs")->GetComponent<ToggleGroup>());
    EXPECT_TRUE(bell->isOn());
    EXPECT_EQ(catnip->graphic()->rendererColor().a, 0);
    // x 282 lies between the tabs' left edges at 30 and 545, and y 1840 is 50 under their top, so
    // this hits Catnip. Bell going off is then the group's doing.
    Tap({282, 1840});
    EXPECT_TRUE(catnip->isOn());
    EXPECT_FALSE(bell->isOn());
    EXPECT_EQ(catnip->graphic()->rendererColor().a, 1);

    auto* scroll = window->Find("ScrollView")->GetComponent<ScrollRect>();
    EXPECT_EQ(scroll->content(), rect("ScrollView/Grid"));
    EXPECT_EQ(scroll->movementType(), ScrollRect::MovementType::Clamped);
    EXPECT_FALSE(scroll->horizontal());
    EXPECT_FLOAT_EQ(scroll->decelerationRate(), 0.2f);
    EXPECT_FALSE(window->Find("ScrollView")->GetComponent<Image>()->drawn());  // the mask hides its shape

    auto* shop = window->Find("ScrollView/Grid/BtnShop2");
    auto* fill = shop->GetComponent<Image>();
    EXPECT_EQ(fill->type(), Image::Type::Filled);
    EXPECT_EQ(fill->fillMethod(), Image::FillMethod::Radial360);
    EXPECT_EQ(fill->fillOrigin(), Image::kRadialTop);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.25f);
    EXPECT_FALSE(shop->GetComponent<Button>()->interactable());
    EXPECT_EQ(window->Find("ScrollView/Grid/BtnShop")->GetComponent<Button>()->pressedColor(),
              Color(128 / 255.0f, 128 / 255.0f, 128 / 255.0f));

    auto* price = window->Find("ScrollView/Grid/BtnShop2/Price")->GetComponent<Text>();
    EXPECT_EQ(price->plainText(), "10 캣닢");
    EXPECT_EQ(price->alignment(), Alignment::MiddleCenter);
    EXPECT_EQ(price->font(), "NanumGothic");
    EXPECT_FLOAT_EQ(price->inheritedAlpha(), 0.5f);  // from the window's canvas group
    Rect clip;
    ASSERT_TRUE(price->GetClipRect(clip));
    // As x, y, width and height this runs from 20 to 1060 across and from 20 to 1760 up.
    ExpectRect(clip, {20, 20, 1040, 1740});
}

TEST_F(Authoring, BadRectIsReportedWithItsPlace) {
    // The capture has to exist before the load, or the error would be logged without being
    // recorded.
    Log::Capture log;
    EXPECT_EQ(Resources::Load<Prefab>("BadRect"), nullptr);
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find("BadRect"), std::string::npos) << log.errors()[0];
    EXPECT_NE(log.errors()[0].find("/rect/size"), std::string::npos) << log.errors()[0];
}

}  // namespace
}  // namespace uitest
