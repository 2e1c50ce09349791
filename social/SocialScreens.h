#pragma once
// The built-in templates of the friends screen (the weekly leaderboard with its rows, the heart
// buttons and the invitation panel) and its place in the menu: the menu's friends button opens it
// and its back button returns.
#include "engine/core/SceneObject.h"

namespace hexfeast {

class ScreenDirector;

class SocialScreens {
  public:
    static constexpr const char* LeaderboardScreenPath = "Prefabs/Social/LeaderboardScreen";
    static constexpr const char* LeaderboardRowPath = "Prefabs/Social/UILeadBoardItem";
    static constexpr const char* InviteRowPath = "Prefabs/Social/UIInviteItem";
    static constexpr const char* ScreenName = "LeaderboardScreen";

    // The templates (again after a reset does no harm).
    static void RegisterAll();
    // Builds the friends screen hidden under the root and gives the menu's button its action.
    static void Place(engine::SceneObject* root, ScreenDirector* director, engine::SceneObject* menu);
};

}  // namespace hexfeast
