#pragma once
// The pair of decorative mascots beside the board: two different figures of four, drawn afresh
// each time a round is announced or restarted; they change colour with a mascot help and cheer
// after every chain. Nothing in the game depends on them.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "game/InGameMascot.h"

namespace hexfeast {

class Notification;

class InGameMascotController : public engine::Component {
  public:
    static constexpr const char* kTemplatePrefix = "Prefabs/JewelGame/ingame_mascot_";
    static constexpr int kFigureCount = 4;
    static constexpr float kFigureScale = 0.01f;

    // Local horizontal places of the two figures, set in the scene.
    std::array<float, 2> m_mascotPosX{-1.7f, 1.58f};
    std::vector<engine::Ref<InGameMascot>> m_mascots;

    void RandomEnableMascot(const Notification& n);
    void OnMascotHelp(const Notification& n);
    void OnComboUpdate(const Notification& n);

    void Awake() override;
    void OnDestroy() override;

  private:
    void RegisterObservers(bool add);
};

}  // namespace hexfeast
