// One frame of a busy interface: a 500-element canvas (a heads-up bar, nine windows of rows with
// icons, labels and buttons, and a masked scroll view with a grid of buttons), with the pointer
// tapping a button in the scroll view, then pressing, dragging the view and letting go, while a
// timer text, a gauge and a sliding window change every frame and every drawn text is read as the
// renderer would. The last line compares the mean frame with the 1/60 s budget.
#include <benchmark/benchmark.h>

#include "support/MeanTimeReporter.h"

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace {

constexpr int kElements = 500;
constexpr double kFrame = 1.0 / 60;

int gElements = 0;
long gClicks = 0;
Text* gTimer = nullptr;
Image* gGauge = nullptr;
RectTransform* gSliding = nullptr;
Vector2 gPressPoint;

// What a stage's interface changes every frame, from Update as its tweens and timers do.
class Ticker : public Behaviour {
protected:
    void Update() override {
        ++frame_;
        gTimer->SetText(std::to_string(60 - frame_ % 600 / 10) + "." + std::to_string(frame_ % 10));
        gGauge->SetFillAmount(static_cast<float>(frame_ % 600) / 600);
        gSliding->SetAnchoredPosition({-40.0f + static_cast<float>(frame_ % 120), 300});
    }

private:
    long frame_ = 0;
};

RectTransform* Rect(const char* name, GameObject* parent, Vector2 amin, Vector2 amax, Vector2 pos,
                    Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
    GameObject* g = GameObject::Create(name, parent);
    auto* rt = g->SetTransformType<RectTransform>();
    rt->SetAnchors(amin, amax);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    ++gElements;
    return rt;
}

Text* Label(GameObject* parent, std::string text, int size) {
    RectTransform* rt = Rect("Text", parent, {0, 0}, {1, 1}, {0, 0}, {-10, -10});
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->SetText(std::move(text));
    t->SetFontSize(size);
    t->SetAlignment(Alignment::MiddleCenter);
    t->SetRaycastTarget(false);
    return t;
}

Button* MakeButton(GameObject* parent, Vector2 pos, Vector2 size, const char* caption) {
    RectTransform* rt = Rect("Button", parent, {1, 0.5f}, {1, 0.5f}, pos, size);
    rt->gameObject()->AddComponent<Image>();
    auto* b = rt->gameObject()->AddComponent<Button>();
    b->onClick().AddListener([] { ++gClicks; });
    Label(rt->gameObject(), caption, 28);
    return b;
}

void BuildCanvas() {
    World::Reset();
    Platform::SetScreenSize(1080, 2340);
    gElements = 0;
    GameObject* root = GameObject::Create("Canvas");
    root->SetTransformType<RectTransform>();
    root->AddComponent<Canvas>();
    ++gElements;

    // Heads-up bar: timer, gauge, three currency panels.
    RectTransform* bar = Rect("TopBar", root, {0, 1}, {1, 1}, {0, 0}, {0, 180}, {0.5f, 1});
    bar->gameObject()->AddComponent<Image>();
    gTimer = Label(bar->gameObject(), "60.0", 48);
    RectTransform* gauge = Rect("Gauge", bar->gameObject(), {0, 0}, {1, 0}, {0, 20}, {-200, 24});
    gGauge = gauge->gameObject()->AddComponent<Image>();
    gGauge->SetType(Image::Type::Filled);
    for (int i = 0; i < 3; ++i) {
        RectTransform* panel =
            Rect("Currency", bar->gameObject(), {0, 1}, {0, 1}, {180.0f + 300 * i, -60}, {260, 80});
        panel->gameObject()->AddComponent<Image>();
        Rect("Icon", panel->gameObject(), {0, 0.5f}, {0, 0.5f}, {40, 0}, {64, 64})
            ->gameObject()
            ->AddComponent<Image>();
        Label(panel->gameObject(), "<color=#00ff00>1,250</color>", 36);
    }

    // Windows of rows, one of them sliding in and out.
    for (int w = 0; w < 9; ++w) {
        RectTransform* win =
            Rect("Window", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {-40.0f + 10 * w, 300.0f - 60 * w}, {900, 1100});
        win->gameObject()->AddComponent<Image>();
        win->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.9f);
        if (w == 0) gSliding = win;
        RectTransform* title = Rect("Title", win->gameObject(), {0, 1}, {1, 1}, {0, 0}, {0, 100}, {0.5f, 1});
        title->gameObject()->AddComponent<Text>()->SetText("상점 Shop");
        RectTransform* list = Rect("List", win->gameObject(), {0, 0}, {1, 1}, {0, -50}, {-40, -140});
        auto* v = list->gameObject()->AddComponent<VerticalLayoutGroup>();
        v->SetSpacing(8);
        v->SetControlChildWidth(true);
        for (int r = 0; r < 8; ++r) {
            RectTransform* row = Rect("Row", list->gameObject(), {0, 1}, {0, 1}, {0, 0}, {0, 110});
            row->gameObject()->AddComponent<Image>();
            Rect("Icon", row->gameObject(), {0, 0.5f}, {0, 0.5f}, {60, 0}, {90, 90})
                ->gameObject()
                ->AddComponent<Image>();
            RectTransform* name = Rect("Name", row->gameObject(), {0, 0}, {1, 1}, {-60, 0}, {-400, 0});
            name->gameObject()->AddComponent<Text>()->SetText("고양이 젤리 <color=#ff0000>x" +
                                                              std::to_string(r + 1) + "</color>");
            MakeButton(row->gameObject(), {-110, 0}, {180, 80}, "구매");
        }
    }

    // A masked scroll view of a button grid, topmost, where the pointer works.
    RectTransform* view = Rect("ScrollView", root, {0, 0}, {1, 0}, {0, 40}, {-80, 700}, {0.5f, 0});
    view->gameObject()->AddComponent<Image>();
    view->gameObject()->AddComponent<Mask>();
    RectTransform* content =
        Rect("Content", view->gameObject(), {0, 1}, {1, 1}, {0, 0}, {0, 2400}, {0.5f, 1});
    auto* grid = content->gameObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({220, 220});
    grid->SetSpacing({20, 20});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(4);
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    while (gElements + 2 <= kElements - 1) {
        RectTransform* cell = Rect("Cell", content->gameObject(), {0, 0}, {0, 0}, {0, 0}, {100, 100});
        cell->gameObject()->AddComponent<Image>();
        cell->gameObject()->AddComponent<Button>()->onClick().AddListener([] { ++gClicks; });
        Label(cell->gameObject(), "<color=#ffff00>99</color>", 30);
    }
    while (gElements < kElements)
        Rect("Spark", root, {0, 0}, {0, 0}, {50, 50}, {8, 8})->gameObject()->AddComponent<Image>();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject::Create("Ticker")->AddComponent<Ticker>();

    FrameLoop::Step(kFrame);   // Start and the first layout stay out of the measurement
    gPressPoint = {200, 600};  // over the first cells of the scroll view
}

