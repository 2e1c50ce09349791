/*
 * Sets up the round engine, connects it to the scene and drives its work in each frame. Awake
 * applies the optional set-up record, empties the board and swipes, and leaves the round in Idle
 * before it registers for notifications. Jewels, swipes, the display and the popups then reach it
 * through the table in RegisterObservers; the display's two end signals lead to StartRound and
 * StartBonusTime. OnDestroy takes the registrations back.
 */
#include "game/JewelController.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Input.h"
#include "frame/NotificationCenter.h"
#include "frame/ObserveTable.h"
#include "frame/SoundController.h"
#include "frame/ui/PopupManager.h"
#include "game/HexGridLayout.h"
#include "game/JewelGameSetup.h"
#include "game/SceneSwitcher.h"

namespace hexfeast {

void JewelController::Awake() {
    // The round's set-up record, kept by the game loader; without one every default stays.
    if (std::shared_ptr<JewelGameSetup> setup =
            SceneSwitcher::Instance().GetParam<JewelGameSetup>(SceneSwitcher::ParamJewelGameSetup)) {
        ApplyRoundTime(*setup);
        ApplyMascotSkills(*setup);
    }
    m_colorSets = colorSets();
    // Idle keeps Update from doing anything until the state becomes Playing.
    m_gameState = GameState::Idle;
    m_maxCombo = 0;
    // GetComponent looks on this same scene object, so the HexGridLayout has to sit beside this
    // component to be found.
    m_hexGrid = GetComponent<HexGridLayout>();
    m_roundColors.clear();
    m_swipes.clear();
    m_board.clear();
    m_currentSwipe.reset();
    m_jewelTemplate = LoadTemplate(kJewelTemplatePath);
    // The remaining time is defined from the start, before any round has begun.
    m_startTime = m_lastMascotHelpTime = engine::Time::time();
    // Comes after the fields have their starting values, so that no handler called from here on
    // finds them unprepared.
    RegisterObservers(true);
    if (SoundController::Instance()) RegisterSounds(true);
    engine::Engine::Get().scenes().sceneUnloaded +=
        engine::Callback<const std::string&>(this, &JewelController::OnSceneUnloaded);
}

void JewelController::OnDestroy() {
    if (SoundController::Instance()) RegisterSounds(false);
    RegisterObservers(false);
    // Built from the same object and method as in Awake so that it matches; left in place, it
    // would point to a destroyed component.
    engine::Engine::Get().scenes().sceneUnloaded -=
        engine::Callback<const std::string&>(this, &JewelController::OnSceneUnloaded);
}

// Uses the sound controller without testing it, so a caller has to check Instance() first, as
// Awake and OnDestroy do.
void JewelController::RegisterSounds(bool add) {
    // Includes the Ready, Go, time-up and Bonus voices, which InGameUIController plays but does
    // not register itself.
    static const char* const kEffects[] = {JewelObject::kPickSfx, kCrushNormalSfx, kCrushBombSfx,
                                           kFeverVoice,           kGoVoice,        kReadyVoice,
                                           kTimesUpVoice,         kBonusVoice,     kButtonSfx};
    static const char* const kMusic[] = {kNormalBgm, kFeverBgm};
    SoundController* sound = SoundController::Instance();
    for (const char* path : kEffects) {
        if (add)
            sound->registerSFXSource(path);
        else
            sound->unregisterSFXSource(path);
    }
    for (const char* path : kMusic) {
        if (add)
            sound->registerBgmSource(path);
        else
            sound->unregisterBgmSource(path);
    }
}

void JewelController::RegisterObservers(bool add) {
    using Handler = void (JewelController::*)(const Notification&);
    static const std::pair<const char*, Handler> kObservers[] = {
        {JewelObject::JEWEL_REQUEST_RANDOM_FROM_ALL_NOTIFICATION,
         &JewelController::OnJewelRequestRandomFromAll},
        {JewelObject::JEWEL_REQUEST_RANDOM_FROM_NEAR_NOTIFICATION,
         &JewelController::OnJewelRequestRandomFromNear},
        {JewelObject::BOMB_JEWEL_EXPLODE_NOTIFICATION, &JewelController::OnBombExplode},
        {JewelObject::TIME_JEWEL_EXPLODE_NOTIFICATION, &JewelController::OnTimeJewelExplode},
        {JewelObject::TURNON_NEARBY_PROMPT_NOTIFICATION, &JewelController::OnTurnOnNearbyPrompt},
        {JewelObject::TURNOFF_NEARBY_PROMPT_NOTIFICATION, &JewelController::OnTurnOffNearbyPrompt},
        {JewelSwipe::NOTIFICATION_REQUEST_SPECIAL_JEWEL_PERMISSION, &JewelController::OnSpecialJewelRequest},
        {JewelSwipe::SWIPE_EXPLODE_FINISH_NOTIFICATION, &JewelController::OnSwipeExplodeFinish},
        {GAME_PREPARE_END_NOTIFICATION, &JewelController::StartRound},
        {GAME_TIMEUP_END_NOTIFICATION, &JewelController::StartBonusTime},
        {NOTIFICATION_MAIN_GAME_PAUSE_POPUP, &JewelController::OnPausePopupCallback},
        {NOTIFICATION_TUTORIAL_POPUP_CLOSE, &JewelController::OnTutorialPopupClose},
    };
    ObserveTable(this, kObservers, add);
}

void JewelController::Update() {
    // While the pause popup is open the state is Paused, so neither the mascot help nor the time
    // check runs from here behind it.
    if (m_gameState != GameState::Playing) return;
    UpdateMascotHelp();
    CheckTimeUp();
    // With another popup already on top, the back key adds no pause popup over it.
    if (engine::Input::backKeyPressed() && !PopupManager::Instance()->GetToppestPopup()) AddPausePopup();
}

}  // namespace hexfeast
