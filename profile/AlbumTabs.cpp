/*
 * Switches the album between its two tabs. The other tab is hidden before the chosen one is shown,
 * so the two are not active together, and each reference that is missing is skipped.
 */
#include "profile/AlbumTabs.h"

namespace hexfeast {

void AlbumTabs::Show(bool desserts) {
    if (engine::SceneObject* tab = desserts ? mascotTab.get() : dessertTab.get()) tab->SetActive(false);
    if (engine::SceneObject* tab = desserts ? dessertTab.get() : mascotTab.get()) tab->SetActive(true);
    if (engine::UISprite* b = dessertButton.get()) b->spriteName = desserts ? "tab_active" : "tab_inactive";
    if (engine::UISprite* b = mascotButton.get()) b->spriteName = desserts ? "tab_inactive" : "tab_active";
}

}  // namespace hexfeast
