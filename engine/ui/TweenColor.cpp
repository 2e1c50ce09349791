/*
 * Drives a widget's colour from an InterfaceTween factor; without a widget it reads white and
 * writes nothing.
 */
#include "engine/ui/TweenColor.h"

#include "engine/ui/UIWidget.h"

namespace engine {

UIWidget* TweenColor::widget() const {
    return GetComponent<UIWidget>();
}

Color TweenColor::value() const {
    UIWidget* w = widget();
    return w ? w->color() : Color::White();
}

void TweenColor::Apply(float factor) {
    if (UIWidget* w = widget()) w->setColor(Color::Lerp(from, to, factor));
}

TweenColor* TweenColor::Begin(SceneObject* object, float duration, Color to) {
    if (!object) return nullptr;
    TweenColor* t = object->GetComponent<TweenColor>();
    if (!t) t = object->AddComponent<TweenColor>();
    // Starting from the colour shown now lets a new tween take over a running one without a jump.
    // It must be read before Sample or PlayForward can change it.
    t->from = t->value();
    t->to = to;
    t->duration = duration;
    t->ResetToBeginning(TweenDirection::Forward);
    if (duration <= 0.f)
        t->Sample(1.f);
    else
        t->PlayForward();
    return t;
}

}  // namespace engine
