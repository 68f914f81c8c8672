/*
 * Loads a pop-up prefab from the test data and checks that the authored values reach the running
 * tweens. The scale is followed frame by frame from the first frame on, then the group on the root
 * is played, which restarts the tweens and raises its lifetime.
 */
#include "engine/resources/Prefab.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/Tweener/GroupTween.h"
#include "game/Tweener/TweenUIAlpha.h"
#include "game/Tweener/TweenUIScale.h"
#include "tweener_fixture.h"

namespace tweentest {
namespace {

class TweenPrefab : public TweenTest {
protected:
    void SetUp() override {
        TweenTest::SetUp();
        // The two strings are joined by the preprocessor stage, so the macro has to be a string
        // literal.
        Resources::SetRoot(PURRADE_TEST_DATA_DIR "/tweener");
    }
    void TearDown() override {
        TweenTest::TearDown();
        // Drops the cached prefabs, so the next test does not pick up assets loaded from this
        // root.
        Resources::UnloadAll();
    }
};

TEST_F(TweenPrefab, AnAuthoredPopUpPlaysOnItsFirstFrameAlongItsCurve) {
    const Prefab* prefab = Resources::Load<Prefab>("Prefabs/PopUp");
    ASSERT_NE(prefab, nullptr);
    GameObject* popUp = Instantiate(prefab);
    ASSERT_NE(popUp, nullptr);
    GameObject* window = popUp->Find("Window");
    ASSERT_NE(window, nullptr);
    auto scale = [&] { return window->transform()->localScale().x; };
    // Creating the object alone writes nothing. The tween takes hold on the first frame.
    EXPECT_FLOAT_EQ(scale(), 1);

    // Delay 0.25 s, then the authored bump: 1.2 at the middle of the run, 1 at its end; ping-pong.
    const float expected[] = {0, 0.6f, 1.2f, 1.1f, 1, 1, 1.1f, 1.2f};
    for (float e : expected) {
        Frame();
        EXPECT_NEAR(scale(), e, 1e-4f) << "frame " << Time::frameCount();
    }

    // The group and the second tween, authored with the short from/to names.
    auto* group = popUp->GetComponent<GroupTween>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->lifeTime, 0.5f);
    group->Play();
    // The authored 0.5 is too short and becomes 0.25 of delay plus 1 of duration.
    EXPECT_FLOAT_EQ(group->lifeTime, 1.25f);
    Color c = window->GetComponent<Image>()->color();
    EXPECT_FLOAT_EQ(c.r, 1);
    EXPECT_NEAR(c.g, 128 / 255.0f, 1e-4f);
    EXPECT_FLOAT_EQ(c.a, 0.5f);
    // The last frame left the scale at 1.2, so 0 shows that the group restarted the tween.
    EXPECT_FLOAT_EQ(scale(), 0);
}

}  // namespace
}  // namespace tweentest
