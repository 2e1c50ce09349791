#pragma once
// A dialog: a board with a text, a background that may close it when touched, a board that may
// be dragged, and a touch blocker shown while the dialog opens or closes. Its parts are found by
// the names of its children ("BgCollider", "Board", "Board/Content", "TouchBlocker") when the
// template does not set them.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Task.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "frame/ui/BasePopup.h"
#include "frame/ui/BoardDrag.h"

namespace hexfeast {

class ClassicPopup : public BasePopup {
  public:
    static constexpr const char* ClassName = "ClassicPopup";

    engine::Ref<engine::UISprite> m_bgCollider;
    engine::Ref<BoardDrag> m_boardDrag;
    engine::Ref<engine::UISprite> m_popupSprite;
    engine::Ref<engine::UILabel> m_content;
    engine::Ref<engine::UIWidget> m_touchBlocker;
    int m_touchBlockerDepth = 10000;
    bool m_closeOnBgClick = false;
    bool m_blockTouchOnOpen = false;
    bool m_blockTouchOnClose = true;

    bool Draggable() const { return _draggable; }
    void setDraggable(bool value) {
        _draggable = value;
        ApplyDraggable();
    }
    void ApplyDraggable();

    // Called when the stored settings are edited (never during play).
    virtual void OnValidate() { ApplyDraggable(); }
    virtual void SetContent(const std::string& text);
    void SetRect(int width, int height);
    // Binds a label (the content label when no target is given) to a localisation key; an empty
    // missing-key text becomes "ERROR : " + key.
    virtual void SetLocalize(const std::string& key, const std::string& keyNotFoundText = {},
                             engine::SceneObject* target = nullptr, const std::string& extendText = {});
    virtual void OnClickBg();

    void Destroy() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  protected:
    // Hides the blocker once the show animation has ended.
    engine::Task WaitForCompletion();
    void ShowTouchBlocker(bool show);

  private:
    bool _draggable = false;
};

}  // namespace hexfeast
