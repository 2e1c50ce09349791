#pragma once
// The base of every action's reply record. A derived record reads the envelope's "data" only
// when no exception came with it; otherwise its fields keep their initial values and its lists
// stay absent. Derived constructors throw ReplyFormatError on an unreadable reply: build them
// through ReplyRegistry or EnvelopeDecoder, which turn that into a failure result.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "net/NetworkException.h"
#include "net/ReplyDocument.h"
#include "net/ReplyValue.h"

namespace hexfeast {

class BaseResponse {
  public:
    BaseResponse(std::string_view apiName, ReplyDocument dict, std::optional<NetworkException> exp);
    virtual ~BaseResponse() = default;

    int64_t getStatus() const { return m_status; }
    const std::string& getApiName() const { return m_apiName; }
    // The whole envelope as a JSON tree, built on first use.
    const nlohmann::json& getRawDataDict() const { return m_dict.tree(); }
    const std::optional<NetworkException>& getException() const { return m_exp; }
    bool hasException() const { return m_exp.has_value(); }

  protected:
    // The envelope's "data" object; an error when it is missing or not an object.
    ReplyValue data() const;

    std::string m_apiName;
    int64_t m_status = 0;
    ReplyDocument m_dict;
    std::optional<NetworkException> m_exp;
};

}  // namespace hexfeast
