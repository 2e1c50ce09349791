#pragma once
// One delivered message of the message bus: who posted, the lower-cased name, and the optional
// table of values, shared by every observer of one post.
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"

namespace hexfeast {

class Notification {
  public:
    Notification(engine::Object* sender, std::string name, engine::TablePtr data)
        : sender(sender), name(std::move(name)), data(std::move(data)) {}

    engine::Ref<engine::Object> sender;
    std::string name;
    engine::TablePtr data;  // may be null
};

using notificationDelegate = engine::Callback<const Notification&>;

}  // namespace hexfeast
