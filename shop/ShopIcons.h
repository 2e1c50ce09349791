#pragma once
// The pictures of hearts, coins and gems on the shop rows, at the sizes each place shows them.
#include <cstdint>

#include "engine/ui/UISprite.h"

namespace hexfeast::ShopIcons {

enum class Place { Cost, Content };

// Sets the sprite and size for the resource type (0 hearts, 1 coins, 2 gems); any other type
// leaves the sprite as its template made it.
void Show(engine::UISprite* sprite, int64_t resourceType, Place place);

}  // namespace hexfeast::ShopIcons
