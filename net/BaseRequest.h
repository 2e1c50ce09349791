#pragma once
// The base of every action's request record: the action path and the JSON body of its fields.
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

#include "net/ProtocolJsonWriter.h"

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

    // The request's fields as a JSON object, in the order the server expects; built anew on each
    // call so a request can be sent again unchanged.
    nlohmann::ordered_json toDict() const;
    // The JSON text of the body as it goes into the cipher.
    std::string toJsonText() const;

  protected:
    // Writes the body's members (the object's braces are written around them): the one place a
    // request names its fields, for both the text and toDict(). A text field with no value is
    // written as null.
    virtual void writeFields(ProtocolJsonWriter& out) const = 0;

    std::string m_apiPath;
};

}  // namespace hexfeast
