#pragma once
// One chain: the jewels a finger drew, in order. It explodes them together, counts their
// disappearances and announces when the last one has gone.
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "game/GameState.h"
#include "game/JewelObject.h"

namespace hexfeast {

enum class SwipeState : int32_t {
    New = 0,         // created, no jewel yet
    Collecting = 1,  // being drawn
    Exploding = 3,   // exploded; disappearances are being counted
    Finished = 4,    // every jewel has disappeared; the finish has been posted
    Suspended = 5,   // was exploding when the time ran out; bonus time explodes it again
};

class JewelSwipe : public engine::Object {
  public:
    static constexpr const char* NOTIFICATION_REQUEST_SPECIAL_JEWEL_PERMISSION =
        "NOTIFICATION_REQUEST_SPECIAL_JEWEL_PERMISSION";
    static constexpr const char* SWIPE_EXPLODE_FINISH_NOTIFICATION = "SWIPE_EXPLODE_FINISH_NOTIFICATION";

    explicit JewelSwipe(int startCombo);
    ~JewelSwipe() override;

    void AddJewel(JewelObject* jewel);
    void RemoveLastJewel();
    void CancelSwipe();
    void Explode(GameState roundState);

    int GetCount() const { return static_cast<int>(m_jewels.size()); }
    JewelObject* GetFirstJewel() const;
    JewelObject* GetLastJewel() const;
    JewelObject* GetSecondLastJewel() const;
    JewelObject* GetJewel(int index) const;
    bool HasBomb() const;
    int CountSpecials() const;
    float GetComboTime(int count, int specials) const;

    SwipeState getState() const { return m_state; }
    void setState(SwipeState state) { m_state = state; }
    int getFinishedCount() const { return m_finishedCount; }
    int getStartCombo() const { return m_startCombo; }

    void OnJewelFinished(JewelObject* jewel);

  private:
    void RequestSpecial(JewelObject* jewel, JewelType type);
    void Subscribe(JewelObject* jewel);
    void Unsubscribe(JewelObject* jewel);

    std::vector<engine::Ref<JewelObject>> m_jewels;
    // Which of the jewels have had their disappearance counted.
    std::vector<bool> m_finished;
    int m_finishedCount = 0;
    int m_startCombo = 0;
    SwipeState m_state = SwipeState::New;
};

}  // namespace hexfeast
