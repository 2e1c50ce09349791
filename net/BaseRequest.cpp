#include "net/BaseRequest.h"

#include "net/ProtocolJson.h"

namespace hexfeast {

std::string BaseRequest::getAPINameFromPath(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string BaseRequest::NotificationNameOf(std::string_view path) {
    return getAPINameFromPath(path) + std::string(NOTIFICATION_SUFFIX);
}

std::string BaseRequest::toJsonText() const {
    return ProtocolJson::Write(toDict());
}

}  // namespace hexfeast
