/*
 * Declares a status request that takes no arguments, so it can be made before there is an access
 * token, and the reply that holds the status number and the maintenance texts.
 */
#pragma once
// Action retServerStatus: server state and maintenance window.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/BaseRequest.h"
#include "net/BaseResponse.h"
#include "net/ConstantsDefinition.h"

namespace hexfeast {

class retServerStatusRequest : public BaseRequest {
  public:
    retServerStatusRequest();
    static std::string getNotificationName() {
        return NotificationNameOf(ConstantsDefinition::API_RetServerStatus);
    }
    void writeFields(ProtocolJsonWriter& out) const override;
};

class retServerStatusResponse : public BaseResponse {
  public:
    retServerStatusResponse(ReplyDocument rawdata, std::optional<NetworkException> exception);

    // Keeps this 0 when the reply carried an exception, so check hasException() before trusting
    // the number.
    int64_t serverStatus = 0;
    std::optional<std::string> reason;
    // The server's date texts, unparsed.
    std::optional<std::string> startDate;
    std::optional<std::string> endDate;
};

}  // namespace hexfeast
