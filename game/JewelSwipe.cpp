/*
 * Keeps m_jewels and m_finished in step, index for index, and lets m_state decide which calls have
 * an effect. A jewel is subscribed to as it joins; Explode starts the disappearances, and the
 * jewels report back through their delegates to OnJewelFinished, which ticks them off. The chain
 * ends when m_finishedCount reaches the chain's length, either on the last report or, for a
 * suspended chain, when Explode runs again. Code that adds or drops a jewel has to change both
 * lists.
 */
#include "game/JewelSwipe.h"

#include "engine/core/Value.h"
#include "frame/NotificationCenter.h"

namespace hexfeast {

JewelSwipe::JewelSwipe(int startCombo) : m_startCombo(startCombo) {}

JewelSwipe::~JewelSwipe() {
    // The delegates were built on this object, so they are taken off the jewels before it goes.
    for (auto& j : m_jewels) Unsubscribe(j.get());
}

void JewelSwipe::Subscribe(JewelObject* jewel) {
    if (jewel) jewel->OnJewelFinishDelegate.Add(OnJewelFinishDelegate(this, &JewelSwipe::OnJewelFinished));
}

void JewelSwipe::Unsubscribe(JewelObject* jewel) {
    // Removal passes a newly built delegate for the same object and method, so no handle has to be
    // kept from Subscribe.
    if (jewel) jewel->OnJewelFinishDelegate.Remove(OnJewelFinishDelegate(this, &JewelSwipe::OnJewelFinished));
}

JewelObject* JewelSwipe::GetJewel(int index) const {
    // Out-of-range indexes give null, which the callers below rely on: an empty chain asks for -1
    // as its last jewel, and a chain of one asks for -1 as its second last.
    return index >= 0 && index < GetCount() ? m_jewels[static_cast<size_t>(index)].get() : nullptr;
}
JewelObject* JewelSwipe::GetFirstJewel() const {
    return GetJewel(0);
}
JewelObject* JewelSwipe::GetLastJewel() const {
    return GetJewel(GetCount() - 1);
}
JewelObject* JewelSwipe::GetSecondLastJewel() const {
    return GetJewel(GetCount() - 2);
}

bool JewelSwipe::HasBomb() const {
    for (const auto& j : m_jewels)
        if (j && j->getJewelType() == JewelType::Bomb) return true;
    return false;
}

int JewelSwipe::CountSpecials() const {
    int n = 0;
    for (const auto& j : m_jewels)
        if (j && j->isSpecial()) ++n;
    return n;
}

float JewelSwipe::GetComboTime(int count, int specials) const {
    // The bonus shrinks as the starting combo grows: 0 gives 1.0, 9 gives 0.1, and 10 or more
    // gives nothing. With a starting combo of 4, five jewels and one special, the result is 1 +
    // 0.3 * 4 + 1 + 0.6 = 3.8.
    const float bonus = m_startCombo <= 9 ? static_cast<float>(10 - m_startCombo) / 10.f : 0.f;
    return static_cast<float>(specials) + 0.3f * static_cast<float>(count - specials) + 1.f + bonus;
}

void JewelSwipe::AddJewel(JewelObject* jewel) {
    if (!jewel) return;
    // The first jewel has no predecessor, so it gets no select line.
    if (m_state == SwipeState::New) {
        m_state = SwipeState::Collecting;
        Subscribe(jewel);
        m_jewels.emplace_back(jewel);
        m_finished.push_back(false);
        return;
    }
    // A jewel may still join while the chain explodes; its unfinished entry raises the count that
    // OnJewelFinished has to reach.
    if (m_state != SwipeState::Collecting && m_state != SwipeState::Exploding) return;
    Subscribe(jewel);
    if (JewelObject* last = GetLastJewel()) {
        HexDirection back = HexDirection::Up;
        // Looks from the new jewel towards the previous one, so the line is drawn on the new
        // jewel's side. Up stays in place if no neighbour matches.
        for (int d = 0; d < kHexDirectionCount; ++d) {
            if (jewel->getDirectionGridPosition(d) == last->m_gridPos) {
                back = static_cast<HexDirection>(d);
                break;
            }
        }
        jewel->enableSelectLine(back);
    }
    m_jewels.emplace_back(jewel);
    m_finished.push_back(false);
}

void JewelSwipe::RemoveLastJewel() {
    // Taking off the only jewel leaves the state at Collecting, so the next AddJewel runs its
    // general path, where the last jewel is null and no line is drawn.
    if (m_state != SwipeState::Collecting || m_jewels.empty()) return;
    JewelObject* last = GetLastJewel();
    Unsubscribe(last);
    if (last) last->setJewelState(JewelState::Normal);
    m_jewels.pop_back();
    m_finished.pop_back();
}

void JewelSwipe::CancelSwipe() {
    for (auto& j : m_jewels) {
        Unsubscribe(j.get());
        if (j) j->setJewelState(JewelState::Normal);
    }
    m_jewels.clear();
    m_finished.clear();
}

void JewelSwipe::RequestSpecial(JewelObject* jewel, JewelType type) {
    auto table = engine::Table::Make({{"jewel", engine::Value(static_cast<engine::Object*>(jewel))},
                                      {"index", engine::Value(static_cast<int32_t>(type))}});
    NotificationCenter::defaultCenter().PostNotification(this, NOTIFICATION_REQUEST_SPECIAL_JEWEL_PERMISSION,
                                                         table);
}

void JewelSwipe::Explode(GameState roundState) {
    const int count = GetCount();
    if (m_state == SwipeState::Suspended) {
        // The completions that arrived at or after the time-up were counted: when every jewel has
        // gone already the chain is finished now, and otherwise only its unfinished jewels burst.
        m_state = SwipeState::Exploding;
        if (m_finishedCount >= count) {
            m_state = SwipeState::Finished;
            NotificationCenter::defaultCenter().PostNotification(this, SWIPE_EXPLODE_FINISH_NOTIFICATION);
            return;
        }
    } else {
        m_state = SwipeState::Exploding;
    }
    // The mask lets multiples of four through: a stored combo of 8 asks for a bomb, 6 does not,
    // and 0 does.
    if (JewelObject* last = GetLastJewel(); last && (last->getStoredCombo() & 3) == 0)
        RequestSpecial(last, JewelType::Bomb);
    // The time is worked out once over the whole chain, including jewels that have already
    // finished, and every jewel started below receives the same value.
    const float comboTime = GetComboTime(count, CountSpecials());
    // Jewels already counted are skipped; a fresh chain has none.
    for (int i = 0; i < count; ++i) {
        if (m_finished[static_cast<size_t>(i)]) continue;
        JewelObject* jewel = GetJewel(i);
        if (!jewel) continue;
        if (jewel->getState() == JewelState::Disappearing) jewel->resetDisappear();
        // The second argument is true just for the chain's last jewel, and only while the round is
        // being played.
        jewel->setDisappear(0.f, roundState == GameState::Playing && i == count - 1, comboTime);
        // Indexes count from 0, so the sixth jewel asks for a wild and the tenth for a time jewel;
        // a fresh chain of ten asks for both.
        if (i == 5) RequestSpecial(jewel, JewelType::Wild);
        if (i == 9) RequestSpecial(jewel, JewelType::Time);
    }
}

void JewelSwipe::OnJewelFinished(JewelObject* jewel) {
    Unsubscribe(jewel);
    if (m_state != SwipeState::Exploding && m_state != SwipeState::Suspended) return;
    for (size_t i = 0; i < m_jewels.size(); ++i) {
        // The flag keeps a jewel from being counted twice, which would end the chain early.
        if (m_jewels[i].get() == jewel && !m_finished[i]) {
            m_finished[i] = true;
            ++m_finishedCount;
            break;
        }
    }
    // A suspended chain only counts; bonus time announces its finish when it explodes it again.
    if (m_state == SwipeState::Exploding && m_finishedCount >= GetCount()) {
        // The state changes before the post, so a listener that reads it finds Finished.
        m_state = SwipeState::Finished;
        NotificationCenter::defaultCenter().PostNotification(this, SWIPE_EXPLODE_FINISH_NOTIFICATION);
    }
}

}  // namespace hexfeast
