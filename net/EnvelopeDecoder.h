#pragma once
// From a reply body to a reply record: Base64 text -> decrypted JSON envelope -> status and
// exception -> the action's reply record. Every outcome is data; nothing is thrown.
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "net/BaseResponse.h"
#include "net/CipherUtil.h"
#include "net/NetworkException.h"
#include "net/ReplyDocument.h"
#include "net/ReplyValue.h"

namespace hexfeast {

enum class EnvelopeFailure {
    None,
    // Not strict Base64, not whole blocks, or bad padding.
    Undecryptable,
    // Decrypted to the empty text.
    EmptyBody,
    // Not a JSON object with an integer "status" (and a text "exception" when there is one).
    NotAnEnvelope,
    // The action has no reply class.
    UnknownAction,
    // A required key is missing or a value has another JSON type.
    UnreadableReply,
};

struct [[nodiscard]] DecodedEnvelope {
    EnvelopeFailure failure = EnvelopeFailure::None;
    // What went wrong, for the log; empty on success.
    std::string detail;
    // The failure the server reported (non-zero status), also when the record was built.
    std::optional<NetworkException> exception;
    // Set exactly when failure is None; carries the exception when there is one.
    std::unique_ptr<BaseResponse> reply;

    bool ok() const { return failure == EnvelopeFailure::None; }
    // The server asked for a reload of the game (status 11000 or 20004).
    bool needsReload() const;
};

class EnvelopeDecoder {
  public:
    static DecodedEnvelope Decode(const CipherUtil& cipher, std::string_view actionName,
                                  std::string_view body);
    // The same from the decrypted JSON text.
    static DecodedEnvelope DecodeJson(std::string_view actionName, std::string_view envelopeText);
    // The same from a parsed envelope.
    static DecodedEnvelope DecodeEnvelope(std::string_view actionName, nlohmann::json envelope);
    static DecodedEnvelope DecodeEnvelope(std::string_view actionName, ReplyDocument envelope);

    // None for status 0; otherwise the status as errorCode and "exception" as errorMsg (absent
    // when missing), with the initial error type. The envelope must have passed IsEnvelope.
    static std::optional<NetworkException> parseErrorMessage(const ReplyValue& envelope);
    // A JSON object with an integer "status" and, when "status" is not 0, a text or no "exception".
    static bool IsEnvelope(const ReplyValue& envelope);

  private:
    static DecodedEnvelope DecodeText(std::string_view actionName, std::string envelopeText);
};

}  // namespace hexfeast
