/*
 * Looks the resource type up in a small fixed table and gives the sprite that entry's picture and
 * one of its two sizes.
 */
#include "shop/ShopIcons.h"

namespace hexfeast::ShopIcons {

void Show(engine::UISprite* sprite, int64_t resourceType, Place place) {
    if (!sprite) return;
    // The heart is wider than it is high in both places (70 by 60, 144 by 124), so one square size
    // would stretch it.
    const struct {
        int64_t type;
        const char* name;
        int costWidth, costHeight, contentWidth, contentHeight;
    } icons[] = {
        {2, "icon_gem01", 68, 68, 144, 144},
        {1, "icon_coin_glow01", 82, 82, 144, 144},
        {0, "icon_heart01", 70, 60, 144, 124},
    };
    for (const auto& icon : icons) {
        if (icon.type != resourceType) continue;
        sprite->spriteName = icon.name;
        if (place == Place::Cost)
            sprite->SetDimensions(icon.costWidth, icon.costHeight);
        else
            sprite->SetDimensions(icon.contentWidth, icon.contentHeight);
        return;
    }
}

}  // namespace hexfeast::ShopIcons
