#pragma once
// The game set-up screen: one slot per mascot below a container, a start button. Start checks
// that every active slot can be paid ("23003" otherwise), sends the game start with the chosen
// (mascot, copies) pairs, and on the reply hands the round's set-up record to the game loader.
// The tutorial guide starts its scripted first game through the same road with no mascots.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UIWidget.h"
#include "frame/Notification.h"
#include "net/MascotInventoryEntity.h"

namespace hexfeast {

class UIGameSetupItem;

class GameSetupController : public engine::Component {
  public:
    static constexpr const char* NotEnoughMascotsKey = "23003";
    static constexpr const char* BackButtonName = "BackButton";

    engine::Ref<engine::SceneObject> slotContainer;
    // The entries of the last start; the request holds the same list.
    std::shared_ptr<std::vector<MascotInventoryEntity>> selectedMascots;

    // Builds the screen under the parent (inactive, for the main scene to open), its slots for the
    // four mascots of the catalogue.
    static engine::SceneObject* Create(engine::SceneObject* parent);

    void startGame();
    void startTutorialGame();
    // The slots below the container that are active, in hierarchy order.
    std::vector<UIGameSetupItem*> Slots() const;

    GameSetupController();
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    void OnGameStartReply(const Notification& n);
    void OnGameFinishReply(const Notification& n);
    void Observe(bool on);
    void SendGameStart(bool tutorial);
    static void ShowLocalizedConfirm(const std::string& key);
};

}  // namespace hexfeast
