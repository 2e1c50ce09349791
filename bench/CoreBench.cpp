// bench-deps: engine_core frame
// The cost of one frame of the engine loop, and of one message-bus post.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "frame/NotificationCenter.h"

namespace {

// Together with Mover this changes every object's transform twice a frame, once by rotation and
// once by position.
class Spinner : public engine::Component {
  public:
    float angle = 0.f;
    void Update() override {
        angle += 1.f;
        transform().setLocalRotationZ(angle);
    }
};
class Mover : public engine::Component {
  public:
    void Update() override {
        auto p = transform().localPosition();
        transform().setLocalPosition({p.x + 0.1f, p.y, p.z});
    }
};
// Leaves the transform alone, so it adds little beyond the cost of a LateUpdate call.
class Idle : public engine::Component {
  public:
    int frames = 0;
    void LateUpdate() override { ++frames; }
};

// Each timed step makes 3000 component calls: 2000 to Update and 1000 to LateUpdate.
void BM_FrameStep1000Objects3Components(benchmark::State& state) {
    engine::Engine::Reset();
    for (int i = 0; i < 1000; ++i) {
        auto* o = engine::SceneObject::New("Obj" + std::to_string(i));
        o->AddComponent<Spinner>();
        o->AddComponent<Mover>();
        o->AddComponent<Idle>();
    }
    auto& e = engine::Engine::Get();
    e.Step(1.f / 60.f);  // run the Starts
    for (auto _ : state) e.Step(1.f / 60.f);
    engine::Engine::Reset();
}
BENCHMARK(BM_FrameStep1000Objects3Components)->Unit(benchmark::kMicrosecond);

// Counts only posts that carry data, which makes the handler read the notification it receives.
struct Observer : engine::Object {
    int64_t calls = 0;
    void On(const hexfeast::Notification& n) { calls += n.data ? 1 : 0; }
};

void BM_PostNotificationTo10Observers(benchmark::State& state) {
    auto& bus = hexfeast::NotificationCenter::defaultCenter();
    bus.Clear();
    // Sized once and never grown, because the delegates are made from the elements' addresses and
    // a reallocation would move them.
    std::vector<Observer> observers(10);
    for (auto& o : observers)
        bus.RegisterObserver("GAME_SCORE_NOTIFICATION", hexfeast::notificationDelegate(&o, &Observer::On));
    // Made once outside the loop, so the timing covers delivery and not the building of the table.
    auto data = engine::Table::Make({{"score", int32_t(42)}});
    for (auto _ : state) bus.PostNotification(nullptr, "GAME_SCORE_NOTIFICATION", data);
    benchmark::DoNotOptimize(observers[0].calls);
    // Empties the bus while the observers still exist, as they go out of scope right after.
    bus.Clear();
}
BENCHMARK(BM_PostNotificationTo10Observers);

}  // namespace
