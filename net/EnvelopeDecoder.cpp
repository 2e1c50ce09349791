/*
 * Turns a reply body into a DecodedEnvelope through a chain of steps, each of which either hands
 * its result on or ends in a failure value. The encrypted, plain-text and parsed entry points all
 * meet in the DecodeEnvelope overload that takes a ReplyDocument. There the envelope's shape is
 * checked, the server's status is read, and ReplyRegistry builds the record for the action.
 */
#include "net/EnvelopeDecoder.h"

#include <utility>

#include "net/ConstantsDefinition.h"
#include "net/ReplyReader.h"
#include "net/ReplyRegistry.h"

namespace hexfeast {

namespace {

DecodedEnvelope Failed(EnvelopeFailure failure, std::string detail) {
    DecodedEnvelope result;
    result.failure = failure;
    result.detail = std::move(detail);
    return result;
}

}  // namespace

// Depends on the exception alone, so it can be true even when the reply record could not be built.
bool DecodedEnvelope::needsReload() const {
    return exception && ConstantsDefinition::IsReloadGameStatus(exception->errorCode);
}

DecodedEnvelope EnvelopeDecoder::Decode(const CipherUtil& cipher, std::string_view actionName,
                                        std::string_view body) {
    const std::optional<std::string> text = cipher.Decrypt(body);
    if (!text) return Failed(EnvelopeFailure::Undecryptable, "reply body does not decrypt");
    return DecodeText(actionName, std::move(*text));
}

DecodedEnvelope EnvelopeDecoder::DecodeJson(std::string_view actionName, std::string_view envelopeText) {
    return DecodeText(actionName, std::string(envelopeText));
}

DecodedEnvelope EnvelopeDecoder::DecodeText(std::string_view actionName, std::string envelopeText) {
    // Tested before parsing, since empty text is not JSON either and would otherwise be reported
    // as NotAnEnvelope.
    if (envelopeText.empty()) return Failed(EnvelopeFailure::EmptyBody, "reply body is empty");
    std::optional<ReplyDocument> envelope = ReplyDocument::Parse(std::move(envelopeText));
    if (!envelope) return Failed(EnvelopeFailure::NotAnEnvelope, "reply is not JSON");
    return DecodeEnvelope(actionName, std::move(*envelope));
}

DecodedEnvelope EnvelopeDecoder::DecodeEnvelope(std::string_view actionName, nlohmann::json envelope) {
    return DecodeEnvelope(actionName, ReplyDocument(std::move(envelope)));
}

DecodedEnvelope EnvelopeDecoder::DecodeEnvelope(std::string_view actionName, ReplyDocument envelope) {
    if (!IsEnvelope(envelope.root()))
        return Failed(EnvelopeFailure::NotAnEnvelope, "reply is not an envelope");
    // Must come before the Read call, which is given the envelope by move.
    std::optional<NetworkException> exception = parseErrorMessage(envelope.root());
    ReplyReadResult read = ReplyRegistry::Read(actionName, std::move(envelope), exception);
    if (!read) {
        // Read reports both cases as an error; the lookup tells an action without a reply class
        // from a reply that does not fit its class.
        const bool known = ReplyRegistry::Find(actionName) != nullptr;
        DecodedEnvelope result = Failed(
            known ? EnvelopeFailure::UnreadableReply : EnvelopeFailure::UnknownAction, std::move(read.error));
        // Keeps the server's status available to needsReload despite the failure.
        result.exception = std::move(exception);
        return result;
    }
    DecodedEnvelope result;
    result.exception = std::move(exception);
    result.reply = std::move(read.reply);
    return result;
}

std::optional<NetworkException> EnvelopeDecoder::parseErrorMessage(const ReplyValue& envelope) {
    const int64_t status = ReplyReader::RequiredInt(envelope, "status");
    if (status == ConstantsDefinition::STATUS_SUCCESS) return std::nullopt;
    NetworkException exception;
    exception.errorCode = status;
    exception.errorMsg = ReplyReader::OptionalText(envelope, "exception");
    return exception;
}

bool EnvelopeDecoder::IsEnvelope(const ReplyValue& envelope) {
    if (!envelope.is_object()) return false;
    try {
        // Makes the same reads as parseErrorMessage, so that one cannot throw afterwards. With
        // status 0 the "exception" value is not looked at, whatever its type.
        if (ReplyReader::RequiredInt(envelope, "status") != ConstantsDefinition::STATUS_SUCCESS) {
            ReplyReader::OptionalText(envelope, "exception");
        }
        return true;
    } catch (const ReplyFormatError&) {
        return false;
    }
}

}  // namespace hexfeast
