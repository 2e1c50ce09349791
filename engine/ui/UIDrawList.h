#pragma once
// The interface's draw traversal: every enabled widget on an active object, in draw order (panel
// by sorting layer, sorting order and depth; then widget depth; then enable order), turned into
// draw commands with its final alpha and its panel's clip.
#include <vector>

#include "engine/render/DrawCommand.h"

namespace engine {

class Renderer;
class UIWidget;

class UIDrawList {
  public:
    // The widgets in the order they are drawn (bottom first).
    static std::vector<UIWidget*> Ordered();
    static void Build(std::vector<DrawCommand>& out);
    static void Submit(Renderer& renderer);
};

}  // namespace engine
