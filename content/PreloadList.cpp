/*
 * A coroutine switches the listed objects and their inactive ancestors on, waits for the end of
 * the frame, switches them off, waits once more and posts the notification.
 */
#include "content/PreloadList.h"

#include "frame/NotificationCenter.h"

namespace hexfeast {

void PreloadList::Start() {
    StartCoroutine(EnableList(), "EnableList");
}

// The object itself must already be switched on, as the climb ends only at an object active in the
// hierarchy or at the root.
void PreloadList::activateInactiveParents(engine::SceneObject* object) {
    if (object->activeInHierarchy()) return;
    engine::SceneObject* parent = object->parent();
    if (!parent) return;
    // Only ancestors that this pass switches on are remembered; one already on stays on.
    const bool switchedOn = !parent->activeSelf();
    parent->SetActive(true);
    activateInactiveParents(parent);
    if (switchedOn) activatedParents.emplace_back(parent);
}

engine::Task PreloadList::EnableList() {
    activatedParents.clear();
    for (size_t i = 0; i < objects.size();) {
        engine::SceneObject* object = objects[i].get();
        // An entry switched on as an ancestor of an earlier one is dropped here too, but
        // activatedParents still switches it off.
        if (!object || object->activeSelf()) {
            objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(i));  // left alone from here on
            continue;
        }
        object->SetActive(true);
        activateInactiveParents(object);
        ++i;
    }
    co_await engine::WaitForEndOfFrame();

    for (auto& o : objects)
        if (o) o->SetActive(false);
    for (auto& p : activatedParents)
        if (p) p->SetActive(false);
    activatedParents.clear();
    co_await engine::WaitForEndOfFrame();

    NotificationCenter::defaultCenter().PostNotification(this, "NOTIFICATION_SCREEN_FADE_IN");
}

}  // namespace hexfeast
