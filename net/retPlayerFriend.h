/*
 * Declares the two halves of the friends leaderboard call. The request owns its token and ids, so
 * writeFields can run at any time after construction; the response is filled once, in its
 * constructor, and is then read through its public fields.
 */
#pragma once
// Action retPlayerFriend: the friends leaderboard.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/BaseRequest.h"
#include "net/BaseResponse.h"
#include "net/ConstantsDefinition.h"
#include "net/FriendEntity.h"

namespace hexfeast {

class retPlayerFriendRequest : public BaseRequest {
  public:
    retPlayerFriendRequest(std::optional<std::string> accessToken, std::vector<std::string> facebookId);
    static std::string getNotificationName() {
        return NotificationNameOf(ConstantsDefinition::API_RetPlayerFriend);
    }
    void writeFields(ProtocolJsonWriter& out) const override;

    std::optional<std::string> m_accessToken;
    std::vector<std::string> m_facebookId;
};

class retPlayerFriendResponse : public BaseResponse {
  public:
    retPlayerFriendResponse(ReplyDocument rawdata, std::optional<NetworkException> exception);

    // Has no value when the reply carried an exception, which tells a failed call from a player
    // with no friends.
    std::optional<std::vector<FriendEntity>> friendList;
    // Unparsed; the leaderboard parses it.
    std::optional<std::string> rankResetDate;
};

}  // namespace hexfeast
