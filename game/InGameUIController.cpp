/*
 * Answers the round engine's notifications by changing signs, counts and scenery. Two timed
 * sequences hand control back to the engine: OnGamePrepare leads through ShowReady and ShowGo to
 * EndPrepare, and OnGameTimeUp leads through ShowBonus to EndTimeUp. Each posts an end
 * notification, which JewelController answers with StartRound or StartBonusTime. New coin and
 * score totals go through CountTo, which moves the shown value towards them by way of the setters.
 * The fever handlers switch the scenery over and back.
 */
#include "game/InGameUIController.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"
#include "frame/NotificationCenter.h"
#include "frame/ObserveTable.h"
#include "frame/SoundController.h"
#include "frame/Utilities.h"
#include "game/JewelController.h"

namespace hexfeast {

namespace {
// An empty reference is passed over, so a scene may leave out a sign or a piece of scenery.
void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.get()) o->SetActive(shown);
}
void PlayVoice(const char* path) {
    // Without a sound controller the signs still appear and the sequences still run, only without
    // voices.
    if (SoundController* sound = SoundController::Instance()) sound->playSfx(path);
}
// Puts each name on the track of its position: the first on track 0, the second on track 1, and so
// on. OnFeverEnd relies on this numbering when it clears tracks 1 and 2.
void SetTracks(engine::SkeletonAnimation* skeleton, std::initializer_list<const char*> names, bool loop) {
    engine::AnimationState* state = skeleton ? skeleton->state() : nullptr;
    if (!state) return;
    int track = 0;
    for (const char* name : names) state->SetAnimation(track++, name, loop);
}
}  // namespace

void InGameUIController::Awake() {
    Show(m_goObject, false);
    Show(m_timesUpObject, false);
    Show(m_bonusObject, false);
    // Each is switched on once so that it is set up, and left hidden.
    for (auto* skeleton : {m_feverBurst.get(), m_feverLights.get(), m_topMenuLights.get()})
        if (skeleton) {
            skeleton->gameObject()->SetActive(true);
            skeleton->gameObject()->SetActive(false);
        }
    if (engine::UIWidget* flash = m_comboFlash.get()) {
        flash->setAlpha(0.f);
        // The tween's functions hold a checked reference instead of the raw pointer, so a step
        // taken after the widget has gone reads 0 and writes nothing.
        engine::Ref<engine::UIWidget> ref(flash);
        auto tween = engine::Tween::To<float>([ref] { return ref ? ref->alpha() : 0.f; },
                                              [ref](float a) {
                                                  if (ref) ref->setAlpha(a);
                                              },
                                              1.f, kComboFlashTime);
        // Auto-kill is off because one tween serves all combos: it runs backwards after reaching
        // the top and forwards again at the next combo. OutExpo makes most of the brightening
        // happen early in the 1.2 seconds.
        tween->SetEase(engine::Ease::OutExpo).SetAutoKill(false).SetTarget(flash->gameObject());
        // Held here until OnComboUpdate plays it, so that no flash appears during set-up.
        tween->Pause();
        // Weak because the tween owns the callback below: a shared pointer captured there would
        // make the tween keep itself alive.
        std::weak_ptr<engine::Tween> weak = tween;
        // At the top of a flash it fades out again over the same time.
        tween->OnComplete([weak] {
            // Only a forward run turns round here; a completion reported on the way back is left
            // alone, so the fade is not started again.
            if (auto t = weak.lock(); t && !t->IsBackwards()) t->PlayBackwards();
        });
        m_comboFlashTween = tween;
    }
    if (engine::UILabel* combo = m_comboLabel.get())
        m_comboAnimation = combo->gameObject()->GetComponent<engine::ClipAnimation>();
    RegisterObservers(true);
}

void InGameUIController::OnDestroy() {
    // With auto-kill off, the tween does not go away by itself when it completes, so it is ended
    // here.
    if (m_comboFlashTween) m_comboFlashTween->Kill();
    m_comboFlashTween.reset();
    RegisterObservers(false);
}

void InGameUIController::RegisterObservers(bool add) {
    using Handler = void (InGameUIController::*)(const Notification&);
    static const std::pair<const char*, Handler> kObservers[] = {
        {JewelController::GAME_PREPARE_NOTIFICATION, &InGameUIController::OnGamePrepare},
        {JewelController::GAME_TIMEUP_NOTIFICATION, &InGameUIController::OnGameTimeUp},
        {JewelController::FEVER_START_NOTIFICATION, &InGameUIController::OnFeverStart},
        {JewelController::FEVER_END_NOTIFICATION, &InGameUIController::OnFeverEnd},
        {JewelController::GAME_RESET_NOTIFICATION, &InGameUIController::OnGameReset},
        {JewelController::GAME_COIN_UPDATE_NOTIFICATION, &InGameUIController::lblCoinUpdate},
        {JewelController::GAME_SCORE_UPDATE_NOTIFICATION, &InGameUIController::lblScoreUpdate},
        {JewelController::GAME_COMBO_UPDATE_NOTIFICATION, &InGameUIController::OnComboUpdate},
    };
    ObserveTable(this, kObservers, add);
}

