#pragma once
// The game scene's built-in templates under "Prefabs/JewelGame/": the jewel and its three interface
// parts, with placeholder pictures (skeleton data under "JewelGame/Skeletons/") in which the ten
// colours and the three special kinds are told apart at a glance.
namespace hexfeast {

class JewelGamePrefabs {
  public:
    // Distance between the centres of two touching cells, in world units.
    static constexpr float kCellSize = 80.f;
    // The layer of the jewels' colliders.
    static constexpr int kJewelLayer = 8;

    // Registers the layer name, the skeleton data and the templates; repeated calls do nothing more.
    static void Register();
    // The picture name of a jewel type: "jewel_0" to "jewel_9", "!BOMB!", "!WILD!", "<TIME>".
    static const char* SkinName(int jewelType);
};

}  // namespace hexfeast
