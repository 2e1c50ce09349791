// The round's clocks: the round timer and its extensions, the fever gauge and the mascot help.
#include <memory>

#include "engine/core/Time.h"
#include "engine/tween/Tweener.h"
#include "frame/NotificationCenter.h"
#include "frame/SoundController.h"
#include "game/JewelController.h"

namespace hexfeast {

// Keeps the round's time, the fever gauge and the timing of mascot help. No countdown is stored:
// the time left follows from m_gameTime and m_startTime, so a longer m_gameTime or a later
// m_startTime both extend the round. A full gauge starts the fever, and a tween then drains the
// gauge and ends the fever when it is killed.
void JewelController::ApplyRoundTime(const JewelGameSetup& setup) {
    // Adds to m_gameTime itself, so a second call would count the bonuses twice. Amplitudes of 3
    // and 5 turn 60 seconds into 68.
    if (setup.eventBonuses)
        for (const BonusEntity& bonus : *setup.eventBonuses)
            if (bonus.effectType == 5) m_gameTime += static_cast<float>(bonus.amplitude);
    if (setup.mascotSkills)
        for (const MascotSkillEntity& skill : *setup.mascotSkills)
            if (skill.skillType == 0) m_gameTime += static_cast<float>(skill.amplitude);
}

float JewelController::getRemainTime() const {
    // During a pause the time is frozen: a 60 second round begun at 10 and paused at 30 shows 40
    // until it resumes.
    const float now = m_gameState == GameState::Paused ? m_pauseTime : engine::Time::time();
    return m_gameTime - (now - m_startTime);
}

float JewelController::getFeverEnergyPercent() const {
    return static_cast<float>(m_feverEnergy) / static_cast<float>(m_feverEnergyMax);
}

void JewelController::AddFeverEnergy(int n) {
    if (m_isFever || m_gameState != GameState::Playing) return;
    // With a maximum of 100 the gauge needs a total n of 25. Anything above is cut off: 96 plus 12
    // gives 100.
    m_feverEnergy += 4 * n;
    if (m_feverEnergy < m_feverEnergyMax) return;
    m_feverEnergy = m_feverEnergyMax;
    // Starting 4 seconds later means 4 more seconds to play.
    m_startTime += m_feverTimeBonus;
    m_isFever = true;
    if (SoundController* sound = SoundController::Instance()) {
        // The normal music picks up here again when the fever ends.
        m_normalBgmTime = sound->getCurrentBgmTime();
        sound->playBgm(kFeverBgm, 0.f);
        sound->playSfx(kFeverVoice);
    }
    NotificationCenter::defaultCenter().PostNotification(this, FEVER_START_NOTIFICATION);
    auto drain = engine::Tween::To<float>([this] { return static_cast<float>(m_feverEnergyMax); },
                                          [this](float v) { m_feverEnergy = static_cast<int>(v); }, 0.f,
                                          static_cast<float>(m_feverDuration));
    drain->SetTarget(gameObject());
    // Hooked to the kill, so a drain cut short by RestartRound ends the fever just as one that
    // runs out.
    drain->OnKill(engine::Callback<>(this, &JewelController::OnFeverEnd));
    m_feverTween = drain;
}

void JewelController::OnFeverEnd() {
    m_feverEnergy = 0;
    m_isFever = false;
    m_feverTween.reset();
    if (SoundController* sound = SoundController::Instance()) sound->playBgm(kNormalBgm, m_normalBgmTime);
    NotificationCenter::defaultCenter().PostNotification(this, FEVER_END_NOTIFICATION);
}

void JewelController::UpdateMascotHelp() {
    const float now = engine::Time::time();
    if (!m_mascotHelpEnabled || now - m_lastMascotHelpTime < m_mascotHelpInterval) return;
    // Stamped before the pick, so a board without isolated jewels is searched again only after a
    // full interval.
    m_lastMascotHelpTime = now;
    engine::Vec3 gridPos, worldPos;
    if (!PickMascotHelpJewels(1, true, gridPos, worldPos)) return;
    auto table =
        engine::Table::Make({{"gridPos", engine::Value::Of(std::make_shared<engine::Vec3>(gridPos))},
                             {"worldPos", engine::Value::Of(std::make_shared<engine::Vec3>(worldPos))}});
    NotificationCenter::defaultCenter().PostNotification(this, GAME_MASCOT_HELP_NOTIFICATION, table);
}

void JewelController::CheckTimeUp() {
    // Does not look at the state, so the caller must stop asking once the time is up, or OnTimeUp
    // would run again.
    if (engine::Time::time() - m_startTime >= m_gameTime) OnTimeUp();
}

void JewelController::OnTimeUp() {
    // Sent before the state changes, so an observer that reads the state here does not see TimeUp
    // yet.
    NotificationCenter::defaultCenter().PostNotification(this, GAME_TIMEUP_NOTIFICATION);
    m_gameState = GameState::TimeUp;
    // The drain tween runs on; its end ends the fever a second time.
    m_isFever = false;
    NotificationCenter::defaultCenter().PostNotification(this, FEVER_END_NOTIFICATION);
    // Running chains are only halted here; they stay in m_swipes for ExplodeSwipes to finish in
    // bonus time.
    for (const auto& swipe : m_swipes)
        if (swipe->getState() == SwipeState::Exploding) swipe->setState(SwipeState::Suspended);
    for (auto& column : m_board)
        for (auto& jewel : column)
            if (jewel && jewel->getState() == JewelState::Combo) jewel->resetFromComboToNormal();
}

}  // namespace hexfeast