void InGameUIController::setCoin(int32_t value) {
    // Stored even when there is no label, because CountTo reads the value back through Coin().
    m_coin = value;
    if (engine::UILabel* label = m_coinLabel.get()) label->setText(Utilities::AddCommaToInt(value));
}

void InGameUIController::setScore(int32_t value) {
    m_score = value;
    if (engine::UILabel* label = m_scoreLabel.get()) label->setText(Utilities::AddCommaToInt(value));
}

// --- Ready / Go --------------------------------------------------------------------------------------

void InGameUIController::OnGamePrepare(const Notification&) {
    setCoin(0);
    setScore(0);
    if (engine::UILabel* combo = m_comboLabel.get()) combo->setText(Utilities::AddCommaToInt(0));
    auto sequence = engine::Sequence::Create();
    sequence->SetTarget(gameObject());
    // The positions are absolute times in the sequence: Ready at 0, Go at 2 and the end at 3
    // seconds, so Go stays up for one second.
    sequence->InsertCallback(0.f, engine::Callback<>(this, &InGameUIController::ShowReady));
    sequence->InsertCallback(kGoAt, engine::Callback<>(this, &InGameUIController::ShowGo));
    sequence->InsertCallback(kPrepareEndAt, engine::Callback<>(this, &InGameUIController::EndPrepare));
}

void InGameUIController::ShowReady() {
    Show(m_goObject, false);
    Show(m_readyObject, true);
    PlayVoice(JewelController::kReadyVoice);
}

void InGameUIController::ShowGo() {
    Show(m_goObject, true);
    Show(m_readyObject, false);
    PlayVoice(JewelController::kGoVoice);
}

void InGameUIController::EndPrepare() {
    Show(m_goObject, false);
    Show(m_readyObject, false);
    // Posted last, when both signs are already hidden, because the round starts on it. Without
    // this notification JewelController would not reach StartRound from the count-in.
    NotificationCenter::defaultCenter().PostNotification(this,
                                                         JewelController::GAME_PREPARE_END_NOTIFICATION);
}

// --- Time's up / Bonus ---------------------------------------------------------------------------------

void InGameUIController::OnGameTimeUp(const Notification&) {
    PlayVoice(JewelController::kTimesUpVoice);
    Show(m_timesUpObject, true);
    auto sequence = engine::Sequence::Create();
    sequence->SetTarget(gameObject());
    // Appended steps add up: Bonus replaces the time-up sign after 2 seconds, and EndTimeUp runs
    // 1.5 seconds after that, 3.5 seconds in all.
    sequence->AppendInterval(kBonusAfter);
    sequence->AppendCallback(engine::Callback<>(this, &InGameUIController::ShowBonus));
    sequence->AppendInterval(kTimeUpEndAfter);
    sequence->AppendCallback(engine::Callback<>(this, &InGameUIController::EndTimeUp));
}

void InGameUIController::ShowBonus() {
    PlayVoice(JewelController::kBonusVoice);
    Show(m_timesUpObject, false);
    Show(m_bonusObject, true);
}

void InGameUIController::EndTimeUp() {
    Show(m_bonusObject, false);
    // JewelController::StartBonusTime listens for this, so the remaining chains and specials wait
    // until the Bonus sign has gone.
    NotificationCenter::defaultCenter().PostNotification(this, JewelController::GAME_TIMEUP_END_NOTIFICATION);
}

// --- Counts --------------------------------------------------------------------------------------------

void InGameUIController::CountTo(int32_t (InGameUIController::*get)() const,
                                 void (InGameUIController::*set)(int32_t), int32_t value) {
    // An older count still running ends first, so the newest total is what stays.
    auto count = engine::Tween::To<int32_t>([this, get] { return (this->*get)(); },
                                            [this, set](int32_t v) { (this->*set)(v); }, value, kCountTime);
    // The count starts from the value now shown, not from zero. With 100 shown and 250 arriving,
    // the label passes about 175 after a quarter of a second, since InOutSine is symmetrical, and
    // reaches 250 after half a second.
    count->SetEase(engine::Ease::InOutSine).SetTarget(gameObject());
}

