#pragma once
// The base of every action's request record: the action path and the JSON body of its fields.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace hexfeast {

class BaseRequest {
  public:
    static constexpr std::string_view NOTIFICATION_SUFFIX = "_NOTIFICATION";

    explicit BaseRequest(std::string_view apiPath) : m_apiPath(apiPath) {}
    virtual ~BaseRequest() = default;

    const std::string& getAPIPath() const { return m_apiPath; }
    std::string getAPIName() const { return getAPINameFromPath(m_apiPath); }
    // The text after the last "/", or the whole path when it holds none.
    static std::string getAPINameFromPath(std::string_view path);
    std::string getNotificationNameFromBase() const { return NotificationNameOf(m_apiPath); }
    static std::string NotificationNameOf(std::string_view path);

    // The request's fields, in the order the server expects; built anew on each call so a
    // request can be sent again unchanged.
    virtual nlohmann::ordered_json toDict() const = 0;
    // The JSON text of toDict() as it goes into the cipher.
    std::string toJsonText() const;

  protected:
    // A text field as the body holds it: a JSON string, or null when there is none.
    static nlohmann::ordered_json TextValue(const std::optional<std::string>& text) {
        return text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json(nullptr);
    }

    std::string m_apiPath;
};

}  // namespace hexfeast
