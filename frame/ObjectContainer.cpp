/*
 * Runs the display refresh that Set triggers when its updateUI argument is true.
 */
#include "frame/ObjectContainer.h"

namespace hexfeast {

void ObjectContainer::UpdateUI() {
    if (!gameObject()) return;
    for (UISetter* setter : gameObject()->GetComponents<UISetter>()) setter->Init();
}

}  // namespace hexfeast
