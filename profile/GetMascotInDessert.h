#pragma once
// The mascot slots of one dessert copy (at most four, one per child object of the dessert, each
// tied to an eating step). The server names the mascot the player may find; it goes into the
// first slot whose object name carries its id, shows after its step's animation, and a tap on it
// catches it and announces it. The catch is only recorded here; the eating screen reports it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/UIBoxCollider.h"
#include "net/MascotInventoryEntity.h"

namespace hexfeast {

class GetMascotInDessert : public engine::Component {
  public:
    static constexpr size_t MaxSlots = 4;

    // Entry i: the eating step of slot i (the dessert's catalogue entry).
    std::vector<int32_t> slotSteps;
    std::vector<engine::Ref<engine::SkeletonAnimation>> mascotSkeletons;
    // Always four entries; true where the awarded mascot sits.
    std::vector<bool> slotHasMascot = std::vector<bool>(MaxSlots, false);
    std::vector<bool> slotCaught;
    std::vector<MascotInventoryEntity> mascots;
    // Off while a mascot shows, so the dessert takes no taps until it is caught.
    engine::Ref<engine::UIBoxCollider> dessertCollider;

    // Hides every mascot and gives each a tap trigger that catches it.
    void setupMascotObject(const std::vector<engine::SkeletonAnimation*>& skeletons,
                           engine::UIBoxCollider* collider);
    // Places the first mascot of the list (only that one, in one slot at most).
    void SetMasscots(std::vector<MascotInventoryEntity> list);
    void SetTutorialMasscots();
    const std::vector<MascotInventoryEntity>& GetMasscots() const { return mascots; }
    const std::vector<engine::Ref<engine::SkeletonAnimation>>& getMascotSkeletons() const {
        return mascotSkeletons;
    }
    bool AnyCaught() const;

    // A step's animation completed: the mascot of that step shows, at this sorting order.
    void EnableMascot(int32_t step, int sortingOrder);
    // The next step started: the mascot of the step left hides.
    void DisableMascot(int32_t step);
    void OnMascotTapped(engine::SkeletonAnimation* skeleton);

    void Awake() override;

  private:
    // The copy's own set-up, done at its first use when it was made under a hidden screen (its
    // creation hook then runs only when the screen shows).
    void EnsureCreated();
    // Slots i whose step is `step` and that hold the mascot, bounded by every list's length.
    template <typename F>
    void ForSlotsOfStep(int32_t step, F&& f);
    size_t SlotCount() const;
    bool created_ = false;
};

}  // namespace hexfeast
