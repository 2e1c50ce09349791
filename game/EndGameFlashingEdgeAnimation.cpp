/*
 * Polls the remaining time each frame and keeps a fade-in, fade-out sequence going on the edge
 * sprite during the warning window. When a sequence is no longer playing, the next frame builds
 * another, and at zero the sequence is killed.
 */
#include "game/EndGameFlashingEdgeAnimation.h"

#include "engine/tween/Tweener.h"
#include "game/JewelController.h"

namespace hexfeast {

void EndGameFlashingEdgeAnimation::Awake() {
    if (!m_jewelController || !m_edgeSprite) setEnabled(false);
}

void EndGameFlashingEdgeAnimation::Update() {
    JewelController* engine = m_jewelController.get();
    if (!engine || engine->getGameState() == GameState::Tutorial) return;
    const float r = engine->getRemainTime();
    // With the default of 3, a remaining time of 3.2 leaves the sprite alone, 3.0 flashes it and 0
    // stops it.
    if (r > m_warningTime) return;
    if (r <= 0.f)
        StopFlash();
    else
        PlayFlash();
}

void EndGameFlashingEdgeAnimation::PlayFlash() {
    if (m_edgeSprite && (!m_flashSequence || !m_flashSequence->IsPlaying())) InitTween();
}

void EndGameFlashingEdgeAnimation::InitTween() {
    engine::UISprite* sprite = m_edgeSprite.get();
    if (!sprite) return;
    sprite->setAlpha(m_restAlpha);
    // Both tween callbacks test this reference on each call, so a sprite that has gone reads as 0
    // and is not written.
    engine::Ref<engine::UISprite> ref(sprite);
    auto fade = [ref](float to, float time, engine::Ease ease) {
        auto t = engine::Tween::To<float>([ref] { return ref ? ref->alpha() : 0.f; },
                                          [ref](float a) {
                                              if (ref) ref->setAlpha(a);
                                          },
                                          to, time);
        t->SetEase(ease);
        return t;
    };
    m_flashSequence = engine::Sequence::Create();
    m_flashSequence->SetTarget(sprite->gameObject());
    m_flashSequence->Append(fade(m_flashAlpha, m_fadeInTime, m_fadeInEase));
    m_flashSequence->Append(fade(m_restAlpha, m_fadeOutTime, m_fadeOutEase));
    m_flashSequence->SetLoops(m_loops);
}

void EndGameFlashingEdgeAnimation::StopFlash() {
    engine::UISprite* sprite = m_edgeSprite.get();
    if (!sprite || !m_flashSequence) return;
    m_flashSequence->Kill(true);
    // Set after the kill, so the sprite ends at rest wherever the fade stood.
    sprite->setAlpha(m_restAlpha);
}

}  // namespace hexfeast
