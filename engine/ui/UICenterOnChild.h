#pragma once
// Sits on a scroll view's content object and springs the content so that one child is centred in
// the panel: at start, on re-enable, and whenever a drag of the scroll view ends. With a next-page
// threshold, a drag that moved farther than it goes to the neighbouring child in the drag's
// direction even when the nearest child is still the centred one.
//
// When it first finds its scroll view it binds the scroll view's four events to OnDragStarted,
// OnDragFinished, OnMomentumMove and OnStoppedMoving (empty here, for derived classes).
#include <functional>

#include "engine/core/Component.h"
#include "engine/geometry/Vector.h"
#include "engine/ui/UIEventDelegate.h"
#include "engine/ui/UIList.h"

namespace engine {

class UIScrollView;
class Transform;

class UICenterOnChild : public Copyable<UICenterOnChild> {
  public:
    float springStrength = 8.f;
    float nextPageThreshold = 0.f;
    // Runs when a child has been chosen (the spring starts then).
    std::function<void(SceneObject*)> onCenter;
    // Runs when the spring arrives.
    UIEventDelegate::List onFinished;

    SceneObject* centeredObject() const { return centeredObject_.value.get(); }
    // The scroll view, once found (Recenter finds it).
    UIScrollView* scrollView() const { return scrollView_.value.get(); }

    // Centres the child nearest the panel centre (see the next-page threshold).
    void Recenter();
    // Centres the target at the panel's centre.
    virtual void CenterOn(Transform* target);
    // Springs the content so the target sits at the given world point and records it at once.
    void CenterOn(Transform* target, Vec3 panelCenter);

    virtual void OnDragStarted() {}
    virtual void OnDragFinished() {}
    virtual void OnMomentumMove() {}
    virtual void OnStoppedMoving() {}

    void Start() override;
    void OnEnable() override;

  protected:
    // Finds the scroll view above (binding its events once); null when there is none.
    UIScrollView* FindScrollView();

  private:
    void SpringFinished();

    // Found and bound per component: a copy finds its own.
    Uncopied<Ref<UIScrollView>> scrollView_;
    Uncopied<Ref<SceneObject>> centeredObject_;
    Uncopied<bool> bound_;
};

}  // namespace engine
