// bench-deps: engine_ui
// Cost of routing one touch through a screen of 2,000 touchable widgets: the hit test alone, and a
// whole tap (press and click delivered) read from the input queue.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputRouter.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

namespace {

using namespace engine;

// Shared by every click callback and not cleared by BuildScreen, so a benchmark that counts clicks
// sets it to 0 itself.
int gClicks = 0;

class ClickCounter : public Component {
  public:
    void OnClick() { ++gClicks; }
};

// 2,000 buttons in 10 panels of 200 (a 20 x 10 grid of 36 x 36 cells each), three levels deep.
void BuildScreen() {
    // The library may call a benchmark function several times with growing iteration counts, so
    // each call starts from a reset engine instead of piling up more buttons.
    Engine::Reset();
    SceneObject* root = SceneObject::New("UI Root");
    root->AddComponent<UIRoot>()->scalingStyle = UIRoot::Scaling::Flexible;
    auto* counter = root->AddComponent<ClickCounter>();
    for (int p = 0; p < 10; ++p) {
        SceneObject* panelObject = SceneObject::New("Panel" + std::to_string(p), root);
        panelObject->AddComponent<UIPanel>()->depth = p;
        SceneObject* group = SceneObject::New("Group", panelObject);
        for (int i = 0; i < 200; ++i) {
            SceneObject* o = SceneObject::New("Button" + std::to_string(i), group);
            // Rows step by 36 and panels by 120, so a panel's ten rows reach under the next panels
            // and one point can lie on several buttons. Column 10 is centred on x = -342 + 360 =
            // 18.
            o->transform().setLocalPosition(
                {-342.f + 36.f * (i % 20), 600.f - 36.f * (i / 20) - 120.f * p, 0.f});
            auto* s = o->AddComponent<UISprite>();
            s->SetDimensions(34, 34);
            s->setDepth(i);
            o->AddComponent<UIBoxCollider>();
            // All buttons report to one counter, so a tap counts once whichever button wins.
            o->AddComponent<UIButton>()->onClick.push_back(Callback<>(counter, &ClickCounter::OnClick));
        }
    }
    Engine::Get().Step(1.f / 60.f);
}

void BM_RaycastThrough2000Widgets(benchmark::State& state) {
    BuildScreen();
    // The 18 aims at the centre of column 10 when the root's origin is at (360, 640) with one
    // pixel per unit.
    const Vec2 point{360.f + 18.f, 640.f};
    for (auto _ : state) benchmark::DoNotOptimize(InputRouter::Raycast(point));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RaycastThrough2000Widgets);

void BM_TapThrough2000Widgets(benchmark::State& state) {
    BuildScreen();
    gClicks = 0;
    const Vec2 point{360.f + 18.f, 640.f};
    for (auto _ : state) {
        Input::QueuePointerDown(point);
        Input::QueuePointerUp(point);
        Input::ProcessQueue();
    }
    // Compared for equality, so a missed click and a doubled one both spoil the run.
    if (gClicks != static_cast<int>(state.iterations())) state.SkipWithError("a tap did not click");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TapThrough2000Widgets);

}  // namespace
