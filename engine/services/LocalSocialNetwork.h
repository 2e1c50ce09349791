#pragma once
// The desktop's social network: a small world of players from the "social" section of the
// services script, answering on the frame loop and recording every call.
//
// Script keys (all optional):
//   "initialised" (false), "initFails" (false), "loggedIn" (false), "loginCancels" (false),
//   "me": {"id", "name"}, "friends": [{"id", "name", "picture", "score"}] (the friends who play),
//   "invitable": [{"id", "name", "picture"}], "totalFriends" (the friends' count),
//   "errors": {"<graph path>": "error text", "dialog": "...", "login": "..."},
//   "cancel": ["<graph path>" or "dialog", ...], "pictureFailures" (downloads that fail first),
//   "dialogTo": ["id", ...] (whom the dialog sends to; default: every friend not excluded),
//   "noTo" (the dialog answers without "to").
// "picture" is a file relative to the script's folder (or absolute); its bytes are served as the
// download of that player's picture address.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/services/ServiceCalls.h"
#include "engine/services/SocialNetwork.h"

namespace engine {

class LocalSocialNetwork : public SocialNetwork {
  public:
    struct Player {
        std::string id;
        std::string name;
        std::filesystem::path picture;  // empty: no picture
        int64_t score = 0;
    };
    static constexpr std::size_t MaxPlayers = 500;
    static constexpr std::size_t MaxText = 200;
    static constexpr std::uintmax_t MaxPictureBytes = 2u << 20;

    LocalSocialNetwork();
    // Back to what the script says, with no calls recorded.
    void Configure(const nlohmann::json& script, const std::filesystem::path& folder = {});

    bool IsInitialized() const override;
    void Init(std::function<void()> onInitComplete, std::function<void(bool shown)> onVisibility) override;
    void ActivateApp() override;
    bool IsLoggedIn() const override;
    std::vector<std::string> Permissions() const override;
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  ResultCallback callback) override;
    void LogOut() override;
    void GraphGet(const std::string& path, ResultCallback callback) override;
    void AppRequestDialog(const AppRequest& request, ResultCallback callback) override;
    void LoadPicture(const std::string& url, PictureCallback callback) override;

    ServiceCalls calls;
    const Player& me() const { return me_; }
    const std::vector<Player>& friends() const { return friends_; }
    // The address a player's picture is served under.
    static std::string PictureUrl(const std::string& id);

  private:
    Result Failure(const std::string& key) const;
    Result Answer(const std::string& path) const;
    const Player* FindPlayer(const std::string& id) const;

    bool initialised_ = false;
    bool initFails_ = false;
    bool loggedIn_ = false;
    bool loginCancels_ = false;
    bool noTo_ = false;
    int pictureFailures_ = 0;
    int64_t totalFriends_ = 0;
    std::vector<std::string> permissions_;
    Player me_;
    std::vector<Player> friends_;
    std::vector<Player> invitable_;
    std::map<std::string, std::string> errors_;
    std::vector<std::string> cancels_;
    std::vector<std::string> dialogTo_;
    bool dialogToSet_ = false;
};

}  // namespace engine
