#pragma once
// The social-network kit as the game uses it: initialisation, login with read permissions, Graph
// queries, the app-request (invitation) dialog and profile pictures. Every answer comes on the
// frame loop after the call has returned (never inside it), as a callback.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class SocialNetwork {
  public:
    // The answer of a Graph query, a login or a dialog: failed when `error` is not empty or
    // `cancelled` is set; `raw` is the result as the network sent it (JSON text for Graph and
    // dialogs).
    struct Result {
        std::string error;
        bool cancelled = false;
        std::string raw;
    };
    using ResultCallback = std::function<void(const Result&)>;
    // The picture's bytes, or nothing when the download failed.
    using PictureCallback = std::function<void(std::optional<std::string> bytes)>;

    struct AppRequest {
        std::string message;
        std::string title;
        std::vector<std::string> to;  // empty: the player picks
        std::vector<std::string> excludeIds;
    };

    virtual ~SocialNetwork() = default;

    virtual bool IsInitialized() const = 0;
    // onInitComplete once the kit has tried; onVisibility(false) while the kit's own screens cover
    // the game and (true) when they give it back.
    virtual void Init(std::function<void()> onInitComplete, std::function<void(bool shown)> onVisibility) = 0;
    virtual void ActivateApp() = 0;

    virtual bool IsLoggedIn() const = 0;
    // The granted permissions of the current login.
    virtual std::vector<std::string> Permissions() const = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          ResultCallback callback) = 0;
    virtual void LogOut() = 0;

    virtual void GraphGet(const std::string& path, ResultCallback callback) = 0;
    virtual void AppRequestDialog(const AppRequest& request, ResultCallback callback) = 0;
    // Downloads a picture address that a Graph answer gave.
    virtual void LoadPicture(const std::string& url, PictureCallback callback) = 0;
};

}  // namespace engine
