#pragma once
// The sticker banner: opens the sticker page the server's sticker notice names, in the browser,
// while the notice is switched on; a tap while it is off does nothing.
#include <string>

#include "engine/core/Component.h"

namespace hexfeast {

class StickerOnClickToUrl : public engine::Component {
  public:
    std::string linkAddress;

    void OnClick();
};

}  // namespace hexfeast
