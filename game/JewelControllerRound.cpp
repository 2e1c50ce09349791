// The round's flow: announcement, play, pause, restart and give-up, time-up, bonus time and the
// finish request.
#include <memory>

#include "engine/core/Time.h"
#include "engine/tween/Sequence.h"
#include "frame/NotificationCenter.h"
#include "frame/SoundController.h"
#include "frame/ui/ButtonEffectSetter.h"
#include "frame/ui/MascotLoadingPopup.h"
#include "frame/ui/PopupManager.h"
#include "game/JewelController.h"
#include "game/MainGamePausePopup.h"
#include "game/SceneSwitcher.h"
#include "net/NetworkController.h"
#include "profile/ProfileManager.h"

namespace hexfeast {

namespace {
// Moves the round from its announcement through play and pause to time-up, bonus time and the
// result. Each step checks or sets m_gameState and tells the rest of the scene by notification;
// the answers come back as notifications that call the next step. Since the clock is worked out
// from m_startTime, starting, restarting and resuming all have to set or shift that value.
// Restarting keeps the jewel objects, while StartRound builds new ones.
void Post(JewelController* sender, const char* name, std::shared_ptr<engine::Table> data = nullptr) {
    NotificationCenter::defaultCenter().PostNotification(sender, name, std::move(data));
}
}  // namespace

void JewelController::OnSceneUnloaded(const std::string& sceneName) {
    if (sceneName != kLoadingSceneName) return;
    const ProfileManager* profile = ProfileManager::instance();
    // Without a profile the normal round is prepared.
    if (profile && profile->getTutorialStep() == 1) {
        if (SoundController* sound = SoundController::Instance()) sound->playBgm(kNormalBgm, 0.f);
        StartTutorialRound();
        return;
    }
    PrepareRound();
}

void JewelController::PrepareRound() {
    // The clock starts now, so the remaining time reads the whole round (less the count-in) while
    // the display counts in, and nothing that watches it sees the end of the round.
    m_startTime = m_lastMascotHelpTime = engine::Time::time();
    Post(this, GAME_PREPARE_NOTIFICATION, engine::Table::Make({{"gametime", engine::Value(m_gameTime)}}));
}

void JewelController::StartRound(const Notification&) {
    // Set again after the count-in, so the time spent on the announcement is not taken from the
    // round.
    m_startTime = m_lastMascotHelpTime = engine::Time::time();
    m_gameState = GameState::Playing;
    m_coin = 0;
    m_score = 0;
    m_feverEnergy = 0;
    m_isFever = false;
    m_comboJewel.reset();
    // Music that is already playing runs on without a jump back to its start.
    if (SoundController* sound = SoundController::Instance())
        if (sound->getCurrentBgmName() != kNormalBgmName) sound->playBgm(kNormalBgm, 0.f);
    BuildBoard();
}

void JewelController::AddPausePopup() {
    // m_canPause stays false until the popup answers, so a second request in the meantime is
    // ignored.
    if (m_gameState != GameState::Playing || !m_canPause) return;
    PopupManager* popups = PopupManager::Instance();
    if (popups->GetToppestPopup<MainGamePausePopup>()) return;
    m_canPause = false;
    m_gameState = GameState::Paused;
    // getRemainTime reads this value while the state is Paused, and the resume measures the length
    // of the pause from it.
    m_pauseTime = engine::Time::time();
    // No jewel stays selected behind the popup, and the finger's next touch starts afresh.
    CancelCurrentSwipe();
    if (m_feverTween) m_feverTween->Pause();
    Post(this, PAUSE_START_NOTIFICATION);
    popups->Add<MainGamePausePopup>();
    if (ButtonEffectSetter* effects = ButtonEffectSetter::Instance()) effects->AddButtonEffectToAllPopup();
}

void JewelController::OnApplicationPause(bool paused) {
    if (paused && m_gameState == GameState::Playing) AddPausePopup();
}

void JewelController::OnPausePopupCallback(const Notification& n) {
    m_canPause = true;
    // Only a pause is answered; a stray answer in another state changes nothing.
    if (m_gameState != GameState::Paused) return;
    if (n.data) {
        const std::optional<bool> result = n.data->Get<bool>("result");
        if (result && *result)
            RestartRound();
        else if (result)
            GiveUpRound();
        return;
    }
    // Shifting both stamps by the length of the pause leaves the time left unchanged. Started at
    // 10, paused at 30 and resumed at 42, the start moves to 22, and a 60 second round still has
    // 40 seconds.
    const float paused = engine::Time::time() - m_pauseTime;
    m_startTime += paused;
    m_lastMascotHelpTime += paused;
    m_gameState = GameState::Playing;
    if (m_feverTween) m_feverTween->Play();
    Post(this, PAUSE_END_NOTIFICATION);
}

void JewelController::RestartRound() {
    Post(this, GAME_RESET_NOTIFICATION);
    // A fresh deal keeps nothing of the old round's chains, combo jewel or fever.
    EndFeverAndChains();
    m_startTime = m_lastMascotHelpTime = engine::Time::time();
    m_coin = 0;
    m_score = 0;
    m_feverEnergy = 0;
    m_gameState = GameState::Playing;
    DealBoard();
}

void JewelController::EndFeverAndChains() {
    // The list is being walked, so CancelSwipe must not remove chains from it; they are all
    // cleared afterwards.
    for (const auto& swipe : m_swipes) swipe->CancelSwipe();
    m_swipes.clear();
    m_currentSwipe.reset();
    for (auto& column : m_board)
        for (auto& jewel : column)
            if (jewel && jewel->getState() == JewelState::Combo) jewel->resetFromComboToNormal();
    m_comboJewel.reset();
    m_combo = 0;
    // Killing the drain runs the fever's end (music, notification).
    if (engine::TweenPtr drain = m_feverTween) drain->Kill();
}

void JewelController::GiveUpRound() {
    SceneSwitcher::Instance().SetParam(SceneSwitcher::ParamGameResult, {});
    Post(this, GAME_GIVE_UP_NOTIFICATION);
}

void JewelController::StartBonusTime(const Notification&) {
    // Lets bonus time begin once per time-up; a repeated notification would otherwise schedule a
    // second finish.
    if (m_gameState != GameState::TimeUp) return;
    m_gameState = GameState::BonusTime;
    Post(this, GAME_BONUSTIME_NOTIFICATION);
    ExplodeSwipes(GameState::BonusTime);
    // Special jewels that are in no chain go off too, so they are not left unused at the end of
    // the round.
    for (auto& column : m_board)
        for (auto& jewel : column)
            if (jewel && jewel->getState() == JewelState::Normal && jewel->isSpecial())
                jewel->setDisappear(0.f, false, 0.f);
    // The totals are read only when the delay ends, so points the explosions add within those 2
    // seconds still count.
    AfterDelay(kFinishDelay, [this] { FinishRound(); });
}

void JewelController::FinishRound() {
    // A multiplier of 0 means none is set. The product is cut to a whole number, so 25 at 1.5
    // becomes 37, and it replaces m_exp, so a second run would multiply again.
    if (m_expMultiplier > 0.f) m_exp = static_cast<int>(m_expMultiplier * static_cast<float>(m_exp));
    Post(this, GAME_FINISH_NOTIFICATION,
         engine::Table::Make({{"score", engine::Value(static_cast<int32_t>(m_score))},
                              {"coin", engine::Value(static_cast<int32_t>(m_coin))},
                              {"exp", engine::Value(static_cast<int32_t>(m_exp))},
                              {"maxCombo", engine::Value(static_cast<int32_t>(m_maxCombo))}}));
    PopupManager::Instance()->Add<MascotLoadingPopup>();
    if (NetworkController* network = NetworkController::Instance())
        network->ActGameFinish(m_score, m_coin, m_exp, m_maxCombo);
}

}  // namespace hexfeast
