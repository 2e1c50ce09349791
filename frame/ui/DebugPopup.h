#pragma once
// A diagnostics text that closes itself after m_autoCloseTime seconds (0 or less: stays).
#include <string>

#include "engine/ui/UILabel.h"
#include "frame/ui/BasePopup.h"

namespace hexfeast {

class DebugPopup : public BasePopup {
  public:
    static constexpr const char* ClassName = "DebugPopup";

    engine::Ref<engine::UILabel> m_content;
    float m_autoCloseTime = 3.f;

    void SetContent(const std::string& text);
    void SetContent(const std::string& text, float seconds);

    void Awake() override;
    void Update() override;
};

}  // namespace hexfeast
