#pragma once
// A toast: slides in from one edge of the screen, closes by itself after m_autoCloseTime seconds
// (0 or less: stays) or when its board is clicked.
#include <string>

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "frame/ui/BasePopup.h"

namespace hexfeast {

class NotificationPopup : public BasePopup {
  public:
    static constexpr const char* ClassName = "NotificationPopup";
    enum class Side { Top = 0, Bottom = 1, Left = 2, Right = 3 };

    Side m_side = Side::Top;
    engine::Ref<engine::UISprite> m_boardSprite;
    engine::Ref<engine::UILabel> m_content;
    float m_autoCloseTime = 3.f;
    bool m_closeOnClick = true;

    void SetContent(const std::string& text);
    void SetContent(const std::string& text, float seconds);
    void OnClickBoard();

    void Awake() override;
    void Update() override;

  private:
    void PlaceOutsideScreen();
};

}  // namespace hexfeast
