/*
 * Plays the finger hints in answer to the tutorial's step notifications. Step 1 creates the finger
 * from its template, and steps 2 and 3 reuse that object, so they show nothing unless step 1 has
 * run. Each start builds a looping sequence in RunHint, and each end stops it in EndHint.
 */
#include "game/FingerPath.h"

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/tween/Tweener.h"
#include "frame/NotificationCenter.h"
#include "frame/ObserveTable.h"

namespace hexfeast {

void FingerPath::Awake() {
    RegisterObservers(true);
}

void FingerPath::OnDestroy() {
    RegisterObservers(false);
}

void FingerPath::RegisterObservers(bool add) {
    using Handler = void (FingerPath::*)(const Notification&);
    // One table serves both adding and removing, so a handler listed here is also unregistered in
    // OnDestroy.
    static const std::pair<const char*, Handler> kObservers[] = {
        {TUTOR_FINGER_STEP_1_START_NOTIFICATION, &FingerPath::OnStep1Start},
        {TUTOR_FINGER_STEP_1_END_NOTIFICATION, &FingerPath::OnStep1End},
        {TUTOR_FINGER_STEP_2_START_NOTIFICATION, &FingerPath::OnStep2Start},
        {TUTOR_FINGER_STEP_2_END_NOTIFICATION, &FingerPath::OnStep2End},
        {TUTOR_FINGER_STEP_3_START_NOTIFICATION, &FingerPath::OnStep3Start},
        {TUTOR_FINGER_STEP_3_END_NOTIFICATION, &FingerPath::OnStep3End},
    };
    ObserveTable(this, kObservers, add);
}

void FingerPath::OnStep1Start(const Notification&) {
    if (engine::PrefabPtr finger = JewelController::LoadTemplate(kFingerTemplatePath)) {
        engine::SceneObject* o = engine::Instantiate(finger, gameObject());
        o->transform().setLocalScale({1.f, 1.f, 1.f});
        m_finger = o;
        m_fingerRenderer = o->GetComponentInChildren<engine::SkeletonAnimation>(true);
        // The finger starts transparent, so the first fade-in begins from nothing.
        if (engine::SkeletonAnimation* r = m_fingerRenderer.get()) r->color = r->color.WithAlpha(0.f);
    }
    RunHint(m_step1Points, 2);
}

void FingerPath::OnStep2Start(const Notification&) {
    RunHint(m_step2Points, 2);
}

void FingerPath::OnStep3Start(const Notification&) {
    RunHint(m_step3Points, 3);
}

void FingerPath::OnStep1End(const Notification&) {
    EndHint();
}
void FingerPath::OnStep2End(const Notification&) {
    EndHint();
}
void FingerPath::OnStep3End(const Notification&) {
    EndHint();
}

void FingerPath::RunHint(const std::vector<engine::Ref<engine::SceneObject>>& points, size_t count) {
    engine::SceneObject* finger = m_finger.get();
    // The first point is required because the finger is placed on it; a null later point is merely
    // skipped. m_hintSequence holds one sequence, so the previous hint must be ended before a new
    // one starts.
    if (!finger || points.size() < count || !points[0]) return;
    finger->SetActive(true);
    finger->transform().setLocalPosition(points[0]->transform().localPosition());
    engine::Ref<engine::SkeletonAnimation> renderer = m_fingerRenderer;
    auto fade = [renderer](float to) {
        return engine::Tween::To<float>([renderer] { return renderer ? renderer->color.a : 0.f; },
                                        [renderer](float a) {
                                            if (renderer) renderer->color = renderer->color.WithAlpha(a);
                                        },
                                        to, kStepTime);
    };
    auto hint = engine::Sequence::Create();
    hint->SetTarget(finger);
    hint->Append(fade(1.f));
    // Three points give a fade-in, two moves and a fade-out of 0.5 seconds each, so one round of
    // the loop lasts 2 seconds; two points take 1.5.
    for (size_t i = 1; i < count; ++i)
        if (points[i]) {
            auto move =
                engine::Tween::LocalMove(finger, points[i]->transform().localPosition(), kStepTime, false);
            move->SetEase(engine::Ease::InCubic);
            hint->Append(move);
        }
    hint->Append(fade(0.f));
    hint->SetLoops(-1, engine::LoopType::Restart);
    m_hintSequence = hint;
}

void FingerPath::EndHint() {
    // The finger is only hidden, not destroyed, because the next step shows it again.
    if (engine::SceneObject* finger = m_finger.get()) finger->SetActive(false);
    // The sequence loops without end, so it has to be killed here.
    if (m_hintSequence) m_hintSequence->Kill(true);
    m_hintSequence.reset();
}

}  // namespace hexfeast