void InGameUIController::lblCoinUpdate(const Notification& n) {
    // Missing data, or data without an int32_t "value", gives nullopt and leaves the shown count
    // as it is.
    if (auto value = n.data ? n.data->Get<int32_t>("value") : std::nullopt)
        CountTo(&InGameUIController::Coin, &InGameUIController::setCoin, *value);
}

void InGameUIController::lblScoreUpdate(const Notification& n) {
    if (auto value = n.data ? n.data->Get<int32_t>("value") : std::nullopt)
        CountTo(&InGameUIController::Score, &InGameUIController::setScore, *value);
}

void InGameUIController::OnComboUpdate(const Notification& n) {
    auto value = n.data ? n.data->Get<int32_t>("value") : std::nullopt;
    if (!value) return;
    // A combo that comes during the fade sends the same tween forwards again instead of starting a
    // second one beside it.
    if (m_comboFlashTween) m_comboFlashTween->PlayForward();
    // Unlike coin and score, the combo is written at once, without counting up.
    if (engine::UILabel* combo = m_comboLabel.get()) combo->setText(Utilities::AddCommaToInt(*value));
    if (engine::ClipAnimation* animation = m_comboAnimation.get())
        if (!animation->clips.empty()) animation->Play(animation->clips.front().name);
}

// Clears the counts as OnGamePrepare does, but starts no Ready/Go sequence, so no end notification
// follows from here.
void InGameUIController::OnGameReset(const Notification&) {
    setCoin(0);
    setScore(0);
    if (engine::UILabel* combo = m_comboLabel.get()) combo->setText("0");
}

// --- Fever look ----------------------------------------------------------------------------------------

void InGameUIController::OnFeverStart(const Notification&) {
    for (auto& o : m_normalLookObjects) Show(o, false);
    for (auto& o : m_feverLookObjects) Show(o, true);
    if (engine::SkeletonAnimation* burst = m_feverBurst.get()) {
        // Awake left the burst hidden, so it is switched on before its animation is set.
        burst->gameObject()->SetActive(true);
        if (engine::AnimationState* state = burst->state()) {
            state->SetAnimation(0, "ani", false);
            state->complete +=
                engine::Callback<engine::TrackEntry*>(this, &InGameUIController::OnFeverBurstComplete);
        }
    }
    // The platform stays visible in both looks. Its four tracks loop here, and OnFeverEnd
    // overwrites the same four with their normal and off animations.
    SetTracks(m_platform.get(), {"platform_fever", "baseLit_ch1_on", "baseLit_ch2_on", "baseLit_ch3_on"},
              true);
    if (engine::SkeletonAnimation* lights = m_feverLights.get()) {
        lights->gameObject()->SetActive(true);
        SetTracks(lights, {"lit_on", "lit_color", "lit_trans"}, true);
    }
    if (engine::SkeletonAnimation* top = m_topMenuLights.get()) {
        top->gameObject()->SetActive(true);
        SetTracks(top, {"lit_on", "top_menu_glitterStars", "top_menu_smallLit"}, true);
    }
}

// Hides the burst after its single pass and takes its own handler off again, because OnFeverStart
// adds one at each fever.
void InGameUIController::OnFeverBurstComplete(engine::TrackEntry*) {
    engine::SkeletonAnimation* burst = m_feverBurst.get();
    if (!burst) return;
    burst->gameObject()->SetActive(false);
    if (engine::AnimationState* state = burst->state())
        state->complete -=
            engine::Callback<engine::TrackEntry*>(this, &InGameUIController::OnFeverBurstComplete);
}

void InGameUIController::OnFeverEnd(const Notification&) {
    for (auto& o : m_normalLookObjects) Show(o, true);
    for (auto& o : m_feverLookObjects) Show(o, false);
    if (engine::SkeletonAnimation* lights = m_feverLights.get()) {
        lights->gameObject()->SetActive(false);
        if (engine::AnimationState* state = lights->state()) {
            state->SetAnimation(0, "lit_off", false);
            // Tracks 1 and 2 were filled with looping animations at fever start; "lit_off"
            // replaces only track 0, so the others have to be cleared separately.
            state->ClearTrack(1);
            state->ClearTrack(2);
        }
    }
    // All four tracks are replaced, so none needs clearing; without looping, each animation plays
    // once.
    SetTracks(m_platform.get(), {"platform_normal", "baseLit_ch1_off", "baseLit_ch2_off", "baseLit_ch3_off"},
              false);
    if (engine::SkeletonAnimation* top = m_topMenuLights.get())
        if (engine::AnimationState* state = top->state()) {
            top->gameObject()->SetActive(false);
            state->SetAnimation(0, "lit_on", false);
            state->ClearTrack(1);
            state->ClearTrack(2);
        }
}

}  // namespace hexfeast
