/*
 * Simulates particles in world space and submits one sprite for each on every draw. OnEnable
 * registers a world drawer and OnDisable removes it along with the live particles, so the two must
 * stay paired. Update ages, moves and drops the old particles before it sends out new ones, so a
 * new one is first drawn exactly at the emitter. Speed is fixed at emission, while size, colour
 * and lifetime are read live and affect particles already out.
 */
#include "engine/ui/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/DrawCommand.h"
#include "engine/render/Renderer.h"
#include "engine/ui/FrameDrawer.h"

namespace engine {

void ParticleSystem::OnEnable() {
    if (emitOnEnable) emitting_ = true;
    textureFile_ = (Resources::root() / texture).string();
    // The drawer holds a Ref and checks it on each call, so it does nothing once the component is
    // gone.
    Ref<ParticleSystem> self(this);
    drawerId_ = FrameDrawer::AddWorldDrawer(drawOrder, [self](Renderer& renderer) {
        if (ParticleSystem* s = self.get()) s->Draw(renderer);
    });
}

void ParticleSystem::OnDisable() {
    FrameDrawer::RemoveWorldDrawer(drawerId_);
    drawerId_ = 0;
    particles_.clear();
    owed_ = 0.f;
}

void ParticleSystem::Update() {
    const float dt = Time::deltaTime();
    for (Particle& p : particles_) {
        p.age += dt;
        p.position = p.position + p.velocity * dt;
    }
    std::erase_if(particles_, [this](const Particle& p) { return p.age >= startLifetime; });
    if (!emitting_) return;
    owed_ += emissionRate * dt;
    const Vec3 origin = transform().position();
    // The fraction is carried between frames: at 20 a second and 0.016 s frames 0.32 is added each
    // time, so the fourth frame reaches 1.28, sends one and keeps 0.28.
    while (owed_ >= 1.f) {
        owed_ -= 1.f;
        // A small linear congruential step: the same emitter always sprays the same way.
        seed_ = seed_ * 1664525u + 1013904223u;
        const float angle = static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24) * 6.2831853f;
        const float speed = startSpeed * unitScale;
        particles_.push_back({origin, Vec3{std::cos(angle) * speed, std::sin(angle) * speed, 0.f}, 0.f});
    }
}

void ParticleSystem::Draw(Renderer& renderer) const {
    const float size = startSize * unitScale;
    for (const Particle& p : particles_) {
        DrawCommand c = DrawCommand::Sprite(textureFile_, Vec2{p.position.x, p.position.y}, Vec2{size, size});
        c.space = DrawSpace::World;
        // Fades out over its life; one size for all, so the picture is drawn at one size only.
        const float life = std::clamp(1.f - p.age / startLifetime, 0.f, 1.f);
        c.color = startColor.WithAlpha(startColor.a * life);
        renderer.Submit(c);
    }
}

}  // namespace engine
