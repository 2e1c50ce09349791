#pragma once
// The built-in templates of the collection screens: storage, album, achievements and inbox, their
// rows and their questions. Each screen is a cream board with its title, a clipped list that
// scrolls and the screen's buttons; the menu places the screen objects, switches between them and
// gives each screen's "BackButton" its way back.
#include <string>

namespace engine {
class SceneObject;
}

namespace hexfeast {

class CollectionScreens {
  public:
    static constexpr const char* StorageScreenPath = "Prefabs/Collection/StorageScreen";
    static constexpr const char* AchievementScreenPath = "Prefabs/Collection/AchievementScreen";
    static constexpr const char* InboxScreenPath = "Prefabs/Collection/InboxScreen";
    static constexpr const char* AlbumScreenPath = "Prefabs/Collection/AlbumScreen";

    // The screens, their rows and the two questions (again after a reset does no harm).
    static void RegisterAll();
};

}  // namespace hexfeast
