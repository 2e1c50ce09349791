#pragma once
// A small interface scene for toolkit tests: a root whose units are screen pixels (720 x 1280,
// so interface (0, 0) is screen (360, 640)), helpers to add panels and touchable widgets, and a
// receiver that writes the events it gets into a journal.
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/ui/FrameDrawer.h"
#include "engine/ui/Input.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIEventReceiver.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"
#include "tests/EngineFixture.h"

namespace hexfeast::testing {

class EventJournal : public engine::Component, public engine::UIEventReceiver {
  public:
    static std::vector<std::string>& log() {
        static std::vector<std::string> l;
        return l;
    }
    void OnPress(bool pressed) override { Note(pressed ? "press" : "release"); }
    void OnClick() override { Note("click"); }
    void OnDragStart() override { Note("dragstart"); }
    void OnDrag(engine::Vec2 d) override {
        Note("drag");
        dragged += d;
    }
    void OnDragEnd() override { Note("dragend"); }
    engine::Vec2 dragged;

  private:
    void Note(const char* what) { log().push_back(gameObject()->name() + ":" + what); }
};

class UITest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        EventJournal::log().clear();
        engine::FrameDrawer::Attach(&renderer);
        rootObject = engine::SceneObject::New("UI Root");
        auto* root = rootObject->AddComponent<engine::UIRoot>();
        root->scalingStyle = engine::UIRoot::Scaling::Flexible;
        panel = AddPanel(rootObject, "Panel", 0);
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::FrameDrawer::Attach(nullptr);
    }

    engine::UIPanel* AddPanel(engine::SceneObject* parent, const std::string& name, int depth) {
        auto* o = engine::SceneObject::New(name, parent);
        auto* p = o->AddComponent<engine::UIPanel>();
        p->depth = depth;
        return p;
    }
    // A widget with a collider and a journal, centred at interface (x, y).
    template <typename W = engine::UIWidget>
    W* AddTouchable(engine::SceneObject* parent, const std::string& name, float x, float y, int w, int h,
                    int depth) {
        auto* o = engine::SceneObject::New(name, parent);
        o->transform().setLocalPosition({x, y, 0.f});
        auto* widget = o->AddComponent<W>();
        widget->SetDimensions(w, h);
        widget->setDepth(depth);
        o->AddComponent<engine::UIBoxCollider>();
        o->AddComponent<EventJournal>();
        return widget;
    }
    // Screen point of an interface point.
    static engine::Vec2 Screen(float x, float y) { return {360.f + x, 640.f - y}; }
    void Tap(engine::Vec2 p) {
        engine::Input::QueuePointerDown(p);
        engine::Input::QueuePointerUp(p);
        Step();
    }
    static std::vector<std::string>& Log() { return EventJournal::log(); }

    engine::HeadlessRenderer renderer{{720.f, 1280.f}};
    engine::SceneObject* rootObject = nullptr;
    engine::UIPanel* panel = nullptr;
};

}  // namespace hexfeast::testing
