#pragma once
// A font resource for labels: a font file used in every language, or a role (body text, or
// titles and buttons) whose face follows the current language (LanguageFonts). Labels without a
// font use the body role. Glyphs a face lacks fall back to the language's CJK face, then DejaVu.
#include <memory>
#include <string>

#include "engine/core/Resources.h"

namespace engine {

class UIFont : public Asset {
  public:
    static constexpr const char* Kind = "Font";
    enum class Role { Body, Title };

    explicit UIFont(std::string file = {}) : Asset(Kind), file_(std::move(file)) {}
    explicit UIFont(Role role) : Asset(Kind), role_(role) {}
    // The shared font of a role.
    static const std::shared_ptr<UIFont>& Of(Role role);

    // Empty for a role font.
    const std::string& file() const { return file_; }
    Role role() const { return role_; }

  private:
    std::string file_;
    Role role_ = Role::Body;
};
using UIFontPtr = std::shared_ptr<UIFont>;

}  // namespace engine
