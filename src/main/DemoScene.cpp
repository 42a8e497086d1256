/*
 * Builds the whole scene in one call and leaves its motion to the engine: tweens fade the cards in
 * and a particle system runs on its own. The room and the felt share one ring of points, and the
 * backend is needed only for the particles' texture. Each call adds another full set of children
 * to the stage.
 */
#include "main/DemoScene.h"

#include "engine/display/FanMesh.h"
#include "engine/display/Image.h"
#include "engine/display/ParticleSystem.h"
#include "engine/display/Quad.h"
#include "engine/display/TiltContainer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

/// A soft round dot of premultiplied white, for the particles.
eng::Ref<eng::Texture> makeDot(eng::RenderBackend& backend, int size) {
    std::vector<std::uint8_t> px(std::size_t(size * size * 4));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The distance from the centre in radii, measured at the pixel's middle: for size 32,
            // pixel (15, 15) gives 0.044 and alpha 243. A corner gives 1.37, which the clamp below
            // turns into 0 before the cast to a byte.
            float d =
                std::hypot(float(x) - float(size) / 2 + 0.5f, float(y) - float(size) / 2 + 0.5f) / (float(size) / 2);
            auto a = std::uint8_t(std::clamp(1 - d, 0.f, 1.f) * 255);
            std::uint8_t* p = &px[std::size_t((y * size + x) * 4)];
            p[0] = p[1] = p[2] = p[3] = a;
        }
    auto data =
        eng::make<eng::TextureData>(&backend, backend.createTexture(size, size, px.data(), true), size, size, false);
    return eng::make<eng::Texture>(data, eng::Rect{0, 0, float(size), float(size)});
}

} // namespace

void buildDemoScene(eng::Stage& stage, eng::RenderBackend& backend) {
    using eng::Color;
    // The room's rim has this same colour, so its edge melts into the background.
    stage.setBackground(Color::rgb(0x1E0306));
    std::vector<eng::Point> ring;
    for (int i = 0; i < 64; ++i) {
        float a = 2 * std::numbers::pi_v<float> * float(i) / 64;
        ring.push_back({700 * std::cos(a), 420 * std::sin(a)});
    }
    auto room = stage.addChild<eng::FanMesh>(eng::Point{0, 0}, Color::rgb(0xB81C22), ring,
                                             std::vector<Color>{Color::rgb(0x1E0306)});
    room->setPosition(568, 300);

    auto table = stage.addChild<eng::TiltContainer>();
    table->setPosition(568, 380);
    auto felt = table->addChild<eng::FanMesh>(eng::Point{0, 0}, Color::rgb(0x1FA05C), ring,
                                              std::vector<Color>{Color::rgb(0x053A22)});
    felt->setScale(0.55f, 0.6f);
    table->setTilt(0.5f);
    for (int i = 0; i < 5; ++i) {
        auto card = table->addChild<eng::Quad>(70, 100, Color::rgb(0xFFFDF6));
        // The pivot lies 50 below the card's bottom edge, so the five cards, turned by -0.36 to
        // 0.36, spread from one shared point.
        card->setPivot(35, 150);
        card->setRotation((float(i) - 2) * 0.18f);
        table->tween(*card, 0.6).alpha(1).delay(0.1 * i);
        card->setAlpha(0);
    }
    eng::ParticleConfig gold;
    gold.maxParticles = 150, gold.lifespan = 2.5f, gold.lifespanVariance = 0.5f;
    gold.angle = 90, gold.angleVariance = 20, gold.speed = 120, gold.speedVariance = 60;
    // Around the shower's x of 568 the sources spread from 8 to 1128.
    gold.gravity = {0, 60}, gold.sourceVariance = {560, 0};
    gold.startSize = 14, gold.endSize = 4, gold.additive = true;
    gold.startColor = {1, 0.85f, 0.4f, 1}, gold.endColor = {1, 0.6f, 0.1f, 0};
    auto shower = stage.addChild<eng::ParticleSystem>(gold, makeDot(backend, 32));
    shower->setPosition(568, -20);
    shower->start();
}
