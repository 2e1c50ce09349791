// The board's sounds: pick, crush and the fever music, played through the cross-scene sound
// controller when there is one, and a silent round when there is none.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <ostream>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "frame/SoundController.h"
#include "tests/engine/audio/AudioTestFiles.h"
#include "tests/game/BoardFixture.h"

namespace hexfeast::testing {
namespace {

namespace fs = std::filesystem;

// Fixture that gives the game a throwaway resource tree of generated WAV files, so the timing
// checks rest on known clip lengths rather than on the shipped assets. A test that wants sound
// calls AddSoundController after SetUp. Until then `sound` is null and Sfx and Sounding must not
// be called, because both go through it.
class BoardSoundTest : public BoardTest {
  protected:
    // The order matters. The first Clip call sets clipRoot, so SetRoot has to come after the
    // clips, and LoadGame follows so that the game starts with the generated tree in place. The
    // log is attached last and counts what is posted from then on.
    void SetUp() override {
        BoardTest::SetUp();
        engine::Audio::UseHeadlessBackend();
        // The root is shared by the whole process, so it is kept here and put back in TearDown for
        // the tests that follow.
        savedRoot = engine::Resources::root();
        // Lengths chosen so that a resumed position and a restart can be told apart.
        Clip(JewelObject::kPickSfx, 0.5);
        Clip(JewelController::kCrushNormalSfx, 0.5);
        Clip(JewelController::kCrushBombSfx, 0.5);
        Clip(JewelController::kFeverVoice, 1.0);
        Clip(JewelController::kNormalBgm, 6.0);
        Clip(JewelController::kFeverBgm, 3.0);
        engine::Resources::SetRoot(clipRoot);
        LoadGame();
        log.Watch(JewelController::GAME_COMBO_UPDATE_NOTIFICATION);
        log.Watch(JewelController::FEVER_END_NOTIFICATION);
    }
    // The clips stay on disk until the base class has torn down. The error_code overload of
    // remove_all reports a failed delete without throwing, so leftover files do not fail a test.
    void TearDown() override {
        BoardTest::TearDown();
        engine::Resources::SetRoot(savedRoot);
        std::error_code ec;
        fs::remove_all(clipRoot, ec);
    }
    // The scene set-up of a later screen: the cross-scene controller with the board's effects.
    void AddSoundController() {
        // The fixture keeps a plain pointer and never deletes the component. The two music tracks
        // are not registered here, since the tests start music with playBgm.
        sound = engine::SceneObject::New("SoundController")->AddComponent<SoundController>();
        for (const char* path : {JewelObject::kPickSfx, JewelController::kCrushNormalSfx,
                                 JewelController::kCrushBombSfx, JewelController::kFeverVoice})
            sound->registerSFXSource(path);
    }
    // Writes a clip under a fixed scratch name and moves it to its resource path plus ".wav".
    // Because the move empties the scratch name, the next call can use it again. clipRoot sits
    // beside the scratch file, which keeps the rename within one directory tree; a rename cannot
    // cross file systems.
    void Clip(const std::string& resourcePath, double seconds) {
        const fs::path written = audiotest::WriteWav("board-sound-clip.wav", 1000, 1, seconds);
        if (clipRoot.empty()) clipRoot = written.parent_path() / "board-sound-res";
        const fs::path target = clipRoot / (resourcePath + ".wav");
        fs::create_directories(target.parent_path());
        fs::rename(written, target);
    }
    // Gives a borrowed pointer, or null when the path was not registered.
    engine::AudioSource* Sfx(const std::string& path) const {
        auto it = sound->sfxSources.find(path);
        return it == sound->sfxSources.end() ? nullptr : it->second.get();
    }
    // False means either a silent source or an unregistered path, so an EXPECT_FALSE says
    // something only about a path that AddSoundController registers.
    bool Sounding(const std::string& path) const {
        engine::AudioSource* s = Sfx(path);
        return s && s->isPlaying();
    }
    // Runs until the chain's scoring has posted its totals.
    void AwaitChainScore() {
        // The count is never reset, so a second wait in the same test would return at once. A
        // fatal failure leaves this helper but not the calling test.
        ASSERT_TRUE(E().RunUntil(
            [&] { return log.count[JewelController::GAME_COMBO_UPDATE_NOTIFICATION] > 0; }, 120));
    }

