#pragma once
// The two test popups of the popup tester scene. Each writes one line per creation, enable and
// close ("Awake TestDialog1", ...) to the engine's log, then does what every popup does.
#include "engine/core/Log.h"
#include "frame/ui/BasePopup.h"

namespace hexfeast {

template <typename Self>
class LoggingTestDialog : public BasePopup {
  public:
    void Awake() override {
        engine::Log::Info("Awake ", Self::ClassName);
        BasePopup::Awake();
    }
    void OnEnable() override {
        engine::Log::Info("OnEnable ", Self::ClassName);
        BasePopup::OnEnable();
    }
    void Destroy() override {
        engine::Log::Info("Destroy ", Self::ClassName);
        BasePopup::Destroy();
    }
};

class TestDialog1 : public LoggingTestDialog<TestDialog1> {
  public:
    static constexpr const char* ClassName = "TestDialog1";
};

class TestDialog2 : public LoggingTestDialog<TestDialog2> {
  public:
    static constexpr const char* ClassName = "TestDialog2";
};

}  // namespace hexfeast
