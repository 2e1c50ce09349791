#pragma once
// A screen fader for tests: a full-screen cover whose show preset brings it up in 0.1 s;
// `configure` may change the preset before it is built.
#include <functional>
#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UISprite.h"
#include "frame/ui/ScreenFader.h"
#include "frame/ui/TweenComponents.h"

namespace hexfeast::testing {

inline ScreenFader* AddTestFader(engine::SceneObject* parent = nullptr,
                                 const std::function<void(TweenComponents&)>& configure = {}) {
    engine::SceneObject* o = engine::SceneObject::New("Fader", parent);
    auto* cover = o->AddComponent<engine::UISprite>();
    cover->SetDimensions(4000, 4000);
    cover->setColor(engine::Color::Black());
    o->AddComponent<engine::UIBoxCollider>();
    auto preset = std::make_unique<TweenComponents>();
    preset->duration = 0.1f;
    preset->alphaTarget = engine::AlphaTargetRef(cover);
    preset->alphaFrom = 0.f;
    preset->alphaDuration = 0.1f;
    if (configure) configure(*preset);
    preset->setEnabled(false);
    o->AddComponent(std::move(preset));
    return o->AddComponent<ScreenFader>();
}

}  // namespace hexfeast::testing
