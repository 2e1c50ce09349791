#include "engine/ui/UIFont.h"

namespace engine {

const std::shared_ptr<UIFont>& UIFont::Of(Role role) {
    static const std::shared_ptr<UIFont> body = std::make_shared<UIFont>(Role::Body);
    static const std::shared_ptr<UIFont> title = std::make_shared<UIFont>(Role::Title);
    return role == Role::Title ? title : body;
}

}  // namespace engine
