/*
 * Keeps one table from type name to the function that adds that component and fills it from
 * template settings. The table starts with the engine's factories at its first use, and Register
 * and Find both go through it. DataTemplate looks factories up by name while building a tree, and
 * checks the settings for errors after a factory returns.
 */
#include "engine/bundle/ComponentRegistry.h"

#include <map>

#include "engine/render/TextureAsset.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"

namespace engine {

namespace {

// Passes the widget's present values as fallbacks, so a setting left out keeps what the component
// was created with.
void ReadWidget(UIWidget& w, TemplateProperties& s) {
    w.SetDimensions(s.Integer("width", w.width()), s.Integer("height", w.height()));
    w.setDepth(s.Integer("depth", w.depth()));
    w.setColor(s.Colour("color", w.color()));
}

std::map<std::string, ComponentRegistry::Factory> EngineFactories() {
    std::map<std::string, ComponentRegistry::Factory> f;
    f["SkeletonAnimation"] = [](SceneObject& o, TemplateProperties& s) {
        auto* c = o.AddComponent<SkeletonAnimation>();
        if (auto data = s.Asset<SkeletonDataAsset>("skeleton")) c->SetSkeletonData(data->data());
        c->animationName = s.Text("animation");
        c->loop = s.Flag("loop");
        c->timeScale = s.Number("timeScale", 1.f);
        c->sortingOrder = s.Integer("sortingOrder");
        c->color = s.Colour("color", c->color);
        c->keepLastPose = s.Flag("keepLastPose", c->keepLastPose);
    };
    f["UIWidget"] = [](SceneObject& o, TemplateProperties& s) { ReadWidget(*o.AddComponent<UIWidget>(), s); };
    f["UITexture"] = [](SceneObject& o, TemplateProperties& s) {
        auto* c = o.AddComponent<UITexture>();
        if (auto texture = s.Asset<TextureAsset>("texture")) c->mainTexture = texture->file();
        ReadWidget(*c, s);
    };
    f["UISprite"] = [](SceneObject& o, TemplateProperties& s) {
        auto* c = o.AddComponent<UISprite>();
        c->atlas = s.Asset<UIAtlas>("atlas");
        c->spriteName = s.Text("sprite");
        ReadWidget(*c, s);
    };
    f["UILabel"] = [](SceneObject& o, TemplateProperties& s) {
        auto* c = o.AddComponent<UILabel>();
        ReadWidget(*c, s);
        // Set only when given, so the label's own size stands otherwise.
        if (s.Has("fontSize")) c->setFontSize(s.Integer("fontSize"));
        c->setText(s.Text("text"));
    };
    f["UIBoxCollider"] = [](SceneObject& o, TemplateProperties& s) {
        o.AddComponent<UIBoxCollider>()->autoResize = s.Flag("autoResize", true);
    };
    return f;
}

std::map<std::string, ComponentRegistry::Factory>& Factories() {
    // As a function's static it is built on the first call, so a Register made during static
    // initialisation elsewhere still finds it ready.
    static std::map<std::string, ComponentRegistry::Factory> factories = EngineFactories();
    return factories;
}

}  // namespace

void ComponentRegistry::Register(const std::string& type, Factory factory) {
    Factories()[type] = std::move(factory);
}

const ComponentRegistry::Factory* ComponentRegistry::Find(const std::string& type) {
    auto it = Factories().find(type);
    // Map nodes do not move, so the pointer stays good when other types are registered;
    // registering the same type again replaces the function behind it.
    return it == Factories().end() ? nullptr : &it->second;
}

}  // namespace engine
