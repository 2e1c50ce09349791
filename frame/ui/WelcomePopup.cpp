/*
 * Plays the greeting in two coroutines, each started through a declared message: one swaps the
 * first text for the second, the other closes the popup and posts the resume notification. Awake
 * hides the second text and starts the marker's bounce, which loops without end and so has to be
 * killed in OnDestroy.
 */
#include "frame/ui/WelcomePopup.h"

#include "frame/NotificationCenter.h"

namespace hexfeast {

WelcomePopup::WelcomePopup() {
    DeclareMessage("GoToPart2", &WelcomePopup::GoToPart2);
    DeclareMessage("WaitToDestroy", &WelcomePopup::WaitToDestroy);
}

void WelcomePopup::Awake() {
    if (engine::SceneObject* target = m_bounceTarget.get()) {
        auto jump = engine::Tween::LocalJump(target, engine::Vec3{}, 30.f, 1, 0.5f, false);
        jump->SetRelative(true).SetLoops(-1, engine::LoopType::Restart);
        bounce_ = jump;
    }
    if (engine::UILabel* second = m_secondLabel.get()) second->gameObject()->SetActive(false);
    BasePopup::Awake();
}

void WelcomePopup::OnDestroy() {
    if (bounce_) bounce_->Kill(false);
    bounce_.reset();
    BasePopup::OnDestroy();
}

void WelcomePopup::GoToPart2() {
    StartCoroutine(Part2(), "Part2");
}

void WelcomePopup::WaitToDestroy() {
    StartCoroutine(WaitPart2(), "WaitPart2");
}

engine::Task WelcomePopup::Part2() {
    co_await engine::WaitForSeconds(0.5f);
    if (engine::UILabel* first = m_firstLabel.get()) {
        // No member holds this fade, so OnDestroy does not stop it; the lambdas test the label on
        // each call in case it goes first.
        engine::Ref<engine::UILabel> label(first);
        auto fade = engine::Tween::To<float>([label] { return label ? label->alpha() : 0.f; },
                                             [label](float a) {
                                                 if (label) label->setAlpha(a);
                                             },
                                             0.f, 1.f);
        fade->SetTarget(first);
    }
    // The fade starts at 0.5 s and takes 1 s, so the second text appears at 2 s, half a second
    // after the first has gone.
    co_await engine::WaitForSeconds(1.5f);
    if (engine::UILabel* second = m_secondLabel.get()) second->gameObject()->SetActive(true);
}

engine::Task WelcomePopup::WaitPart2() {
    co_await engine::WaitForSeconds(1.f);
    Destroy();
    NotificationCenter::defaultCenter().PostNotification(this, NOTIFICATION_TUTORIAL_RESUME);
}

}  // namespace hexfeast
