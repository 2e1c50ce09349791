#pragma once
// A drop-down choice: a click opens a list of its items above everything else (a panel drawn after
// all others, with a full-screen catcher behind it); a click on an item chooses it and closes the
// list, a click anywhere else only closes it. The change list runs only when the value really
// changes, with `current` naming the list.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/geometry/Color.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIEventDelegate.h"
#include "engine/ui/UIEventReceiver.h"
#include "engine/ui/UIFont.h"
#include "engine/ui/UIList.h"

namespace engine {

class UILabel;

class UIPopupList : public Copyable<UIPopupList>, public UIEventReceiver {
  public:
    enum class Position { Below, Above };

    // The list whose change list is running; null otherwise.
    static UIPopupList* current;

    std::vector<std::string> items;
    // Items are dictionary keys: the list and the text label show their texts, the value stays the key.
    bool isLocalized = false;
    // Shows the value; optional.
    Ref<UILabel> textLabel;
    UIEventDelegate::List onChange;
    Position position = Position::Below;
    UIFontPtr font;
    int fontSize = 26;
    float itemHeight = 48.f;
    // The list's box: a sprite of this atlas (a placeholder shape without one), tinted.
    UIAtlasPtr atlas;
    std::string backgroundSprite = "popup_background";
    Color backgroundColor = Color::White();
    Color textColor = Color::White();
    Color chosenColor = Color::FromBytes(255, 210, 80);  // the row of the present value

    const std::string& value() const { return value_; }
    void setValue(const std::string& v);
    // What an item reads as on screen.
    std::string DisplayText(const std::string& item) const;

    bool isOpen() const;
    void Open();
    void Close();
    // The open list's object, null when closed.
    SceneObject* listObject() const { return list_.value.get(); }

    void OnClick() override;
    void OnDisable() override;

  private:
    std::string value_;
    Uncopied<Ref<SceneObject>> list_;
};

}  // namespace engine
