/*
 * Runs the particle, radial progress and streak nodes for a set time and measures the drawn area
 * against positions worked out by hand. They share one 200 x 100 picture, put straight into the
 * texture cache under a name in the folder where the particle list is written, so the list can
 * refer to it by its bare file name.
 */
#include "Engine/Effects/MotionStreak.h"
#include "Engine/Effects/ParticleSystem.h"
#include "Engine/Effects/RadialProgress.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Render/TextureCache.h"
#include "Tests/Support/EngineTest.h"

namespace engine {
namespace {

using support::looksLike;

class Effects : public support::EngineTest {
protected:
    Effects() { TextureCache::shared().add("fx/white.png", support::filledImage(200, 100, {})); }

    /// Ten red squares a second that fly upwards for one second.
    ParticleSystem* fountain(float duration) {
        // Ten particles living one second each give the rate of ten a second.
        const std::pair<std::string, float> numbers[] = {{"duration", duration},  {"maxParticles", 10},
                                                         {"particleLifespan", 1}, {"angle", 90},
                                                         {"speed", 200},          {"startParticleSize", 10},
                                                         {"startColorGreen", 0},  {"finishColorGreen", 0},
                                                         {"startColorBlue", 0},   {"finishColorBlue", 0}};
        std::string list = "<plist><dict><key>textureFileName</key><string>white.png</string>";
        for (const auto& [key, value] : numbers)
            list += "<key>" + key + "</key><real>" + std::to_string(value) + "</real>";
        writable().write("fx/fountain.plist", list + "</dict></plist>");
        ParticleSystem* system = show(ParticleSystem::create("fx/fountain.plist"));
        system->setPosition(100, 100);
        return system;
    }
};

TEST_F(Effects, ParticlesFlyAsListedAndStayBehindTheirEmitter) {
    ParticleSystem* system = fountain(ParticleSettings::kEndless);
    stepSeconds(3);
    EXPECT_NEAR(system->getParticleCount(), 10, 1);
    const Rect ink = picture().inkBounds();
    EXPECT_EQ(ink.minX(), 95);
    EXPECT_EQ(ink.size.width, 10);
    // Particles rise 200 in their second and follow each other at a distance of 20. The highest
    // centre is therefore between 280 and 300, and its upper edge, 5 higher, between 285 and 305.
    EXPECT_NEAR(ink.maxY(), 295, 15);
    EXPECT_TRUE(looksLike(pixel(100, ink.maxY() - 5), {255, 0, 0}));

    system->setPosition(400, 100);
    // Moving the emitter leaves the particles already in flight where they are.
    EXPECT_EQ(picture().inkBounds(), ink);
    system->stop();
    stepSeconds(1.1);
    EXPECT_EQ(system->getParticleCount(), 0);
}

TEST_F(Effects, AFiniteEmissionEndsCanRestartAndMayRemoveItself) {
    // Held by a Ref, since the system removes itself below and is still asked for its parent
    // afterwards.
    const Ref<ParticleSystem> system = fountain(0.55f);
    stepSeconds(0.8);
    EXPECT_FALSE(system->isEmitting());
    // Ten a second for 0.55 seconds makes five, and the oldest has not yet reached its full
    // second.
    EXPECT_EQ(system->getParticleCount(), 5);
    system->restart();
    system->setRemovesWhenDone(true);
    stepSeconds(1.2);
    // After the restart the last particle starts at about 0.5 and ends at about 1.5. The system
    // must still be there at 1.2 and be gone at 1.7.
    EXPECT_NE(system->getParent(), nullptr);
    stepSeconds(0.5);
    EXPECT_EQ(system->getParent(), nullptr);

    expectError("absent.plist");
    EXPECT_EQ(ParticleSystem::create("absent.plist"), nullptr);
}

TEST_F(Effects, RadialProgressSweepsClockwiseFromTheTop) {
    auto* bar = show(make<RadialProgress>(Sprite::create("fx/white.png")));
    bar->setPosition(300, 300);
    const struct {
        float percentage;
        Rect ink;
    } cases[] = {{25, {300, 300, 100, 50}}, {50, {300, 250, 100, 100}}, {140, {200, 250, 200, 100}}};
    for (const auto& [percentage, ink] : cases) {
        bar->setPercentage(percentage);
        EXPECT_EQ(picture().inkBounds(), ink) << percentage;
    }
    // The sweep is measured as if the picture were square, so 87.5 ends exactly in the upper left
    // corner. The edge runs from the centre with a slope of 50 / 100: the first point, at 30 / 90,
    // lies below it and is drawn, the second, at 45 / 70, is not.
    bar->setPercentage(87.5f);
    bar->getSprite()->setColor({15, 170, 196});
    EXPECT_TRUE(looksLike(pixel(210, 330), {15, 170, 196}));
    EXPECT_TRUE(looksLike(pixel(230, 345), kBlack));
    bar->setPercentage(-5);
    EXPECT_EQ(picture().inkBounds().size, Size());
}

TEST_F(Effects, AStreakTrailsItsHeadAndFadesAway) {
    MotionStreak* streak = show(MotionStreak::create(1, 20, 30, kWhite, "fx/white.png"));
    for (int x = 100; x <= 400; x += 6) {
        streak->setPosition(x, 500);
        step();
    }
    const support::Picture trail = picture();
    EXPECT_EQ(trail.inkBounds(), Rect(100, 485, 300, 30));
    // The trail near the head is younger and so brighter than its far end.
    EXPECT_GT(trail.at(390, 500).r, trail.at(150, 500).r + 100);
    stepSeconds(1.1);
    EXPECT_EQ(picture().inkBounds().size, Size());
}

}  // namespace
}  // namespace engine
