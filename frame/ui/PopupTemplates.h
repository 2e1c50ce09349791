#pragma once
// The built-in popup templates, registered under "Prefabs/Popup/" + class name: each a panel on
// the interface root with a dimmed background collider, a board with its text and buttons, a
// touch blocker and a show/hide preset.
#include <memory>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/SceneObject.h"
#include "engine/geometry/Color.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "frame/ui/ConfirmPopup.h"
#include "frame/ui/YesNoPopup.h"

namespace hexfeast {

class TweenComponents;

class PopupTemplates {
  public:
    static constexpr engine::Color kInk{0.30f, 0.18f, 0.10f, 1.f};
    static constexpr engine::Color kYes{0.93f, 0.49f, 0.20f, 1.f};
    static constexpr engine::Color kNo{0.45f, 0.62f, 0.80f, 1.f};

    // The three button looks: orange for the main choice, blue for the other, red for a warning.
    enum class ButtonStyle { Primary, Secondary, Warning };

    // Registers every template of this folder (again after a reset does no harm).
    static void RegisterAll();

    // The pieces the templates are made of, for the templates of other folders.
    static const engine::UIAtlasPtr& Atlas();
    // The interface atlas ("Atlas/Interface"): frames, buttons, icons and mascots.
    // A sprite of the interface atlas tinted with the colour; "white", "round" and "circle" are
    // plain shapes made to be tinted.
    static engine::UISprite* AddSprite(engine::SceneObject* object, const std::string& sprite, int width,
                                       int height, int depth, engine::Color color);
    static engine::UILabel* AddLabel(engine::SceneObject* parent, const std::string& name,
                                     const std::string& text, int fontSize, int width, int height, int depth,
                                     engine::Color color);
    static engine::SceneObject* AddChild(engine::SceneObject* parent, const std::string& name, float x = 0.f,
                                         float y = 0.f);
    // The full-screen dimmed background "BgCollider".
    static engine::SceneObject* AddBackground(engine::SceneObject* root, float alpha = 0.55f);
    // The board "Board" with its text "Content".
    static engine::SceneObject* AddBoard(engine::SceneObject* root, int width, int height);
    // A button under the board with its label "Label", tagged "Button" for the button decoration;
    // its clicks are wired by the caller. It flattens while pressed.
    static engine::SceneObject* AddButton(engine::SceneObject* board, const std::string& name, float x,
                                          float y, const std::string& text,
                                          ButtonStyle style = ButtonStyle::Primary);
    // The round red close button of the kit, without a caption; its clicks are wired by the caller.
    static engine::SceneObject* AddCloseButton(engine::SceneObject* parent, const std::string& name, float x,
                                               float y);
    // A check box "CheckBox" at (x, y) with its text "CheckBoxLabel" to its right, for a popup's
    // "don't show again today" choice; returns its toggle.
    static engine::UIToggle* AddCheckBox(engine::SceneObject* board, float x, float y,
                                         const std::string& text, const std::string& key);
    // The full-screen widget "TouchBlocker" that swallows touches while shown.
    static engine::SceneObject* AddTouchBlocker(engine::SceneObject* root);
    // A panel on the root and the dialog preset: fade of the panel and a pop of the board.
    static TweenComponents* AddDialogPanelAndPreset(engine::SceneObject* root, engine::SceneObject* board);
    static void WireClick(engine::SceneObject* button, engine::Callback<> click);
    // The label shows the dictionary text of the key, and its present text where the dictionary
    // lacks it; a text set later by the caller replaces it for good (KeepText).
    static void Localize(engine::UILabel* label, const std::string& key);
    static void Localize(engine::SceneObject* root, const std::string& labelPath, const std::string& key);
    // Drops the label's localisation, so the text just set stays.
    static void KeepText(engine::UILabel* label);

    // A one-button dialog of class T (a ConfirmPopup): board, text, "Button", blocker, preset.
    template <typename T>
    static std::unique_ptr<engine::SceneObject> Confirm() {
        std::unique_ptr<engine::SceneObject> root = engine::SceneObject::Create(T::ClassName);
        ConfirmPopup* popup = root->AddComponent<T>();
        AddBackground(root.get());
        engine::SceneObject* board = AddBoard(root.get(), 560, 380);
        engine::SceneObject* button = AddButton(board, "Button", 0.f, -120.f, "OK");
        WireClick(button, engine::Callback<>(popup, &ConfirmPopup::OnClickButton));
        Localize(button, "Label", "txt_ok");
        AddTouchBlocker(root.get());
        AddDialogPanelAndPreset(root.get(), board);
        return root;
    }
    // A two-button dialog of class T (a YesNoPopup): "YesButton" left, "NoButton" right.
    template <typename T>
    static std::unique_ptr<engine::SceneObject> YesNo() {
        std::unique_ptr<engine::SceneObject> root = engine::SceneObject::Create(T::ClassName);
        YesNoPopup* popup = root->AddComponent<T>();
        AddBackground(root.get());
        engine::SceneObject* board = AddBoard(root.get(), 560, 380);
        engine::SceneObject* yes = AddButton(board, "YesButton", -130.f, -120.f, "Yes");
        WireClick(yes, engine::Callback<>(popup, &YesNoPopup::OnClickButtonYes));
        Localize(yes, "Label", "txt_yes");
        engine::SceneObject* no = AddButton(board, "NoButton", 130.f, -120.f, "No", ButtonStyle::Secondary);
        WireClick(no, engine::Callback<>(popup, &YesNoPopup::OnClickButtonNo));
        Localize(no, "Label", "txt_no");
        AddTouchBlocker(root.get());
        AddDialogPanelAndPreset(root.get(), board);
        return root;
    }
};

}  // namespace hexfeast
