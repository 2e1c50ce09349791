/*
 * Builds a request's JSON body from the fields its derived class writes, and derives notification
 * names from action paths.
 */
#include "net/BaseRequest.h"

namespace hexfeast {

namespace {
// Most bodies fit without growing the text.
constexpr std::size_t kBodyReserve = 512;
}  // namespace

// "game/start" gives "start"; a path ending in "/" gives an empty name.
std::string BaseRequest::getAPINameFromPath(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string BaseRequest::NotificationNameOf(std::string_view path) {
    return getAPINameFromPath(path) + std::string(NOTIFICATION_SUFFIX);
}

nlohmann::ordered_json BaseRequest::toDict() const {
    // Parses the finished text, so both forms hold the same fields in the same order.
    return nlohmann::ordered_json::parse(toJsonText());
}

std::string BaseRequest::toJsonText() const {
    ProtocolJsonWriter out;
    out.Reserve(kBodyReserve);
    out.BeginObject();
    writeFields(out);
    out.EndObject();
    return out.take();
}

}  // namespace hexfeast
