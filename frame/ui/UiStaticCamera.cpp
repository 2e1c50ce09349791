/*
 * Each camera object that awakes switches off the one held in the static reference, then takes its
 * place there.
 */
#include "frame/ui/UiStaticCamera.h"

namespace hexfeast {

engine::Ref<engine::SceneObject> UiStaticCamera::currentCameraObject;

void UiStaticCamera::Awake() {
    if (engine::SceneObject* previous = currentCameraObject.get(); previous && previous != gameObject())
        previous->SetActive(false);
    currentCameraObject = gameObject();
}

}  // namespace hexfeast
