// Scores of chains and bomb blasts, the combo between chains, experience, special jewels and the
// mascot skills that raise the base values.
#include <cmath>

#include "engine/core/Value.h"
#include "frame/NotificationCenter.h"
#include "frame/SoundController.h"
#include "game/JewelController.h"

namespace hexfeast {

// The score grows by a fifth with each jewel past the first: with a base of 100, three jewels give
// 100 * 1.44 = 144. A count of zero or below scores nothing.
int64_t JewelController::GetChainScore(int n) const {
    if (n <= 0) return 0;
    // The base goes back untouched by float arithmetic, so a value above 2^24 keeps its exact
    // digits here.
    if (n == 1) return m_baseScore;
    // Single precision throughout: the power is a float, as is its product with the base.
    const float factor = static_cast<float>(std::pow(static_cast<double>(1.2f), n - 1));
    // The cast drops the fraction and does not round.
    return static_cast<int64_t>(static_cast<float>(m_baseScore) * factor);
}

// Serves scores and coins alike. The value passes through a float and the fraction is cut off, so
// 15 at a multiplier of 1.5 becomes 22.
int64_t JewelController::ApplyFeverMultiplier(int64_t value) const {
    return static_cast<int64_t>(static_cast<float>(value) * m_feverMultiplier);
}

// A combo of 1 leaves the score as it is, 2 gives 1.7 and 3 gives 2.4. A combo of 0, which
// OnSwipeExplodeFinish sets for a swipe without a last jewel, gives 0.3.
float JewelController::ComboMultiplier(int combo) {
    return 0.7f * static_cast<float>(combo) + 0.3f;
}

// The running combo is stored on a jewel, not counted here: it passes from the old combo jewel to
// the last jewel of the new chain, where OnSwipeExplodeFinish reads it. If the old one holds 2, a
// chain that starts beside it stores 3, and one that starts elsewhere stores 1.
void JewelController::UpdateCombo(JewelSwipe& swipe) {
    JewelObject* last = swipe.GetLastJewel();
    if (!last) return;
    if (JewelObject* comboJewel = m_comboJewel.get()) {
        // Experience is added here only when a combo jewel already exists, so a chain drawn
        // without one adds none.
        m_exp += m_expPerChain;
        if (JewelObject* first = swipe.GetFirstJewel(); first && first->isAdjacentTo(comboJewel)) {
            // The old count is read before the combo jewel is reset below; keep that order.
            last->setStoredCombo(comboJewel->getStoredCombo() + 1);
            m_exp += m_expComboBonus;
        } else {
            last->setStoredCombo(1);
        }
        comboJewel->resetFromComboToNormal();
    } else {
        last->setStoredCombo(1);
    }
}

// Both entries must be present in the notification's data. The index is tested for presence and
// not for its value, so type 0 is accepted.
void JewelController::OnSpecialJewelRequest(const Notification& n) {
    if (m_gameState != GameState::Playing || !n.data) return;
    auto jewelRef = n.data->Get<engine::Ref<engine::Object>>("jewel");
    auto index = n.data->Get<int32_t>("index");
    auto* jewel = jewelRef ? dynamic_cast<JewelObject*>(jewelRef->get()) : nullptr;
    if (jewel && index) jewel->setSpecialJewel(static_cast<JewelType>(*index));
}

// Because the table is reused, an observer must read "value" during the post; one that kept the
// table would later find the coins in it. The totals are narrowed to 32 bits for the observers.
void JewelController::PostTotals(bool withCombo) {
    auto& center = NotificationCenter::defaultCenter();
    // One table serves the group; its value is replaced between the posts.
    auto table = engine::Table::Make();
    if (withCombo) {
        table->Set("value", static_cast<int32_t>(m_combo));
        center.PostNotification(this, GAME_COMBO_UPDATE_NOTIFICATION, table);
    }
    table->Set("value", static_cast<int32_t>(m_score));
    center.PostNotification(this, GAME_SCORE_UPDATE_NOTIFICATION, table);
    table->Set("value", static_cast<int32_t>(m_coin));
    center.PostNotification(this, GAME_COIN_UPDATE_NOTIFICATION, table);
}

// Turns a finished chain into score and coins. With a base of 100, three jewels and a combo of 2,
// the chain score 144 is multiplied by 1.7 and cut to 244 before any fever multiplier.
void JewelController::OnSwipeExplodeFinish(const Notification& n) {
    auto* swipe = dynamic_cast<JewelSwipe*>(n.sender.get());
    if (!swipe) return;
    // Keep the chain alive through its scoring, though it leaves the list first.
    std::shared_ptr<JewelSwipe> keep;
    for (const auto& s : m_swipes)
        if (s.get() == swipe) keep = s;
    RemoveSwipe(swipe);
    const int count = swipe->GetCount();
    const int64_t chainScore = GetChainScore(count);
    int64_t coins = m_baseCoin * count;
    JewelObject* last = swipe->GetLastJewel();
    // The combo stays in m_combo after this call, and OnBombExplode multiplies later blasts by it.
    m_combo = last ? last->getStoredCombo() : 0;
    int64_t score = static_cast<int64_t>(ComboMultiplier(m_combo) * static_cast<float>(chainScore));
    if (m_combo > m_maxCombo) m_maxCombo = m_combo;
    // The branch is chosen before the energy is added, so whatever AddFeverEnergy does to
    // m_isFever has no effect on this chain's score or coins.
    if (!m_isFever && m_gameState == GameState::Playing) {
        AddFeverEnergy(count);
    } else {
        score = ApplyFeverMultiplier(score);
        coins = ApplyFeverMultiplier(coins);
    }
    m_score += score;
    m_coin += coins;
    if (last) last->showScoreNumberLabel(score);
    PostTotals(true);
    if (SoundController* sound = SoundController::Instance())
        sound->playSfx(swipe->HasBomb() ? kCrushBombSfx : kCrushNormalSfx);
    // Comes after the totals are posted. The length decides whether the scripted step counts as
    // done.
    if (m_gameState == GameState::Tutorial) AdvanceTutorial(count);
}

// Clears the cells around the bomb and scores them as if they were one chain. In fever the blast
// also reaches the neighbours of each jewel in that first ring; an empty ring cell passes nothing
// further out.
void JewelController::OnBombExplode(const Notification& n) {
    auto* bomb = dynamic_cast<JewelObject*>(n.sender.get());
    if (!bomb) return;
    std::vector<engine::Vec3> ring;
    for (int d = 0; d < kHexDirectionCount; ++d) ring.push_back(bomb->getDirectionGridPosition(d));
    std::vector<engine::Vec3> area = ring;
    if (m_isFever) {
        auto samePlace = [](engine::Vec3 a, engine::Vec3 b) { return a.x == b.x && a.y == b.y; };
        for (const engine::Vec3& r : ring) {
            JewelObject* inner = GetJewelAt(r);
            if (!inner) continue;
            for (int d = 0; d < kHexDirectionCount; ++d) {
                const engine::Vec3 p = inner->getDirectionGridPosition(d);
                // The bomb's own cell and the ring cells are left out, since each ring jewel has
                // them among its neighbours.
                if (samePlace(p, bomb->m_gridPos)) continue;
                bool inRing = false;
                for (const engine::Vec3& q : ring) inRing = inRing || samePlace(p, q);
                if (!inRing) area.push_back(p);  // reached twice: listed twice
            }
        }
    }
    int blasted = 0;
    for (const engine::Vec3& p : area) {
        JewelObject* jewel = GetJewelAt(p);
        // Jewels in any other state are neither cleared nor counted. A cell listed twice counts
        // once only if setDisappear has already taken its jewel out of Normal, so this test has to
        // stay ahead of the count.
        if (!jewel || jewel->getState() != JewelState::Normal) continue;
        jewel->setDisappear(0.f, false, 0.f);
        ++blasted;
    }
    // The bonus is added before the combo multiplies it, and it is paid even when nothing was
    // blasted. With a base of 100, a bonus of 50, two jewels and a combo of 1, the sum is 120 + 50
    // = 170.
    int64_t score = static_cast<int64_t>(ComboMultiplier(m_combo) *
                                         static_cast<float>(GetChainScore(blasted) + m_bombBonusScore));
    if (!m_isFever)
        AddFeverEnergy(blasted);
    else
        score = ApplyFeverMultiplier(score);
    int64_t coins = m_baseCoin * blasted;
    if (m_isFever) coins = ApplyFeverMultiplier(coins);
    bomb->showScoreNumberLabel(score);
    m_score += score;
    m_coin += coins;
    PostTotals(false);
}

// Moving the start later shortens the elapsed time measured from it, which gives the player time
// back.
void JewelController::OnTimeJewelExplode(const Notification&) {
    if (m_gameState != GameState::Playing) return;
    m_startTime += m_isFever ? 2.f : 1.f;
}

// Lights those neighbours from which a chain could go on: a neighbour needs at least one jewel
// beside it that shares its type or is special. The sending jewel is not excluded from that
// search.
void JewelController::OnTurnOnNearbyPrompt(const Notification& n) {
    auto* jewel = dynamic_cast<JewelObject*>(n.sender.get());
    if (!jewel) return;
    for (int d = 0; d < kHexDirectionCount; ++d) {
        JewelObject* neighbour = NeighbourAt(jewel, d);
        if (!neighbour) continue;
        bool continues = false;
        for (int e = 0; e < kHexDirectionCount && !continues; ++e)
            if (JewelObject* m = NeighbourAt(neighbour, e))
                continues = m->getJewelType() == neighbour->getJewelType() || m->isSpecial();
        if (continues) neighbour->turnOnComboPrompt();
    }
}

// Turns the prompt off on each neighbour without repeating the match test, as types may have
// changed since the prompts were lit.
void JewelController::OnTurnOffNearbyPrompt(const Notification& n) {
    auto* jewel = dynamic_cast<JewelObject*>(n.sender.get());
    if (!jewel) return;
    for (int d = 0; d < kHexDirectionCount; ++d)
        if (JewelObject* neighbour = NeighbourAt(jewel, d)) neighbour->turnOffComboPrompt();
}

// Raises the base values in place, so a second call would raise them again. Score and coin skills
// compound in list order: two of amplitude 10 take a base of 100 to 110 and then to 121.
void JewelController::ApplyMascotSkills(const JewelGameSetup& setup) {
    if (!setup.mascotSkills) return;
    auto raise = [](int64_t base, int64_t amplitude) {
        const float factor = 0.01f * static_cast<float>(amplitude + 100);
        // Halves go to the even neighbour (the default rounding mode).
        return static_cast<int64_t>(std::nearbyint(static_cast<float>(base) * factor));
    };
    for (const MascotSkillEntity& skill : *setup.mascotSkills) {
        switch (skill.skillType) {
            case 1:
                m_baseScore = raise(m_baseScore, skill.amplitude);
                break;
            case 2:
                m_baseCoin = raise(m_baseCoin, skill.amplitude);
                break;
            case 3:
                // Assigned, not compounded: with several skills of this type the last one counts.
                // An amplitude of 20 gives 1.2.
                m_expMultiplier = 0.01f * static_cast<float>(skill.amplitude) + 1.f;
                break;
            default:
                break;  // 0 is round time; others do nothing
        }
    }
}

}  // namespace hexfeast
