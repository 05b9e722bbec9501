#include "Engine/Visuals/ParticleSystem.h"

#include <glm/gtc/constants.hpp>
#include <random>

#include "Engine/Core/World.h"

namespace tavik {

void ParticleSystem::Play() {
    playing_ = true;
    playedFor_ = Seconds{0};
    owed_ = 0;
    Emit(burst);
}

void ParticleSystem::Stop() {
    playing_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    // Shown again, an effect starts afresh rather than with the smoke it had.
    Stop();
    Clear();
}

void ParticleSystem::OnFrame() {
    const float dt = FrameTime();
    std::erase_if(particles_, [dt](Particle& particle) {
        particle.age += dt;
        // Forgiving the rounding of summed frame times, a life of 1 s ends in the frame that reaches 1 s.
        return particle.age >= particle.lifetime - 1e-4f;
    });
    for (Particle& particle : particles_) {
        particle.velocity.y -= gravity * dt;
        particle.position += particle.velocity * dt;
        const float share = particle.age / particle.lifetime;
        particle.size = Lerp(startSize, endSize, share);
        particle.color = Lerp(startColor, endColor, share);
    }
    if (!playing_) return;

    // The frame's share of the rate, with the fraction carried over, so that low rates still emit.
    const Seconds left =
        loop ? Seconds{dt} : std::min(Seconds{dt}, std::max(duration - playedFor_, Seconds{0}));
    playedFor_ += Seconds{dt};
    owed_ += rate * static_cast<float>(left.count());
    const int due = static_cast<int>(owed_);
    owed_ -= static_cast<float>(due);
    Emit(due);
    if (!loop && playedFor_ + kTimeTolerance >= duration) playing_ = false;
}

void ParticleSystem::Emit(int count) {
    const Object& object = GetObject();
    const Vec3 forward = object.Forward();
    const Vec3 side = Normalized(glm::cross(std::abs(forward.y) > 0.99f ? kForward : kUp, forward));
    const Vec3 up = glm::cross(forward, side);
    std::uniform_real_distribution<float> unit{0, 1};
    auto& random = GetWorld().Random();
    const float lowestCosine = std::cos(glm::radians(std::clamp(spread, 0.0f, 180.0f)));
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        // Evenly over the cap of the cone: a uniform cosine and a uniform turn about the axis.
        const float cosine = 1 - unit(random) * (1 - lowestCosine);
        const float sine = std::sqrt(std::max(0.0f, 1 - cosine * cosine));
        const float turn = glm::two_pi<float>() * unit(random);
        const Vec3 direction = forward * cosine + (side * std::cos(turn) + up * std::sin(turn)) * sine;
        particles_.push_back({.position = object.Position(),
                              .velocity = direction * speed,
                              .lifetime = std::max(lifetime, 1e-3f),
                              .size = startSize,
                              .color = startColor});
    }
}

}  // namespace tavik
