#pragma once
// The two moves of every game: into the game scene with the round's set-up record, and back to
// the main scene with the game-finish reply (or without one when the player gave up). Lives
// across scene loads; one per run, added by the start-up loader.
#include <memory>

#include "engine/core/Component.h"
#include "frame/Notification.h"

namespace hexfeast {

class JewelGameSetup;
class actGameFinishResponse;

class JewelGameLoader : public engine::Component {
  public:
    static constexpr const char* GAME_GIVE_UP_NOTIFICATION = "GAME_GIVE_UP_NOTIFICATION";

    // The living loader, else the first found in the loaded scenes (then kept across loads).
    static JewelGameLoader* Instance();

    void doLoadGame(std::shared_ptr<JewelGameSetup> setup);
    // Without a reply "gameResult" is left as it is.
    void doUnLoadGame(std::shared_ptr<actGameFinishResponse> result);

    void Awake() override;
    void OnDestroy() override;

  private:
    void OnGameFinishReply(const Notification& n);
    void OnGameGiveUp(const Notification& n);
    void Observe(bool on);
};

}  // namespace hexfeast
