#pragma once
// The in-round display of the game scene, built on the interface root: the top bar (timer ring,
// score, coins, pause button), the combo count with its flash, the fever tube, the Ready/Go and
// Time's up/Bonus signs and the normal and fever looks, wired to the round engine.
#include <memory>

namespace engine {
class SceneObject;
}

namespace hexfeast {

class JewelController;

class RoundHud {
  public:
    static constexpr const char* kPanelName = "RoundHud";
    // Builds the display under the (not yet added) interface root; its panel draws above the board's
    // numbers. Returns the scenery drawn in the world (platform, fever lights), a root to add.
    static std::unique_ptr<engine::SceneObject> Build(engine::SceneObject* uiRoot,
                                                      JewelController* controller);
    // The skeleton data of the scenery (platform and fever lights); repeated calls do no harm.
    static void RegisterSkeletons();
};

}  // namespace hexfeast
