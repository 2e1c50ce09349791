/*
 * Lets a mascot appear at certain steps of eating a dessert and be caught with a tap. The
 * dessert's data gives each slot its step, setupMascotObject supplies the skeletons, and
 * SetMasscots marks the slot whose skeleton matches the mascot on hand. EnableMascot and
 * DisableMascot then act only on marked slots of the given step. A tap records the catch and opens
 * the mascot popup. The slot lists run in parallel by index, so their order must agree.
 */
#include "profile/GetMascotInDessert.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/skeleton/SkeletonWidget.h"
#include "engine/ui/UIEventTrigger.h"
#include "engine/ui/UISprite.h"
#include "frame/ui/PopupManager.h"
#include "profile/CollectionReplies.h"
#include "profile/GetMascotPopup.h"
#include "profile/ProfileManager.h"

namespace hexfeast {

void GetMascotInDessert::Awake() {
    EnsureCreated();
}

// Awake and the setup methods all call this, so whichever comes first prepares the slots and the
// later calls cannot wipe them.
void GetMascotInDessert::EnsureCreated() {
    if (created_) return;
    created_ = true;
    slotCaught.clear();
    slotHasMascot.assign(MaxSlots, false);
    std::string id = gameObject()->name();
    // An instantiated "dessert_7(Clone)" must become "dessert_7" to be found in the catalogue; 7
    // is the length of the suffix.
    if (auto at = id.find("(Clone)"); at != std::string::npos) id.erase(at, 7);
    ProfileManager* profile = ProfileManager::instance();
    const std::optional<DessertData> dessert = profile ? profile->getDessertData(id) : std::nullopt;
    // An unknown dessert gets no steps, so SlotCount is zero and no mascot appears.
    slotSteps = dessert ? dessert->stepIndices() : std::vector<int32_t>{};
    // A table that names more slots than a dessert can have keeps the first four.
    if (slotSteps.size() > MaxSlots) slotSteps.resize(MaxSlots);
    slotCaught.assign(slotSteps.size(), false);
}

// The smallest of the three keeps an index valid in every slot list: 3 steps and 5 skeletons give
// 3 slots.
size_t GetMascotInDessert::SlotCount() const {
    return std::min({slotSteps.size(), mascotSkeletons.size(), MaxSlots});
}

void GetMascotInDessert::setupMascotObject(const std::vector<engine::SkeletonAnimation*>& skeletons,
                                           engine::UIBoxCollider* collider) {
    EnsureCreated();
    mascotSkeletons.assign(skeletons.begin(), skeletons.end());
    dessertCollider = collider;
    for (engine::SkeletonAnimation* skeleton : skeletons) {
        engine::SceneObject* o = skeleton->gameObject();
        o->SetActive(false);
        // An object that already has a trigger is skipped, so a repeated setup does not add a
        // second tap handler.
        if (o->GetComponent<engine::UIEventTrigger>()) continue;
        if (!o->GetComponent<engine::UIBoxCollider>()) {
            // The mascot's picture, in its own units (the dessert scales them).
            auto* box = o->AddComponent<engine::UIBoxCollider>();
            box->autoResize = false;
            box->size = skeleton->skeletonData() ? skeleton->skeletonData()->size : engine::Vec2{1.f, 1.f};
        }
        auto* trigger = o->AddComponent<engine::UIEventTrigger>();
        // The handler holds a checked reference rather than the bare pointer, because the skeleton
        // may be gone by the time of a tap.
        engine::Ref<engine::SkeletonAnimation> target(skeleton);
        trigger->onClick.push_back(engine::Callback<>::Function(this, [this, target] {
            if (engine::SkeletonAnimation* s = target.get()) OnMascotTapped(s);
        }));
    }
}

// Only the first entry counts, and at most one slot is marked. The skeletons must have been set up
// before, as the match is made on their object names.
void GetMascotInDessert::SetMasscots(std::vector<MascotInventoryEntity> list) {
    EnsureCreated();
    mascots = std::move(list);
    slotHasMascot.assign(MaxSlots, false);
    if (mascots.empty() || !mascots.front().mascotId) return;
    const std::string& id = *mascots.front().mascotId;
    for (size_t i = 0; i < mascotSkeletons.size() && i < MaxSlots; ++i) {
        engine::SkeletonAnimation* s = mascotSkeletons[i].get();
        if (s && s->gameObject()->name().find(id) != std::string::npos) {
            slotHasMascot[i] = true;
            return;
        }
    }
}

void GetMascotInDessert::SetTutorialMasscots() {
    MascotInventoryEntity mascot;
    mascot.mascotId = "mascot_1";
    mascot.qty = 1;
    SetMasscots({mascot});
}

bool GetMascotInDessert::AnyCaught() const {
    return std::find(slotCaught.begin(), slotCaught.end(), true) != slotCaught.end();
}

// With steps {2, 5, 5} and only slot 1 marked, step 5 reaches slot 1 alone and step 2 reaches
// nothing.
template <typename F>
void GetMascotInDessert::ForSlotsOfStep(int32_t step, F&& f) {
    for (size_t i = 0; i < SlotCount(); ++i)
        if (slotSteps[i] == step && slotHasMascot[i])
            if (engine::SkeletonAnimation* s = mascotSkeletons[i].get()) f(s);
}

void GetMascotInDessert::EnableMascot(int32_t step, int sortingOrder) {
    ForSlotsOfStep(step, [&](engine::SkeletonAnimation* s) {
        // Off while the mascot is out, so the dessert's collider does not compete for the tap;
        // OnMascotTapped switches it back on.
        if (engine::UIBoxCollider* collider = dessertCollider.get()) collider->setEnabled(false);
        engine::SceneObject* o = s->gameObject();
        o->SetActive(true);
        o->transform().setLocalPosition({0.f, 0.f, 0.f});
        o->transform().setLocalScale({1.f, 1.f, 1.f});
        s->sortingOrder = sortingOrder;
        engine::SkeletonWidget::Attach(s);
        if (auto* sprite = o->GetComponentInChildren<engine::UISprite>()) sprite->setDepth(sortingOrder + 1);
    });
}

void GetMascotInDessert::DisableMascot(int32_t step) {
    ForSlotsOfStep(step, [](engine::SkeletonAnimation* s) { s->gameObject()->SetActive(false); });
}

void GetMascotInDessert::OnMascotTapped(engine::SkeletonAnimation* skeleton) {
    if (engine::UIBoxCollider* collider = dessertCollider.get()) collider->setEnabled(true);
    // Bounded by slotCaught as well, since there can be more skeletons than steps.
    for (size_t i = 0; i < mascotSkeletons.size() && i < slotCaught.size(); ++i)
        if (mascotSkeletons[i].get() == skeleton) slotCaught[i] = true;
    skeleton->gameObject()->SetActive(false);
    // The popup gets the object's name and the quantity of the first entry, or 0 when the list is
    // empty.
    if (auto* popup = PopupManager::Instance()->Add<GetMascotPopup>())
        popup->SetContent(skeleton->gameObject()->name(), mascots.empty() ? 0 : mascots.front().qty);
    CollectionReplies::ApplyButtonEffects();
}

}  // namespace hexfeast
