#pragma once
// What the game-start reply grants a round, carried from the set-up screen to the round engine:
// the in-game event bonuses and the skills of the chosen mascots. It holds the reply's own lists.
#include <memory>
#include <vector>

#include "net/BonusEntity.h"
#include "net/MascotSkillEntity.h"

namespace hexfeast {

class JewelGameSetup {
  public:
    JewelGameSetup(std::shared_ptr<std::vector<MascotSkillEntity>> mascotSkills,
                   std::shared_ptr<std::vector<BonusEntity>> eventBonuses)
        : eventBonuses(eventBonuses ? std::move(eventBonuses) : std::make_shared<std::vector<BonusEntity>>()),
          mascotSkills(mascotSkills ? std::move(mascotSkills)
                                    : std::make_shared<std::vector<MascotSkillEntity>>()) {}

    std::shared_ptr<std::vector<BonusEntity>> eventBonuses;
    std::shared_ptr<std::vector<MascotSkillEntity>> mascotSkills;
};

}  // namespace hexfeast