struct Measured {
    double secondsPerFrame = -1;
    double passesPerFrame = 0;
    double clicks = 0;
};
Measured gMeasured;

void BM_Frame(benchmark::State& state) {
    BuildCanvas();
    gClicks = 0;
    const uint64_t passes = CanvasUpdate::passCount();
    long frame = 0, lines = 0;
    for (auto _ : state) {
        // A tap on a cell (a click), then a press that drags the list 60 pixels and lets go.
        switch (frame % 6) {
            case 0:
                Input::SetPointer(true, gPressPoint);
                break;
            case 1:
                Input::SetPointer(false, gPressPoint);
                break;
            case 2:
                Input::SetPointer(true, gPressPoint);
                break;
            case 3:
                Input::SetPointer(true, gPressPoint + Vector2{0, 30});
                break;
            case 4:
                Input::SetPointer(true, gPressPoint + Vector2{0, 60});
                break;
            case 5:
                Input::SetPointer(false, gPressPoint + Vector2{0, 60});
                break;
        }
        FrameLoop::Step(kFrame);
        // What the renderer reads of every text it draws: lines, broken again only where changed.
        for (Canvas* c : Canvas::RootCanvases())
            for (auto& g : c->drawList())
                if (auto* t = dynamic_cast<Text*>(g.get())) lines += static_cast<long>(t->lines().size());
        ++frame;
    }
    const auto n = static_cast<double>(state.iterations());
    gMeasured.passesPerFrame = static_cast<double>(CanvasUpdate::passCount() - passes) / n;
    gMeasured.clicks = static_cast<double>(gClicks) / n;
    benchmark::DoNotOptimize(lines);
    state.counters["elements"] = gElements;
    state.counters["passes"] = gMeasured.passesPerFrame;
    World::Reset();
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    Log::SetEcho(false);
    MeanTimeReporter reporter;
    if (!RunBenchmarks(argc, argv, reporter)) return 1;
    gMeasured.secondsPerFrame = reporter.Of("BM_Frame");
    if (gMeasured.secondsPerFrame < 0) {
        std::printf("no frame was measured\n");
        return 1;
    }
    std::printf("frame %.1f us over %d elements, %.2f layout passes and %.3f clicks per frame\n",
                gMeasured.secondsPerFrame * 1e6, gElements, gMeasured.passesPerFrame, gMeasured.clicks);
    std::printf("ratio frame_budget %.4f\n", gMeasured.secondsPerFrame / kFrame);
    std::fflush(stdout);
    return 0;
}
