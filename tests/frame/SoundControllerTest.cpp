// Music and effects of the sound controller on the headless back end: the sweep of effects
// unregistered while sounding, track switches, volumes from the profile store, and the calls
// that find nothing to act on.
#include "frame/SoundController.h"

#include <gtest/gtest.h>

#include "SoundTestScene.h"

namespace hexfeast {
namespace {

using testing::SoundTestScene;

class SoundControllerTest : public SoundTestScene {};

// One way for an effect to be unregistered. When played is true the effect starts 0.2 s before the
// unregister, and goneAfter is then a multiple of the 10 s sweep interval.
struct RetireCase {
    const char* name;
    const char* path;
    bool played;
    // Seconds after the unregister by which the source is gone; 0: at the end of that frame.
    float goneAfter;
};

// GoogleTest finds this overload through the namespace of the type and prints the case name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const RetireCase& c, std::ostream* os) {
    *os << c.name;
}

class SoundRetireTest : public SoundTestScene, public ::testing::WithParamInterface<RetireCase> {};

// The cases differ in how long the clip still sounds. The 0.5 s clip has ended well before the
// wake at 10 s. The 15 s clip has then played for about 10.2 s, so that wake leaves it alone and
// the one at 20 s takes it.
TEST_P(SoundRetireTest, AnUnregisteredEffectGoesOnceItHasFallenSilent) {
    const RetireCase& c = GetParam();
    sound->registerSFXSource(c.path);
    Step();
    if (c.played) sound->playSfx(c.path);
    Seconds(0.2f);
    // Taken before the unregister, because the path leads to no source afterwards. The Ref turns
    // false once the source is destroyed, so the test can ask about it without touching a dead
    // object.
    engine::Ref<engine::AudioSource> source = Sfx(c.path);
    sound->unregisterSFXSource(c.path);
    EXPECT_FALSE(Sfx(c.path));
    Step();
    // A source that is not playing has nothing to wait for: it goes with the frame, and no sweep
    // may be started for it.
    if (c.goneAfter == 0.f) {
        EXPECT_FALSE(source);
        EXPECT_FALSE(sound->isSweeping);
        return;
    }
    EXPECT_TRUE(sound->isSweeping);
    // The sweep wakes 10 s after the unregister and then every 10 s.
    Seconds(c.goneAfter - 0.2f);
    // The two checks bracket the wake. In a 10 s case they fall about 9.8 s and 10.2 s after the
    // unregister.
    EXPECT_TRUE(source) << "destroyed before the wake at " << c.goneAfter << " s";
    Seconds(0.4f);
    EXPECT_FALSE(source) << "still there after the wake at " << c.goneAfter << " s";
    EXPECT_TRUE(sound->isSweeping);  // the wake that finds the list empty ends it
    Seconds(10.f);
    EXPECT_FALSE(sound->isSweeping);
    // The flag alone would not show a task left running, so the scheduler is asked as well.
    EXPECT_EQ(E().tasks().CountFor(sound), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Sweep, SoundRetireTest,
    ::testing::Values(RetireCase{"Silent", "Sound/sfx/short", false, 0.f},
                      RetireCase{"EndedBeforeTheFirstWake", "Sound/sfx/short", true, 10.f},
                      RetireCase{"StillSoundingAtTheFirstWake", "Sound/sfx/long", true, 20.f}),
    [](const ::testing::TestParamInfo<RetireCase>& info) { return std::string(info.param.name); });

TEST_F(SoundControllerTest, ThreeSoundingEffectsShareOneSweep) {
    for (const char* path : {"Sound/sfx/short", "Sound/sfx/other", "Sound/sfx/long"}) {
        sound->registerSFXSource(path);
        sound->playSfx(path);
    }
    EXPECT_EQ(SourceCount(), 3u);
    Step();
    for (const char* path : {"Sound/sfx/short", "Sound/sfx/other", "Sound/sfx/long"})
        sound->unregisterSFXSource(path);
    EXPECT_EQ(sound->pendingSfxSources.size(), 3u);
    // The sweep works on the whole pending list, so the second and third unregister must join the
    // running task and not start their own.
    EXPECT_EQ(E().tasks().CountFor(sound), 1u);
    // At 10.2 s the wake has passed and both 0.5 s clips have ended. The 15 s clip ends between
    // the wakes, so it goes at 20 s, which the second wait passes at 20.2 s.
    Seconds(10.2f);
    EXPECT_EQ(sound->pendingSfxSources.size(), 1u);  // the long one still sounds
    EXPECT_EQ(SourceCount(), 1u);
    Seconds(10.f);
    EXPECT_EQ(SourceCount(), 0u);
}

// Registering a known path puts a new source in the map, and the old one is retired just as by an
// unregister: at once when silent, through the sweep when sounding.
TEST_F(SoundControllerTest, RegisteringAPathAgainRetiresTheSourceItReplaces) {
    sound->registerSFXSource("Sound/sfx/short");
    engine::Ref<engine::AudioSource> silent = Sfx("Sound/sfx/short");
    sound->registerSFXSource("Sound/sfx/short");
    Step();
    EXPECT_FALSE(silent);
    EXPECT_EQ(SourceCount(), 1u);

    sound->playSfx("Sound/sfx/short");
    engine::Ref<engine::AudioSource> sounding = Sfx("Sound/sfx/short");
    sound->registerSFXSource("Sound/sfx/short");
    Step();
    // Asserted and not just expected, because the next line dereferences it.
    ASSERT_TRUE(sounding);
    EXPECT_TRUE(sounding->isPlaying());  // it plays to its end before the sweep takes it
    EXPECT_EQ(sound->sfxSources.size(), 1u);
    EXPECT_NE(Sfx("Sound/sfx/short"), sounding.get());
    // Half a second past the wake at 10 s. The old source is gone by then, and the count of one is
    // the replacement.
    Seconds(10.5f);
    EXPECT_FALSE(sounding);
    EXPECT_EQ(SourceCount(), 1u);
}

TEST_F(SoundControllerTest, EffectsPlayOnceAtTheVolumeReadAtEachPlay) {
    sound->registerSFXSource("Sound/sfx/short");
    sound->registerSFXSource("Sound/sfx/other");
    engine::AudioSource* a = Sfx("Sound/sfx/short");
    engine::AudioSource* b = Sfx("Sound/sfx/other");
    ASSERT_TRUE(a && a->clip());
    EXPECT_EQ(a->clip()->name(), "short");
    a->setLoop(true);  // a play is never looped, whatever the source was left at
    sound->playSfx("Sound/sfx/short");
    EXPECT_FALSE(a->loop());
    EXPECT_FLOAT_EQ(a->volume(), 0.5f);  // the profile's default 50 %
    // With 0.3 s of the 0.5 s clip played, the first effect is still sounding when the second
    // starts. Its time then shows that the other play did not restart it.
    Seconds(0.3f);
    sound->playSfx("Sound/sfx/other");
    EXPECT_NEAR(a->time(), 0.3f, 1e-3);
    EXPECT_TRUE(b->isPlaying());  // two paths sound together

    profile->setSfxVolume(0.2f, false);
    EXPECT_FLOAT_EQ(a->volume(), 0.5f);  // playing effects keep theirs
    sound->playSfx("Sound/sfx/short");   // a playing effect played again restarts
    EXPECT_FLOAT_EQ(a->time(), 0.f);
    EXPECT_FLOAT_EQ(a->volume(), 0.2f);
    Seconds(0.6f);
    EXPECT_FALSE(a->isPlaying());
}

TEST_F(SoundControllerTest, MusicLoopsFromItsStartTimeAndSwitchesTracks) {
    EXPECT_EQ(sound->getCurrentBgmName(), "");
    EXPECT_FLOAT_EQ(sound->getCurrentBgmTime(), 0.f);
    sound->playBgm("Sound/bgm/first", 1.f);
    ASSERT_TRUE(sound->bgmSource);
    EXPECT_EQ(sound->getCurrentBgmName(), "first");
    EXPECT_TRUE(sound->bgmSource->loop());
    Seconds(3.5f);
    EXPECT_NEAR(sound->getCurrentBgmTime(), 0.5f, 1e-3);  // 1 + 3.5 wrapped at 4

    profile->setBgmVolume(0.3f, false);  // the slider moves the playing music at once
    EXPECT_FLOAT_EQ(sound->bgmSource->volume(), 0.3f);
    engine::AudioSource* source = sound->bgmSource.get();
    // The second track is 3 s long: started at 2.5 it stands at 3.5 a second later, which wraps to
    // 0.5. The switch reuses the source, so the volume of 0.3 set before must carry over.
    sound->playBgm("Sound/bgm/second", 2.5f);
    EXPECT_EQ(sound->bgmSource.get(), source);
    EXPECT_EQ(sound->getCurrentBgmName(), "second");
    EXPECT_FLOAT_EQ(sound->getCurrentBgmTime(), 2.5f);
    EXPECT_FLOAT_EQ(sound->bgmSource->volume(), 0.3f);
    Seconds(1.f);
    EXPECT_NEAR(sound->getCurrentBgmTime(), 0.5f, 1e-3);
    EXPECT_TRUE(sound->bgmSource->isPlaying());

    sound->stopBgm();
    EXPECT_FALSE(sound->bgmSource->isPlaying());
    sound->resumeBgm();
    EXPECT_TRUE(sound->bgmSource->isPlaying());
}

TEST_F(SoundControllerTest, ClearingTheMusicDropsItsSourceAndTheNextTrackGetsANewOne) {
    sound->playBgm("Sound/bgm/no-such-track", 0.f);  // a missing clip leaves the source silent
    ASSERT_TRUE(sound->bgmSource);
    EXPECT_FALSE(sound->bgmSource->isPlaying());
    EXPECT_EQ(sound->getCurrentBgmName(), "");
    sound->clearBgm();  // no clip: nothing happens
    EXPECT_TRUE(sound->bgmSource);

    sound->playBgm("Sound/bgm/first", 0.f);
    // clearBgm empties bgmSource at once. This second Ref shows, a frame later, that the component
    // itself is destroyed and not merely forgotten.
    engine::Ref<engine::AudioSource> first = sound->bgmSource;
    sound->clearBgm();
    EXPECT_FALSE(sound->bgmSource);
    EXPECT_EQ(sound->getCurrentBgmName(), "");
    Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(SourceCount(), 0u);
    sound->playBgm("Sound/bgm/first", 0.f);
    EXPECT_TRUE(sound->bgmSource && sound->bgmSource->isPlaying());
}

// Nothing is registered or played first, so the calls meet an empty map and no music source. The
// final count shows that none of them creates a source.
TEST_F(SoundControllerTest, CallsForUnknownPathsOrAbsentMusicChangeNothing) {
    sound->playSfx("Sound/sfx/short");
    sound->unregisterSFXSource("Sound/sfx/short");
    sound->stopBgm();
    sound->resumeBgm();
    sound->OnBgmVolumeUpdate(80.f);
    EXPECT_FLOAT_EQ(sound->getCurrentBgmTime(), 0.f);
    EXPECT_FALSE(sound->bgmSource);
    EXPECT_TRUE(sound->sfxSources.empty());
    EXPECT_FALSE(sound->isSweeping);
    EXPECT_EQ(SourceCount(), 0u);
}

TEST_F(SoundControllerTest, MusicClipsAreKeptInTheCacheWhileRegistered) {
    sound->registerBgmSource("Sound/bgm/first");
    ASSERT_TRUE(resources->IsCached("Sound/bgm/first"));
    EXPECT_TRUE(resources->getResource<engine::AudioClip>("Sound/bgm/first", false));
    sound->unregisterBgmSource("Sound/bgm/first");
    EXPECT_FALSE(resources->IsCached("Sound/bgm/first"));
    sound->playBgm("Sound/bgm/first", 0.f);  // played music is not kept
    EXPECT_FALSE(resources->IsCached("Sound/bgm/first"));
}

TEST_F(SoundControllerTest, TheInstanceSurvivesSceneLoadsAndItsDestroyLetsGoOfTheProfile) {
    EXPECT_EQ(SoundController::Instance(), sound);
    EXPECT_EQ(profile->OnBgmVolumeUpdateDelegate.size(), 1u);
    E().scenes().RegisterScene("Empty", [](engine::Scene&) {});
    E().scenes().LoadScene("Empty");
    Step();
    ASSERT_EQ(SoundController::Instance(), sound);
    // The profile manager sits on another object and outlives the controller, so a handler left in
    // its delegates would be called on a destroyed object. The destruction is immediate, so no
    // frame is needed before the checks.
    engine::DestroyImmediate(sound->gameObject());
    EXPECT_EQ(SoundController::Instance(), nullptr);
    EXPECT_EQ(profile->OnBgmVolumeUpdateDelegate.size(), 0u);
    EXPECT_EQ(profile->OnSfxVolumeUpdateDelegate.size(), 0u);
}

}  // namespace
}  // namespace hexfeast
