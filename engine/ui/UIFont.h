#pragma once
// A font resource for labels: a font file. Labels without one use the renderer's default font;
// characters the font lacks (CJK) fall back to the renderer's fallback font.
#include <memory>
#include <string>

#include "engine/core/Resources.h"

namespace engine {

class UIFont : public Asset {
  public:
    static constexpr const char* Kind = "Font";
    explicit UIFont(std::string file = {}) : Asset(Kind), file_(std::move(file)) {}
    const std::string& file() const { return file_; }

  private:
    std::string file_;
};
using UIFontPtr = std::shared_ptr<UIFont>;

}  // namespace engine
