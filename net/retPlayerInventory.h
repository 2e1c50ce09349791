/*
 * Declares the inventory request and its reply. The request stores just the access token; the
 * response keeps desserts and mascots in separate lists, filled during construction from the
 * document passed in.
 */
#pragma once
// Action retPlayerInventory: the desserts and mascots the player owns.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/BaseRequest.h"
#include "net/BaseResponse.h"
#include "net/ConstantsDefinition.h"
#include "net/DessertInventoryEntity.h"
#include "net/MascotInventoryEntity.h"

namespace hexfeast {

class retPlayerInventoryRequest : public BaseRequest {
  public:
    explicit retPlayerInventoryRequest(std::optional<std::string> accessToken);
    static std::string getNotificationName() {
        return NotificationNameOf(ConstantsDefinition::API_RetPlayerInventory);
    }
    void writeFields(ProtocolJsonWriter& out) const override;

    std::optional<std::string> m_accessToken;
};

class retPlayerInventoryResponse : public BaseResponse {
  public:
    retPlayerInventoryResponse(ReplyDocument rawdata, std::optional<NetworkException> exception);

    // Neither list has a value after a failed call, so check hasException() or the optional before
    // use; an empty inventory gives lists with no elements.
    std::optional<std::vector<DessertInventoryEntity>> dessertList;
    std::optional<std::vector<MascotInventoryEntity>> mascotList;
};

}  // namespace hexfeast
