/*
 * Pairs the album request, which holds an optional access token, with a response that holds two
 * optional lists. Both types build on the shared request and response bases, and the notification
 * name comes from the action's constant, so a listener can get it without an instance.
 */
#pragma once
// Action retPlayerDictionary: the album: every published dessert and mascot and whether
// the player has discovered it.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/BaseRequest.h"
#include "net/BaseResponse.h"
#include "net/ConstantsDefinition.h"
#include "net/DessertGalleryEntity.h"
#include "net/MascotGalleryEntity.h"

namespace hexfeast {

class retPlayerDictionaryRequest : public BaseRequest {
  public:
    explicit retPlayerDictionaryRequest(std::optional<std::string> accessToken);
    static std::string getNotificationName() {
        return NotificationNameOf(ConstantsDefinition::API_RetPlayerDictionary);
    }
    void writeFields(ProtocolJsonWriter& out) const override;

    std::optional<std::string> m_accessToken;
};

class retPlayerDictionaryResponse : public BaseResponse {
  public:
    retPlayerDictionaryResponse(ReplyDocument rawdata, std::optional<NetworkException> exception);

    // Empty until filled, so test each list before reading it; a list that is present but has no
    // entries is a different state.
    std::optional<std::vector<DessertGalleryEntity>> dessertList;
    std::optional<std::vector<MascotGalleryEntity>> mascotList;
};

}  // namespace hexfeast
