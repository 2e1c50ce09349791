/*
 * Carries a board cell from selection through disappearance to refill, with all timing done by
 * tweens and sequences whose callbacks lead to the next stage. A run starts in setDisappear, which
 * waits out a delay and lands in OnDisappearDone; from there the cell becomes a combo, goes
 * hidden, or waits again and reaches Regenerate. A combo leaves its state through
 * resetFromComboToNormal, called by its own countdown or from outside. The cell picks no colour
 * for itself: it posts a request and goes back to Normal. Visual parts may be absent, so they are
 * null-checked before use.
 */
#include "game/JewelObject.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "frame/NotificationCenter.h"
#include "frame/SoundController.h"
#include "frame/Utilities.h"
#include "game/GameRandom.h"

namespace hexfeast {

namespace {
constexpr const char* kPauseStart = "PAUSE_START_NOTIFICATION";
constexpr const char* kPauseEnd = "PAUSE_END_NOTIFICATION";

// Accepts null, so callers can pass the result of get() on a part the template left out.
void Show(engine::SceneObject* o, bool on) {
    if (o) o->SetActive(on);
}
template <typename T>
void ShowPart(const engine::Ref<T>& part, bool on) {
    if (T* p = part.get()) Show(p->gameObject(), on);
}
// The handle is cleared as well as the tween stopped, because other methods read a non-null handle
// as "still running".
void Kill(engine::TweenPtr& t) {
    if (t) t->Kill(false);
    t.reset();
}
// A non-const reference to TweenPtr cannot bind to a pointer to a derived type, so handles such as
// shared_ptr<Sequence> need this template.
template <typename S>
void Kill(std::shared_ptr<S>& t) {
    if (t) t->Kill(false);
    t.reset();
}
// Scale from 0.2 back to 1 with a bounce: how a cell's picture pops in.
void PopIn(engine::SceneObject* o) {
    if (!o) return;
    o->transform().setLocalScale({0.2f, 0.2f, 0.2f});
    engine::Tween::Scale(o, 1.f, 0.3f)->SetEase(engine::Ease::OutBounce);
}
}  // namespace

// --- Geometry ----------------------------------------------------------------------------------

engine::Vec3 JewelObject::getDirectionGridPosition(HexDirection direction) const {
    const float x = m_gridPos.x;
    const float y = m_gridPos.y;
    // Odd columns sit half a cell higher than even ones, so the row of a sideways neighbour
    // depends on the column's parity. From (2,3) UpperRight is (3,3), and from (3,3) LowerLeft
    // leads back to (2,3); from (3,3) UpperRight is (4,4). Testing against zero rather than one
    // also holds for negative columns, where fmod gives -1.
    const bool odd = std::fmod(x, 2.f) != 0.f;
    switch (direction) {
        case HexDirection::UpperRight:
            return {x + 1, odd ? y + 1 : y, 0};
        case HexDirection::LowerRight:
            return {x + 1, odd ? y : y - 1, 0};
        case HexDirection::UpperLeft:
            return {x - 1, odd ? y + 1 : y, 0};
        case HexDirection::LowerLeft:
            return {x - 1, odd ? y : y - 1, 0};
        case HexDirection::Up:
            return {x, y + 1, 0};
        case HexDirection::Down:
            return {x, y - 1, 0};
        default:
            // This is also a real grid coordinate, so a caller cannot use it to detect a bad
            // direction.
            return {0, 0, 0};
    }
}

// Tries each direction from this cell and compares positions exactly, which works because grid
// positions are whole numbers moved by steps of 1. A null jewel counts as not adjacent.
bool JewelObject::isAdjacentTo(const JewelObject* other) const {
    if (!other) return false;
    for (int d = 0; d < kHexDirectionCount; ++d) {
        const engine::Vec3 p = getDirectionGridPosition(d);
        if (p.x == other->m_gridPos.x && p.y == other->m_gridPos.y) return true;
    }
    return false;
}

// --- Interface parts -------------------------------------------------------------------------------

void JewelObject::setGridLightCombo(engine::UISprite* sprite) {
    // The part is hidden on arrival, since it belongs to the combo look and ShowCombo turns it on
    // when needed.
    m_gridLightCombo = sprite;
    ShowPart(m_gridLightCombo, false);
}
void JewelObject::setComboUILabel(engine::UILabel* label) {
    m_comboUILabel = label;
    ShowPart(m_comboUILabel, false);
}
void JewelObject::setScoreNumberLabel(engine::UILabel* label) {
    m_scoreNumberLabel = label;
    ShowPart(m_scoreNumberLabel, false);
}
engine::UISprite* JewelObject::gridLightCombo() const {
    return m_gridLightCombo.get();
}
engine::UILabel* JewelObject::comboUILabel() const {
    return m_comboUILabel.get();
}
engine::UILabel* JewelObject::scoreNumberLabel() const {
    return m_scoreNumberLabel.get();
}

// --- Life --------------------------------------------------------------------------------------------

void JewelObject::Awake() {
    m_state = JewelState::Normal;
    Show(m_selectEffect.get(), false);
    Show(m_mascotHelpMark.get(), false);
    Show(m_comboDot.get(), false);
    Show(m_selectLine.get(), false);
    Show(m_comboPrompt.get(), false);
    // Each burst is shown once so its first real use costs nothing extra.
    for (auto* burst : {m_burstNormal.get(), m_burstWild.get(), m_burstBomb.get(), m_burstTime.get()}) {
        if (!burst) continue;
        Show(burst->gameObject(), true);
        Show(burst->gameObject(), false);
    }
    m_firstInSwipe = false;
    m_lastInSwipe = false;
    m_disappearSequence.reset();
    // Looked up once here because the prompt's fade reads and writes this renderer's colour on
    // every update. Without a glow object the fade runs with no visible effect.
    m_comboPromptRenderer =
        m_comboPromptGlow ? m_comboPromptGlow->GetComponent<engine::SkeletonAnimation>() : nullptr;
    auto& center = NotificationCenter::defaultCenter();
    center.RegisterObserver(kPauseStart, notificationDelegate(this, &JewelObject::OnPauseStart));
    center.RegisterObserver(kPauseEnd, notificationDelegate(this, &JewelObject::OnPauseEnd));
}

// Removes the same two delegates that Awake registered; otherwise the center would keep delegates
// bound to a destroyed jewel.
void JewelObject::OnDestroy() {
    auto& center = NotificationCenter::defaultCenter();
    center.RemoveObserver(kPauseStart, notificationDelegate(this, &JewelObject::OnPauseStart));
    center.RemoveObserver(kPauseEnd, notificationDelegate(this, &JewelObject::OnPauseEnd));
}

void JewelObject::Post(const char* name) {
    NotificationCenter::defaultCenter().PostNotification(this, name);
}

// --- Type and state ------------------------------------------------------------------------------------

void JewelObject::setJewelType(JewelType type) {
    // The old picture must be hidden before m_jewelType is overwritten, as the type is the index
    // that finds it. Setting the same type again hides and reshows the picture, so the pop-in
    // replays.
    const int old = static_cast<int>(m_jewelType);
    if (old >= 0 && old < kJewelTypeCount) ShowPart(m_typeSkins[static_cast<size_t>(old)], false);
    m_jewelType = type;
    ShowTypeSkin();
}

void JewelObject::ShowTypeSkin() {
    const int t = static_cast<int>(m_jewelType);
    if (t < 0 || t >= kJewelTypeCount) return;
    engine::SkeletonAnimation* skin = m_typeSkins[static_cast<size_t>(t)].get();
    if (!skin) return;
    Show(skin->gameObject(), true);
    PopIn(skin->gameObject());
}

// Applies to the pictures of all types, not just the current one, so a picture that was lifted and
// then swapped out does not come back raised.
void JewelObject::LiftSkin(bool lifted) {
    constexpr float kLiftScale = 1.12f, kLiftHeight = 4.f;  // world units: a twentieth of a cell
    for (auto& skin : m_typeSkins) {
        if (!skin) continue;
        engine::Transform& t = skin->gameObject()->transform();
        t.setLocalPosition({0.f, lifted ? kLiftHeight : 0.f, 0.f});
        // Lowering resets the scale only if it is above 1. A refill sets the type and then the
        // Normal state, so a pop-in has just put the picture at 0.2; forcing it to 1 here would
        // disturb that animation.
        if (lifted || t.localScale().x > 1.f) {
            const float s = lifted ? kLiftScale : 1.f;
            t.setLocalScale({s, s, s});
        }
    }
}

// Besides recording the state, this adjusts the parts tied to it. Disappearing and Combo change
// nothing but the lift here, because setDisappear and OnDisappearDone write those two states
// directly and handle their visuals themselves.
void JewelObject::setJewelState(JewelState state) {
    m_state = state;
    LiftSkin(state == JewelState::Selected);
    switch (state) {
        case JewelState::Normal:
            Show(m_selectEffect.get(), false);
            ShowPart(m_gridLightCombo, false);
            Show(m_mascotHelpMark.get(), false);
            Show(m_comboDot.get(), false);
            Show(m_selectLine.get(), false);
            Show(m_comboMark.get(), false);
            ShowPart(m_comboUILabel, false);
            break;
        case JewelState::Selected:
            Show(m_selectEffect.get(), true);
            Show(m_comboDot.get(), true);
            // Pops the whole cell, not just its picture, so this scale multiplies with the 1.12
            // lift of the picture inside it.
            PopIn(gameObject());
            if (SoundController* sound = SoundController::Instance()) sound->playSfx(kPickSfx);
            break;
        case JewelState::Disappearing:
        case JewelState::Combo:
            break;
        case JewelState::Regenerating:
            ShowPart(m_gridLightCombo, false);
            ShowPart(m_comboUILabel, false);
            Show(m_comboMark.get(), false);
            break;
        case JewelState::MascotHelp:
            Show(m_mascotHelpMark.get(), true);
            break;
        case JewelState::Hidden:
            // Hides every type's picture, so the cell stays empty until setJewelType shows one
            // again.
            for (auto& skin : m_typeSkins) ShowPart(skin, false);
            ShowPart(m_gridLightCombo, false);
            ShowPart(m_comboUILabel, false);
            Show(m_comboMark.get(), false);
            break;
    }
}

// Stored until the next Regenerate, which uses it once in place of a random colour. A second call
// before then replaces the first.
void JewelObject::setSpecialJewel(JewelType type) {
    m_hasPendingSpecial = true;
    m_pendingSpecialType = type;
}

void JewelObject::setStoredCombo(int count) {
    m_storedCombo = count;
    if (auto* label = m_comboUILabel.get()) label->setText(std::to_string(count));
}

// --- Disappearance ------------------------------------------------------------------------------------

void JewelObject::setDisappear(float delay, bool becomeCombo, float comboTime) {
    m_state = JewelState::Disappearing;
    m_becomeCombo = becomeCombo;
    // The combo look and its countdown start now, not after the delay, so comboTime includes the
    // delay: with delay 0.5 and comboTime 3, the combo state lasts 2.5 seconds. Keep comboTime
    // longer than delay, because the countdown's end has no effect before the state is Combo.
    if (becomeCombo || m_forceCombo) ShowCombo(comboTime);
    m_disappearSequence = engine::Sequence::Create();
    m_disappearSequence->SetDelay(delay);
    m_disappearSequence->SetTarget(gameObject());
    m_disappearSequence->AppendCallback(engine::Callback<>(this, &JewelObject::OnDisappearDone));
    // Special jewels start their burst at once, while plain ones burst in OnDisappearDone. With a
    // delay under 0.1 the burst skips its opening: a bomb with delay 0.05 starts 0.5 seconds into
    // the animation, and with delay 0.2 it plays from the beginning.
    switch (m_jewelType) {
        case JewelType::Time:
            PlayBurst(m_burstTime.get(), "ani", delay < 0.1f ? 0.3333f : 0.f);
            break;
        case JewelType::Wild:
            PlayBurst(m_burstWild.get(), "ani", delay < 0.1f ? 0.4f : 0.f);
            break;
        case JewelType::Bomb:
            PlayBurst(m_burstBomb.get(), "ani", delay < 0.1f ? 0.5f : 0.f);
            break;
        default:
            break;
    }
}

void JewelObject::PlayBurst(engine::SkeletonAnimation* burst, const char* animation, float skip) {
    if (!burst) return;
    Show(burst->gameObject(), true);
    if (auto* state = burst->state())
        if (auto entry = state->SetAnimation(0, animation, false); entry && skip > 0.f)
            entry->setTrackTime(skip);
}

// Stops the pending disappearance so OnDisappearDone will not run. The state stays Disappearing
// and parts already shown stay shown, so the caller has to set the state it wants next.
void JewelObject::resetDisappear() {
    if (m_state != JewelState::Disappearing) return;
    Kill(m_disappearSequence);
}

void JewelObject::OnDisappearDone() {
    // Posted first, while the jewel still has its type, state and combo flags.
    if (m_jewelType == JewelType::Time) Post(TIME_JEWEL_EXPLODE_NOTIFICATION);
    if (m_jewelType == JewelType::Bomb) Post(BOMB_JEWEL_EXPLODE_NOTIFICATION);
    m_disappearSequence.reset();
    Show(m_selectEffect.get(), false);
    // A cell turning into a combo keeps its ring, which ShowCombo already switched on and whose
    // countdown is running.
    if (!m_becomeCombo && !m_forceCombo) ShowPart(m_gridLightCombo, false);
    Show(m_mascotHelpMark.get(), false);
    Show(m_comboDot.get(), false);
    Show(m_selectLine.get(), false);
    const int t = static_cast<int>(m_jewelType);
    if (t >= 0 && t < kJewelTypeCount) ShowPart(m_typeSkins[static_cast<size_t>(t)], false);
    if (!isSpecial()) PlayBurst(m_burstNormal.get(), "ani_normal", 0.f);
    // The flags for combo, forced combo and regeneration are read after this call, so a listener
    // that changes them here, for instance with setShouldRegen(false), decides what happens to
    // this very jewel.
    OnJewelFinishDelegate.Invoke(this);
    // Becoming a combo takes precedence over refilling. The one-time flag is cleared, whereas
    // m_forceCombo stays set until setForceCombo changes it.
    if (m_becomeCombo || m_forceCombo) {
        m_becomeCombo = false;
        m_state = JewelState::Combo;
    } else if (!m_shouldRegen) {
        setJewelState(JewelState::Hidden);
    } else {
        // The refill waits a further kRegenDelay, so a plain jewel given delay 0.2 gets its new
        // colour about 0.5 seconds after setDisappear.
        auto s = engine::Sequence::Create();
        s->SetDelay(kRegenDelay);
        s->SetTarget(gameObject());
        s->AppendCallback(engine::Callback<>(this, &JewelObject::Regenerate));
        setJewelState(JewelState::Regenerating);
    }
}

// --- Combo jewel ----------------------------------------------------------------------------------------

void JewelObject::ShowCombo(float duration) {
    if (auto* label = m_comboUILabel.get()) {
        Show(label->gameObject(), true);
        auto s = engine::Sequence::Create();
        s->SetTarget(label->gameObject());
        // The number swells to 1.5 and bounces back to 1, taking 0.5 seconds in all. SetEase
        // returns a reference, hence shared_from_this to get the pointer that Append takes.
        s->Append(engine::Tween::Scale(label->gameObject(), 1.5f, 0.2f));
        s->Append(engine::Tween::Scale(label->gameObject(), 1.f, 0.3f)
                      ->SetEase(engine::Ease::OutBounce)
                      .shared_from_this());
    }
    Show(m_comboMark.get(), true);
    ShowPart(m_gridLightCombo, true);
    SetComboFill(1.f);
    // A forced combo gets no countdown: its ring stays full and it does not expire by itself.
    // Otherwise any earlier countdown is dropped first, so that two tweens never drive the same
    // ring.
    if (!m_forceCombo) {
        Kill(m_comboCountdown);
        auto countdown =
            engine::Tween::To<float>([] { return 1.f; }, [this](float v) { SetComboFill(v); }, 0.f, duration);
        countdown->SetTarget(gameObject());
        countdown->OnComplete(engine::Callback<>(this, &JewelObject::OnComboTimeUp));
        m_comboCountdown = countdown;
    }
    Show(m_selectEffect.get(), false);
    Show(m_mascotHelpMark.get(), false);
    Post(TURNON_NEARBY_PROMPT_NOTIFICATION);
}

void JewelObject::SetComboFill(float amount) {
    if (auto* s = m_gridLightCombo.get()) s->setFillAmount(amount);
}

void JewelObject::OnComboTimeUp() {
    // The countdown has just finished, so its handle is cleared first and resetFromComboToNormal
    // finds nothing left to kill.
    m_comboCountdown.reset();
    resetFromComboToNormal();
}

void JewelObject::resetFromComboToNormal() {
    // Calls in any other state are ignored, so a late or repeated call cannot start a second
    // refill.
    if (m_state != JewelState::Combo) return;
    // The label's text is not updated here; both states that can follow hide the label.
    m_storedCombo = 0;
    Kill(m_comboCountdown);
    if (m_shouldRegen) {
        auto s = engine::Sequence::Create();
        s->SetDelay(kRegenDelay);
        s->SetTarget(gameObject());
        s->AppendCallback(engine::Callback<>(this, &JewelObject::Regenerate));
        setJewelState(JewelState::Regenerating);
        Post(TURNOFF_NEARBY_PROMPT_NOTIFICATION);
    } else {
        setJewelState(JewelState::Hidden);
    }
}

// Pausing holds the combo countdown, so a combo loses none of its time while the game is paused.
// With no countdown running there is nothing to do.
void JewelObject::OnPauseStart(const Notification&) {
    if (m_comboCountdown) m_comboCountdown->Pause();
}

void JewelObject::OnPauseEnd(const Notification&) {
    if (m_comboCountdown) m_comboCountdown->Play();
}

// --- Refill ------------------------------------------------------------------------------------------------

void JewelObject::Regenerate() {
    // A waiting special jewel takes precedence over the random draw, and the flag is cleared so
    // that the refill after it is random again.
    if (m_hasPendingSpecial) {
        setJewelType(m_pendingSpecialType);
        m_hasPendingSpecial = false;
        setJewelState(JewelState::Normal);
        return;
    }
    // A draw of 29 asks for a neighbour's colour and a draw of 30 for one from the whole set,
    // which gives kRegenNearPercent its meaning.
    if (GameRandom::Range(0, 100) >= kRegenNearPercent)
        RequestRandomFromAll();
    else
        RequestRandomFromNear();
}

void JewelObject::RequestRandomFromAll() {
    // The request goes out before the state changes, so the jewel is not yet Normal when it is
    // posted.
    Post(JEWEL_REQUEST_RANDOM_FROM_ALL_NOTIFICATION);
    setJewelState(JewelState::Normal);
}

void JewelObject::RequestRandomFromNear() {
    Post(JEWEL_REQUEST_RANDOM_FROM_NEAR_NOTIFICATION);
    setJewelState(JewelState::Normal);
}

// --- Mascot help
// ---------------------------------------------------------------------------------------------

void JewelObject::setMascotHelp(float delay) {
    setJewelState(JewelState::MascotHelp);
    m_mascotHelpSequence = engine::Sequence::Create();
    m_mascotHelpSequence->SetDelay(delay);
    m_mascotHelpSequence->SetTarget(gameObject());
    m_mascotHelpSequence->AppendCallback(engine::Callback<>(this, &JewelObject::RequestRandomFromNear));
    m_mascotHelpSequence->AppendCallback(engine::Callback<>(this, &JewelObject::finishMascotHelp));
}

void JewelObject::finishMascotHelp() {
    m_mascotHelpSequence.reset();
}

void JewelObject::cancelMascotHelp() {
    // Without pending help the state must stay untouched; setting Normal regardless could break
    // off a disappearance or a combo.
    if (!m_mascotHelpSequence) return;
    Kill(m_mascotHelpSequence);
    setJewelState(JewelState::Normal);
}

// --- Combo prompt
// ------------------------------------------------------------------------------------------------

float JewelObject::PromptAlpha() const {
    auto* r = m_comboPromptRenderer.get();
    return r ? r->color.a : 0.f;
}

void JewelObject::SetPromptAlpha(float alpha) {
    if (auto* r = m_comboPromptRenderer.get()) r->color = r->color.WithAlpha(alpha);
}

void JewelObject::turnOnComboPrompt() {
    // The fade takes its starting value from the current alpha, so alpha is zeroed first;
    // otherwise a prompt interrupted halfway would pulse from a leftover value.
    SetPromptAlpha(0.f);
    Kill(m_comboPromptTween);
    auto fade = engine::Tween::To<float>([this] { return PromptAlpha(); },
                                         [this](float a) { SetPromptAlpha(a); }, 0.9f, 0.5f);
    // Six half-second legs back and forth make three pulses over 3 seconds. The even count ends
    // the fade at alpha 0, so the prompt finishes invisible although its object stays active until
    // turnOffComboPrompt.
    fade->SetLoops(6, engine::LoopType::Yoyo);
    fade->SetTarget(gameObject());
    m_comboPromptTween = fade;
    Show(m_comboPrompt.get(), true);
}

void JewelObject::turnOffComboPrompt() {
    Kill(m_comboPromptTween);
    Show(m_comboPrompt.get(), false);
}

// --- Select line, dot and chain hint
// ---------------------------------------------------------------------------------

void JewelObject::enableSelectLine(HexDirection direction) {
    engine::SceneObject* line = m_selectLine.get();
    if (!line) return;
    Show(line, true);
    float angle;
    // The six neighbours lie 60 degrees apart, with Up at 90 and UpperRight at 30. These angles
    // must agree with the offsets in getDirectionGridPosition, or the line would point away from
    // the jewel it connects to.
    switch (direction) {
        case HexDirection::UpperRight:
            angle = 30.f;
            break;
        case HexDirection::LowerRight:
            angle = -30.f;
            break;
        case HexDirection::UpperLeft:
            angle = 150.f;
            break;
        case HexDirection::LowerLeft:
            angle = 210.f;
            break;
        case HexDirection::Up:
            angle = 90.f;
            break;
        case HexDirection::Down:
            angle = -90.f;
            break;
        default:
            return;
    }
    line->transform().setRotationZ(angle);
}

void JewelObject::enableComboDot() {
    Show(m_comboDot.get(), true);
}
void JewelObject::disableComboDot() {
    Show(m_comboDot.get(), false);
}

// The chain text and the combo mark take turns: showing one hides the other.
void JewelObject::setChainTextOn() {
    Show(m_chainText.get(), true);
    Show(m_comboMark.get(), false);
}

void JewelObject::setChainTextOff() {
    Show(m_chainText.get(), false);
    // The mark is switched on without checking whether it was showing before, so this suits a cell
    // that is meant to display its combo mark.
    Show(m_comboMark.get(), true);
}

// --- Score number
// ---------------------------------------------------------------------------------------------------

void JewelObject::showScoreNumberLabel(int64_t score) {
    engine::UILabel* label = m_scoreNumberLabel.get();
    if (!label) return;
    engine::SceneObject* o = label->gameObject();
    engine::Transform& t = o->transform();
    // A show that is still running is dropped first and the label put back at its base height,
    // so repeated scores on one cell do not climb.
    if (m_scoreSequence && m_scoreSequence->IsActive()) {
        m_scoreSequence->Kill(false);
        engine::Vec3 p = t.localPosition();
        t.setLocalPosition({p.x, m_scoreBaseY, p.z});
    } else {
        // No show is running, so the label is at rest and its height is the base for this one.
        m_scoreBaseY = t.localPosition().y;
    }
    m_scoreSequence.reset();
    label->setText(Utilities::AddCommaToLong(score));
    Show(o, true);
    const float y = m_scoreBaseY;
    const engine::Vec3 p = t.localPosition();
    // With a base of 0 the label starts at 70, rises to 100 and is brought back to 0 by
    // hideScoreNumberLabel. The start, the end and that method's 100 have to be changed together.
    t.setLocalPosition({p.x, y + 70.f, p.z});
    SetScoreLabelAlpha(1.f);
    t.setLocalScale(engine::Vec3::One());
    auto s = engine::Sequence::Create();
    s->SetTarget(o);
    s->Append(engine::Tween::Scale(o, 2.f, 0.2f));
    s->Append(engine::Tween::Scale(o, 1.2f, 0.3f)->SetEase(engine::Ease::OutBounce).shared_from_this());
    // Join starts a tween together with the last appended one, here the second scale at 0.2
    // seconds. The rise and the fade therefore both run from 0.2 to 1.2, while the scaling is over
    // at 0.5.
    s->Join(engine::Tween::LocalMoveY(o, y + 100.f, 1.f)->SetEase(engine::Ease::Linear).shared_from_this());
    // The InExpo ease keeps the number almost opaque for most of the second and drops it out near
    // the end.
    s->Join(engine::Tween::To<float>([] { return 1.f; }, [this](float a) { SetScoreLabelAlpha(a); }, 0.f, 1.f)
                ->SetEase(engine::Ease::InExpo)
                .shared_from_this());
    // The move ends at 1.2 s; the label hides then.
    s->InsertCallback(1.2f, engine::Callback<>(this, &JewelObject::hideScoreNumberLabel));
    m_scoreSequence = s;
}

void JewelObject::hideScoreNumberLabel() {
    engine::UILabel* label = m_scoreNumberLabel.get();
    if (!label) return;
    Show(label->gameObject(), false);
    engine::Transform& t = label->gameObject()->transform();
    const engine::Vec3 p = t.localPosition();
    // Undoes the rise relative to the current height, which gives the base only when the label
    // stands at the top of its move, as it does when the sequence calls this at 1.2 seconds.
    t.setLocalPosition({p.x, p.y - 100.f, p.z});
}

void JewelObject::SetScoreLabelAlpha(float alpha) {
    if (auto* label = m_scoreNumberLabel.get()) label->setAlpha(alpha);
}

}  // namespace hexfeast
