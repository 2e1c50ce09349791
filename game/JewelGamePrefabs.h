#pragma once
// The game scene's built-in templates under "Prefabs/JewelGame/": the jewel and its three interface
// parts. Their pictures are skeleton data under "JewelGame/Skeletons/", each drawn as one SVG of
// "Art/Jewels/" or "Art/Board/", in which the ten colours and the three special kinds differ in shape
// as well as colour.
#include <initializer_list>
#include <string>

namespace hexfeast {

class JewelGamePrefabs {
  public:
    // Distance between the centres of two touching cells, in world units.
    static constexpr float kCellSize = 80.f;
    // The layer of the jewels' colliders.
    static constexpr int kJewelLayer = 8;

    // Where the game scene's skeleton data lives.
    static constexpr const char* kSkeletonRoot = "JewelGame/Skeletons/";

    // Registers the layer name, the skeleton data and the templates; repeated calls do nothing more.
    static void Register();

    // One animation of a picture skeleton; its own picture (under "Art/", without ".svg") or the
    // skeleton's.
    struct Animation {
        const char* name;
        float duration;
        const char* art = nullptr;
    };
    // Skeleton data under kSkeletonRoot + name, drawn as one SVG of "Art/" at the given world size.
    static void RegisterSkeleton(const std::string& name, const std::string& art, float w, float h,
                                 std::initializer_list<Animation> animations);
    // The picture name of a jewel type: "jewel_0" to "jewel_9", "!BOMB!", "!WILD!", "<TIME>".
    static const char* SkinName(int jewelType);
    // The art of a jewel type under "Art/", without the ".svg": "Jewels/jewel_0" .. "Jewels/jewel_9",
    // "Jewels/jewel_bomb", "Jewels/jewel_wild", "Jewels/jewel_time".
    static std::string ArtName(int jewelType);
};

}  // namespace hexfeast
