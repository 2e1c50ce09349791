#pragma once
// A busy indicator: its text gains and loses dots, one step every 0.5 s, while it is enabled.
// It has no end of its own; the code that opened it closes it.
#include <string>

#include "engine/core/Task.h"
#include "engine/ui/UILabel.h"
#include "frame/ui/BasePopup.h"

namespace hexfeast {

class LoadingPopup : public BasePopup {
  public:
    static constexpr const char* ClassName = "LoadingPopup";

    engine::Ref<engine::UILabel> m_content;
    std::string m_loadingText = "Loading";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Task UpdateContent();
};

}  // namespace hexfeast
