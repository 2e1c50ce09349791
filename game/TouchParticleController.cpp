/*
 * Polls the first touch once per Update and turns its phase into movement and emission of the
 * particle system. With no touch nothing changes, so emission stays as the last phase or pause
 * left it.
 */
#include "game/TouchParticleController.h"

#include "engine/ui/Input.h"
#include "game/BoardCamera.h"

namespace hexfeast {

void TouchParticleController::Update() {
    if (engine::Input::touchCount() == 0) return;
    switch (engine::Input::GetTouch(0).phase) {
        case engine::TouchPhase::Began:
            // Moves before emitting, so a new press does not start its sparkles where the previous
            // touch ended.
            Follow();
            Emit(true);
            break;
        // A cancelled touch has left the screen as surely as an ended one.
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled:
            Emit(false);
            break;
        default:
            Follow();
            break;
    }
}

void TouchParticleController::Follow() {
    BoardCamera* camera = m_camera.get();
    if (!camera) return;
    const engine::Vec2 pointer = engine::Input::GetTouch(0).position;
    transform().setPosition(camera->ScreenToWorldPoint({pointer.x, pointer.y, 0.f}) + m_offset);
}

void TouchParticleController::Emit(bool on) {
    if (engine::ParticleSystem* particles = m_particles.get()) particles->SetEmission(on);
}

// Resuming does not switch emission back on; that takes a new Began phase.
void TouchParticleController::OnApplicationPause(bool paused) {
    if (paused) Emit(false);
}

}  // namespace hexfeast