    fs::path savedRoot;
    fs::path clipRoot;
    SoundController* sound = nullptr;
    PostLog log;
};

// One chain along the bottom row, with the crush that must be heard and the one that must not.
struct CrushCase {
    std::string name;
    std::string row;  // the bottom row; the chain runs along (0,0) (1,0) (2,0)
    const char* expected;
    const char* silent;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in
// failure messages instead of its raw bytes.
void PrintTo(const CrushCase& c, std::ostream* os) {
    *os << c.name;
}

class CrushSound : public BoardSoundTest, public ::testing::WithParamInterface<CrushCase> {};

TEST_P(CrushSound, TheChainsLastScoringPlaysItsCrush) {
    AddSoundController();
    const CrushCase& c = GetParam();
    // Rows are listed from the top down, so c.row lands at y = 0 and its second character is the
    // cell (1,0).
    Paint({"2222222", "2222222", "2222222", "2222222", "2222222", c.row});
    Draw({{0, 0}, {1, 0}, {2, 0}}, 0);
    AwaitChainScore();
    // Checked without a further step: the crush clips last 0.5 s, and a later look could find the
    // right one already finished.
    EXPECT_TRUE(Sounding(c.expected));
    EXPECT_FALSE(Sounding(c.silent));
}

INSTANTIATE_TEST_SUITE_P(Chains, CrushSound,
                         ::testing::Values(CrushCase{"Plain", "1113333", JewelController::kCrushNormalSfx,
                                                     JewelController::kCrushBombSfx},
                                           CrushCase{"WithABomb", "1B13333", JewelController::kCrushBombSfx,
                                                     JewelController::kCrushNormalSfx}),
                         [](const ::testing::TestParamInfo<CrushCase>& info) { return info.param.name; });

TEST_F(BoardSoundTest, EverySelectedJewelPlaysThePick) {
    AddSoundController();
    Paint(kOneColourBoard);
    EXPECT_FALSE(Sounding(JewelObject::kPickSfx));
    Press({0, 0});
    ASSERT_TRUE(Sounding(JewelObject::kPickSfx));
    Step(12);  // 0.2 s into the pick
    // Twelve steps at 60 a second make 0.2 s, well inside the 0.5 s clip. The bound leaves three
    // steps of slack.
    EXPECT_GT(Sfx(JewelObject::kPickSfx)->time(), 0.15f);
    MoveTo({0, 1});
    // The next jewel restarts the pick.
    EXPECT_TRUE(Sounding(JewelObject::kPickSfx));
    // Had the pick simply played on, its time would still be 0.2 s or more here.
    EXPECT_LT(Sfx(JewelObject::kPickSfx)->time(), 0.05f);
}

TEST_F(BoardSoundTest, AFeverPlaysItsOwnMusicAndTheNormalMusicResumesWhereItStopped) {
    AddSoundController();
    sound->playBgm(JewelController::kNormalBgm, 0.f);
    Step(120);  // 2 s into the normal music
    const float position = sound->getCurrentBgmTime();
    ASSERT_NEAR(position, 2.f, 0.05f);

    controller->AddFeverEnergy(25);
    ASSERT_TRUE(controller->isFever());
    EXPECT_EQ(sound->getCurrentBgmName(), "ingame_fever");
    // Read before any step, so the fever track stands exactly at its start.
    EXPECT_FLOAT_EQ(sound->getCurrentBgmTime(), 0.f);
    EXPECT_TRUE(Sounding(JewelController::kFeverVoice));

    ASSERT_TRUE(E().RunUntil([&] { return !controller->isFever(); }, 60 * 11));
    EXPECT_EQ(sound->getCurrentBgmName(), "ingame_normal_2");
    EXPECT_NEAR(sound->getCurrentBgmTime(), position, 0.05f);
    Step(60);  // and it plays on from there
    // About 3 s in, still short of the 6 s clip's end, so no wrap-around can blur the comparison.
    EXPECT_NEAR(sound->getCurrentBgmTime(), position + 1.f, 0.05f);
}

TEST_F(BoardSoundTest, AFeverCutByTimeUpKeepsItsMusicUntilTheDrainEnds) {
    AddSoundController();
    sound->playBgm(JewelController::kNormalBgm, 0.f);
    // 55 s is not a whole number of 6 s clips (9 x 6 = 54), so a looping track stands about 1 s in
    // and a restart from 0 would show.
    Step(60 * 55);
    const float position = sound->getCurrentBgmTime();
    controller->AddFeverEnergy(25);  // the round now ends at 64 s, the drain at 65 s
    ASSERT_TRUE(E().RunUntil([&] { return controller->getGameState() == GameState::TimeUp; }, 60 * 10));
    EXPECT_EQ(sound->getCurrentBgmName(), "ingame_fever");
    // This fever posts its end twice, whereas one that runs out during play posts it once, as the
    // silent round below checks. The normal music is expected only after the second post.
    ASSERT_TRUE(
        E().RunUntil([&] { return log.count[JewelController::FEVER_END_NOTIFICATION] == 2; }, 60 * 2));
    EXPECT_EQ(sound->getCurrentBgmName(), "ingame_normal_2");
    EXPECT_NEAR(sound->getCurrentBgmTime(), position, 0.05f);
}

TEST_F(BoardSoundTest, WithoutASoundControllerTheRoundRunsSilently) {
    // Guards against a controller left over from an earlier test. The same check at the end shows
    // that the round did not create one on demand.
    ASSERT_EQ(SoundController::Instance(), nullptr);
    // The B at (1,0) takes the chain through the bomb crush, and the fever below takes the round
    // through the voice and the music change, each with no controller to play them.
    Paint({"1111111", "1111111", "1111111", "1111111", "1111111", "1B11111"});
    Draw({{0, 0}, {1, 0}, {2, 0}}, 0);
    AwaitChainScore();
    EXPECT_GT(controller->getScore(), 0);
    controller->AddFeverEnergy(25);
    ASSERT_TRUE(controller->isFever());
    ASSERT_TRUE(E().RunUntil([&] { return !controller->isFever(); }, 60 * 11));
    EXPECT_EQ(log.count[JewelController::FEVER_END_NOTIFICATION], 1);
    EXPECT_EQ(SoundController::Instance(), nullptr);
}

// Uses the real asset folder in the source tree instead of the fixture's generated clips, so a
// missing or renamed file is caught here.
TEST(BoardSoundClips, EverySoundTheBoardPlaysShipsAsAClip) {
    engine::Audio::UseHeadlessBackend();
    const fs::path savedRoot = engine::Resources::root();
    engine::Resources::SetRoot(fs::path(HEXFEAST_SOURCE_DIR) / "assets" / "Resources");
    for (const char* path :
         {JewelObject::kPickSfx, JewelController::kCrushNormalSfx, JewelController::kCrushBombSfx,
          JewelController::kFeverVoice, JewelController::kNormalBgm, JewelController::kFeverBgm}) {
        engine::AudioClipPtr clip = engine::AudioClip::Load(path);
        ASSERT_NE(clip, nullptr) << path;
        // A file that loads but holds next to no audio fails too.
        EXPECT_GT(clip->length(), 0.05) << path;
    }
    engine::Resources::SetRoot(savedRoot);
}

}  // namespace
}  // namespace hexfeast::testing
