/*
 * Builds overlay objects from small steps that call one another: Layer makes a bare root with its
 * panel, Root adds a backdrop to it, and Button is a Child carrying a Sprite and, when it has a
 * caption, a Label. Callers get pointers to what was added and order their widgets by the depth
 * they pass. One atlas serves every sprite made here.
 */
#include "engine/services/OverlayParts.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventDelegate.h"
#include "engine/ui/UIFont.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"

namespace engine::OverlayParts {

SceneObject* Root(const std::string& name, Color backdrop) {
    SceneObject* root = Layer(name);
    SceneObject* back = Child(root, "Backdrop", 0.f, 0.f);
    // Depth 0 keeps the backdrop at the bottom, so content on this root needs depth 1 or more to
    // show in front of it.
    Sprite(back, "white", 4000, 4000, 0, backdrop);
    back->AddComponent<UIBoxCollider>();
    return root;
}

SceneObject* Layer(const std::string& name) {
    SceneObject* root = SceneObject::New(name);
    DontDestroyOnLoad(root);
    root->AddComponent<UIRoot>()->manualHeight = 1280;
    auto* panel = root->AddComponent<UIPanel>();
    // Above every popup: the platform's overlay covers the whole game while it shows.
    panel->sortingLayerName = "Popup";
    panel->sortingOrder = 30000;
    return root;
}

SceneObject* Child(SceneObject* parent, const std::string& name, float x, float y) {
    SceneObject* child = parent->AddChild(SceneObject::Create(name));
    child->transform().setLocalPosition({x, y, 0.f});
    return child;
}

UISprite* Sprite(SceneObject* o, const std::string& name, int w, int h, int depth, Color color) {
    // Loaded at the first sprite and held for the rest of the run, so later sprites reuse it.
    static const std::shared_ptr<UIAtlas> atlas = UIAtlas::Load("Atlas/Interface");
    auto* s = o->AddComponent<UISprite>();
    s->atlas = atlas;
    s->spriteName = name;
    s->SetDimensions(w, h);
    s->setDepth(depth);
    s->setColor(color);
    return s;
}

UILabel* Label(SceneObject* o, const std::string& text, int size, int w, int h, int depth, Color color) {
    auto* l = o->AddComponent<UILabel>();
    l->setFont(UIFont::Of(UIFont::Role::Title));
    l->setFontSize(size);
    l->SetDimensions(w, h);
    l->setDepth(depth);
    l->setColor(color);
    l->setEffect(UILabel::Effect::Outline, Color::FromBytes(60, 30, 10), 3);
    l->setText(text);
    return l;
}

SceneObject* Button(SceneObject* parent, const std::string& name, float x, float y, int w, int h,
                    const std::string& sprite, const std::string& caption, int depth, Callback<> click) {
    SceneObject* o = Child(parent, name, x, y);
    Sprite(o, sprite, w, h, depth, Color::White());
    o->AddComponent<UIBoxCollider>();
    auto* button = o->AddComponent<UIButton>();
    UIEventDelegate::Add(button->onClick, UIEventDelegate(std::move(click)));
    // An empty caption adds no label object. Otherwise the label is smaller than its button and
    // one depth in front: a 300 by 100 button at depth 5 gets a 270 by 76 label at depth 6.
    if (!caption.empty())
        Label(Child(o, "Label", 0.f, 4.f), caption, 34, w - 30, h - 24, depth + 1, Color::White());
    return o;
}

}  // namespace engine::OverlayParts
