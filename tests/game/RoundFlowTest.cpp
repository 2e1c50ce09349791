// The round from its announcement to the finish request, on the virtual clock: Ready/Go, play,
// pause, time-up, bonus time and the finish, with the signs the display shows on the way.
#include <gtest/gtest.h>

#include <any>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/storage/Config.h"
#include "frame/SoundController.h"
#include "frame/ui/MascotLoadingPopup.h"
#include "frame/ui/PopupManager.h"
#include "frame/ui/PopupTemplates.h"
#include "game/InGameUIController.h"
#include "game/MainGamePausePopup.h"
#include "game/SceneSwitcher.h"
#include "net/CipherUtil.h"
#include "net/NetworkController.h"
#include "net/NetworkManager.h"
#include "net/actGameFinish.h"
#include "tests/TestCipher.h"
#include "tests/game/BoardFixture.h"
#include "tests/net/FakeHttpClient.h"

namespace hexfeast::testing {
namespace {

// The frame length of the timeline tests and also the unit of their tolerances: a sign or an event
// may be off by one frame, about 0.033 s.
constexpr float kFrame = 1.f / 30.f;

// When each round notification was first posted, in seconds of the virtual clock.
class Timeline : public engine::Object {
  public:
    // The handler keeps the pointer to the name and not a copy of the text, so the name has to
    // live as long as the registration. The notification constants do.
    void Watch(const char* name) {
        NotificationCenter::defaultCenter().RegisterObserver(
            name, notificationDelegate::Function(this, [this, name](const Notification& n) {
                // Only the first time is kept, so a repeated notification does not show in `at`;
                // it shows in `count`. `last` holds the newest table, and a post without data
                // leaves the one before in place.
                if (!at.count(name)) at[name] = engine::Time::time();
                ++count[name];
                if (n.data) last[name] = n.data;
            }));
    }
    std::map<std::string, float> at;
    std::map<std::string, int> count;
    std::map<std::string, std::shared_ptr<engine::Table>> last;
};

// The base of the flow tests. The timeline records what the controller posts, and RunUntil records
// what the display shows, so a test can compare both with the virtual clock afterwards. The
// controller's scene comes from Open or from a derived SetUp, and `hud` has to be set before
// RunUntil is used.
class RoundFlowTest : public BoardTest {
  protected:
    // Watching begins before a scene is entered, because the round is announced during the entry
    // and would otherwise be missed.
    void SetUp() override {
        BoardTest::SetUp();
        PopupTemplates::RegisterAll();
        // A notification that is not in this list reads as if it had not been posted: its count is
        // 0 and At gives -1. Add a name here before testing for it.
        for (const char* name :
             {JewelController::GAME_PREPARE_NOTIFICATION, JewelController::GAME_PREPARE_END_NOTIFICATION,
              JewelController::GAME_TIMEUP_NOTIFICATION, JewelController::GAME_TIMEUP_END_NOTIFICATION,
              JewelController::GAME_BONUSTIME_NOTIFICATION, JewelController::GAME_FINISH_NOTIFICATION,
              JewelController::PAUSE_START_NOTIFICATION, JewelController::PAUSE_END_NOTIFICATION,
              JewelController::GAME_GIVE_UP_NOTIFICATION, JewelController::GAME_RESET_NOTIFICATION,
              JewelController::FEVER_END_NOTIFICATION})
            timeline.Watch(name);
    }
    // The game entered as a game enters it: the round is announced as the loading scene goes.
    void Open() {
        EnterGame(nullptr, kFrame);
        hud = engine::FindObjectOfType<InGameUIController>();
        ASSERT_NE(controller, nullptr);
        ASSERT_NE(hud, nullptr);
    }
    // Steps until the clock has reached `until`, noting when each sign was first and last shown.
    void RunUntil(float until) {
        // The half frame absorbs rounding in the summed clock. If the sum ended a hair below
        // `until`, a plain comparison would run one frame too many; this way the clock stops
        // within about half a frame of the goal.
        while (engine::Time::time() < until - kFrame * 0.5f) {
            Step(1, kFrame);
            const float now = engine::Time::time();
            // The signs are read after the step, so a sign's first time is the end of the first
            // frame that shows it. Its last time is overwritten on each frame until the sign is
            // hidden.
            for (auto [name, sign] : {std::pair{"Ready", hud->m_readyObject.get()},
                                      {"Go", hud->m_goObject.get()},
                                      {"Time's up", hud->m_timesUpObject.get()},
                                      {"Bonus", hud->m_bonusObject.get()}})
                if (sign && sign->activeSelf()) {
                    if (!shownFrom.count(name)) shownFrom[name] = now;
                    shownTo[name] = now;
                }
        }
    }
    // The -1 stands for an event that did not come; real times are zero or more, which is what the
    // check on t0 relies on.
    float At(const char* name) { return timeline.at.count(name) ? timeline.at[name] : -1.f; }

    Timeline timeline;
    InGameUIController* hud = nullptr;
    std::map<std::string, float> shownFrom, shownTo;
};

// --- The timeline of a whole round ---------------------------------------------------------------

struct TimelineCase {
    const char* name;
    float pauseAt;      // seconds of play before the pause; negative: no pause
    float pauseLength;  // seconds the pause popup stays open
};

class RoundTimeline : public RoundFlowTest, public ::testing::WithParamInterface<TimelineCase> {};

TEST_P(RoundTimeline, ReadyGoPlayTimeUpBonusAndFinishFollowTheClock) {
    const TimelineCase& c = GetParam();
    Open();
    const float t0 = At(JewelController::GAME_PREPARE_NOTIFICATION);
    ASSERT_GE(t0, 0.f);
    // Play has not begun: the state stays Idle while Ready and Go are shown.
    EXPECT_EQ(controller->getGameState(), GameState::Idle);
    float extra = 0.f;
    if (c.pauseAt >= 0.f) {
        // Play starts 3 s after the announcement, so a pause at 30 s of play comes at t0 + 33 s,
        // and a pause of 5 s ends at t0 + 38 s.
        RunUntil(t0 + 3.f + c.pauseAt);
        controller->AddPausePopup();
        ASSERT_EQ(controller->getGameState(), GameState::Paused);
        const float frozen = controller->getRemainTime();
        RunUntil(t0 + 3.f + c.pauseAt + c.pauseLength);
        EXPECT_FLOAT_EQ(controller->getRemainTime(), frozen) << "the clock stands still while paused";
        auto* popup = PopupManager::Instance()->GetToppestPopup<MainGamePausePopup>();
        ASSERT_NE(popup, nullptr);
        popup->OnClickButtonCancel();
        EXPECT_EQ(controller->getGameState(), GameState::Playing);
        // No frame has passed since the resume, so the time left must still be the frozen one.
        // Counting the time spent in the popup would make it 5 s less.
        EXPECT_NEAR(controller->getRemainTime(), frozen, kFrame * 0.5f) << "no jump when play resumes";
        // Everything after the pause is expected this much later.
        extra = c.pauseLength;
    }
    // Ready and Go 3 s, play 60 s, the pause, the two signs 3.5 s, bonus time 2 s and half a
    // second to spare: t0 + 69 s without a pause and t0 + 74 s with one of 5 s.
    RunUntil(t0 + 3.f + 60.f + extra + 3.5f + 2.f + 0.5f);

    struct Row {
        const char* what;
        float expected;
        float seen;
    };
    // Each phase is timed from the event that starts it; a sequence started during a frame's update
    // takes that frame's step at once, so a sign may come up to one frame early.
    const float start = At(JewelController::GAME_PREPARE_END_NOTIFICATION);
    const float up = At(JewelController::GAME_TIMEUP_NOTIFICATION);
    const float bonus = At(JewelController::GAME_BONUSTIME_NOTIFICATION);
    // Each row is measured from the event that starts its phase, so a late phase fails in its own
    // row and does not make the later rows fail as well. A sign that was not shown reads as 0
    // here.
    const Row rows[] = {
        {"Ready sign shown", t0, shownFrom["Ready"]},
        {"Go sign shown", t0 + 2.f, shownFrom["Go"]},
        {"play starts (prepare end)", t0 + 3.f, start},
        {"time-up", start + 60.f + extra, up},
        {"Time's up sign shown", up, shownFrom["Time's up"]},
        {"Bonus sign shown", up + 2.f, shownFrom["Bonus"]},
        {"bonus time starts", up + 3.5f, bonus},
        {"finish request", bonus + 2.f, At(JewelController::GAME_FINISH_NOTIFICATION)},
    };
    std::printf("%-28s %10s %10s   (%s)\n", "event", "expected", "seen", c.name);
    for (const Row& r : rows) {
        std::printf("%-28s %9.2fs %9.2fs\n", r.what, r.expected - t0, r.seen - t0);
        EXPECT_NEAR(r.seen, r.expected, kFrame * 1.01f) << r.what;
    }
    // This limit is a millisecond, not a frame. At 1/30 s the 60 s of play are 1800 frames, or
    // 1950 with the pause, so one frame too many or too few fails.
    EXPECT_NEAR(up - start, 60.f + extra, 1e-3f) << "a pause lengthens the round by exactly its length";
    // The last frame with the Ready sign is the one before Go appears, hence one frame less than 2
    // s.
    EXPECT_NEAR(shownTo["Ready"], t0 + 2.f - kFrame, kFrame * 1.01f) << "Ready hides when Go shows";
    EXPECT_NEAR(shownTo["Go"], t0 + 3.f - kFrame, kFrame * 1.01f);
    EXPECT_NEAR(shownTo["Bonus"], bonus - kFrame, kFrame * 1.01f);
    // The timeline keeps only first times, so a second time-up or finish would pass the rows
    // above; the counts catch it.
    for (const char* once :
         {JewelController::GAME_PREPARE_END_NOTIFICATION, JewelController::GAME_TIMEUP_NOTIFICATION,
          JewelController::GAME_TIMEUP_END_NOTIFICATION, JewelController::GAME_FINISH_NOTIFICATION})
        EXPECT_EQ(timeline.count[once], 1) << once;
    EXPECT_EQ(controller->getGameState(), GameState::BonusTime);
    EXPECT_NE(PopupManager::Instance()->GetToppestPopup<MascotLoadingPopup>(), nullptr)
        << "the finish waits for the server behind the loading popup";
}

// The case name becomes part of the test name, so it has to be unique and made of letters, digits
// and underscores only.
INSTANTIATE_TEST_SUITE_P(Round, RoundTimeline,
                         ::testing::Values(TimelineCase{"NoPause", -1.f, 0.f},
                                           TimelineCase{"FiveSecondPauseMidRound", 30.f, 5.f}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Pause ---------------------------------------------------------------------------------------------

class RoundPauseTest : public RoundFlowTest {
  protected:
    // LoadGame brings the round straight into play, so these tests need not wait for Ready and Go.
    void SetUp() override {
        RoundFlowTest::SetUp();
        LoadGame();
        hud = engine::FindObjectOfType<InGameUIController>();
    }
    // The tests use the result without checking it, so call this only while the pause popup is
    // open.
    MainGamePausePopup* PausePopup() {
        return PopupManager::Instance()->GetToppestPopup<MainGamePausePopup>();
    }
    // The list can hold empty entries, which do not count as popups.
    int PopupCount() {
        int n = 0;
        for (const auto& p : PopupManager::Instance()->popupList()) n += p ? 1 : 0;
        return n;
    }
};

TEST_F(RoundPauseTest, APauseFreezesTheFeverTheMascotHelpAndTheChainUnderTheFinger) {
    // With one colour everywhere, the two jewels touched below can form a chain.
    Paint(kOneColourBoard);
    controller->AddFeverEnergy(25);
    ASSERT_TRUE(controller->isFever());
    Step(60);  // a second of drain
    Press({0, 0});
    MoveTo({0, 1});
    ASSERT_NE(controller->currentSwipe(), nullptr);
    const float energy = controller->getFeverEnergyPercent();
    const float remain = controller->getRemainTime();

    controller->AddPausePopup();
    EXPECT_EQ(controller->currentSwipe(), nullptr) << "the chain under the finger is dropped";
    EXPECT_EQ(J(0, 0)->getState(), JewelState::Normal);
    EXPECT_EQ(timeline.count[JewelController::PAUSE_START_NOTIFICATION], 1);
    // Long enough to drain the fever or move the clock visibly if either still ran.
    Step(300);  // five seconds
    EXPECT_FLOAT_EQ(controller->getFeverEnergyPercent(), energy);
    EXPECT_FLOAT_EQ(controller->getRemainTime(), remain);
    EXPECT_TRUE(controller->isFever());

    PausePopup()->OnClickButtonCancel();
    EXPECT_EQ(timeline.count[JewelController::PAUSE_END_NOTIFICATION], 1);
    EXPECT_NEAR(controller->getRemainTime(), remain, 1e-3f);
    // One more second shows that the pause held the drain back and did not end it.
    Step(60);
    EXPECT_LT(controller->getFeverEnergyPercent(), energy) << "the drain goes on after the pause";
    EXPECT_TRUE(controller->isFever());
}

TEST_F(RoundPauseTest, OnePauseAtATimeFromTheButtonTheBackKeyOrTheBackground) {
    controller->OnApplicationPause(true);
    ASSERT_EQ(controller->getGameState(), GameState::Paused);
    ASSERT_EQ(PopupCount(), 1);
    // Both calls come while the round is already paused and must not open a second popup.
    controller->OnApplicationPause(true);
    controller->AddPausePopup();
    // The key goes to the popup, which resumes the round. The same press must not also reach the
    // pause of the round: the start count stays at 1 and the state is Playing.
    engine::Input::QueueKeyDown(engine::KeyCode::Escape);
    Step();
    engine::Input::QueueKeyUp(engine::KeyCode::Escape);
    Step(40);  // the back key closed the popup (resume); its hide animation ends
    EXPECT_EQ(timeline.count[JewelController::PAUSE_START_NOTIFICATION], 1) << "no second popup";
    EXPECT_EQ(controller->getGameState(), GameState::Playing) << "the popup's back key resumes";
    EXPECT_EQ(PopupCount(), 0);

    // The back key during play pauses, unless some popup is open.
    PressBack();
    EXPECT_EQ(controller->getGameState(), GameState::Paused);
    PausePopup()->OnClickButtonCancel();
    Step(40);
    PopupManager::Instance()->Add<MascotLoadingPopup>();
    // The loading popup is open, so the same key that paused above now leaves the round in play.
    engine::Input::QueueKeyDown(engine::KeyCode::Escape);
    Step();
    EXPECT_EQ(controller->getGameState(), GameState::Playing);
}

TEST_F(RoundPauseTest, AnAnswerOutsideAPauseChangesNothing) {
    // The answer carries its choice in the table: no result resumes, false gives up and true
    // restarts. Here a resume and then a give-up arrive while the round is playing, and neither
    // may take effect.
    NotificationCenter::defaultCenter().PostNotification(
        nullptr, MainGamePausePopup::NOTIFICATION_MAIN_GAME_PAUSE_POPUP);
    EXPECT_EQ(timeline.count[JewelController::PAUSE_END_NOTIFICATION], 0);
    NotificationCenter::defaultCenter().PostNotification(
        nullptr, MainGamePausePopup::NOTIFICATION_MAIN_GAME_PAUSE_POPUP,
        engine::Table::Make({{"result", engine::Value(false)}}));
    EXPECT_EQ(timeline.count[JewelController::GAME_GIVE_UP_NOTIFICATION], 0);
    EXPECT_EQ(controller->getGameState(), GameState::Playing);
    EXPECT_TRUE(controller->canPause());
}

TEST_F(RoundPauseTest, GivingUpSendsNothingAndLeavesNoResult) {
    // An old result is put in place first, so that the check below sees it being removed and does
    // not pass on an empty slot.
    SceneSwitcher::Instance().SetParam(SceneSwitcher::ParamGameResult, std::make_shared<int>(1));
    controller->AddPausePopup();
    PausePopup()->OnClickButtonNo();
    EXPECT_EQ(timeline.count[JewelController::GAME_GIVE_UP_NOTIFICATION], 1);
    EXPECT_EQ(SceneSwitcher::Instance().GetParam(SceneSwitcher::ParamGameResult), nullptr);
    EXPECT_EQ(timeline.count[JewelController::GAME_FINISH_NOTIFICATION], 0);
    EXPECT_TRUE(controller->canPause());
}

TEST_F(RoundPauseTest, ARestartDealsAFreshBoardAndEndsTheFeverAndTheCombo) {
    Paint(kOneColourBoard);
    // Three jewels of one colour leave a combo jewel, which gives the restart something to clear.
    Draw({{0, 0}, {0, 1}, {0, 2}});
    ASSERT_NE(controller->getComboJewel(), nullptr);
    controller->AddFeverEnergy(25);
    controller->AddPausePopup();
    NotificationCenter::defaultCenter().PostNotification(
        nullptr, MainGamePausePopup::NOTIFICATION_MAIN_GAME_PAUSE_POPUP,
        engine::Table::Make({{"result", engine::Value(true)}}));
    EXPECT_EQ(timeline.count[JewelController::GAME_RESET_NOTIFICATION], 1);
    EXPECT_EQ(controller->getGameState(), GameState::Playing);
    EXPECT_FALSE(controller->isFever());
    EXPECT_EQ(controller->getComboJewel(), nullptr);
    EXPECT_EQ(controller->getCombo(), 0);
    EXPECT_EQ(controller->getScore(), 0);
    // The restarted round has its full time again; the seconds played before it do not count.
    EXPECT_NEAR(controller->getRemainTime(), 60.f, 1e-3f);
    EXPECT_EQ(hud->m_scoreLabel->text(), "0");
}

// --- Time-up, bonus time and the finish request -------------------------------------------------------

class RoundFinishTest : public RoundFlowTest {
  protected:
    // The cipher, the settings and the fake client are in place before the network controller is
    // created and the game loaded, so the finish request is made with the test key and ends up in
    // `http`.
    void SetUp() override {
        RoundFlowTest::SetUp();
        auto& config = engine::Config::Instance();
        UseTestCipher();
        config.Set("server.baseUrl", "http://127.0.0.1:1");
        NetworkManager::Instance()->SetHttpClient(&http);
        network = engine::SceneObject::New("Network")->AddComponent<NetworkController>();
        // Loading the game changes the scene; without this the network object would go with the
        // old one.
        engine::DontDestroyOnLoad(network->gameObject());
        // An experience skill of 50: the result multiplies the experience by 1.5 only at the end.
        auto skills = std::make_shared<std::vector<MascotSkillEntity>>();
        MascotSkillEntity skill;
        skill.skillType = 3;
        skill.amplitude = 50;
        skills->push_back(skill);
        LoadGame(std::make_shared<JewelGameSetup>(skills, nullptr));
    }
    // The settings are shared by the whole process, so they are cleared for the tests that follow,
    // after the base has taken the game down.
    void TearDown() override {
        RoundFlowTest::TearDown();
        engine::Config::Instance().Clear();
    }
    // Runs the clock out, leaving `leave` seconds.
    void RunDownTo(float leave) {
        while (controller->getRemainTime() > leave) Step(1, 0.25f);
    }
    FakeHttpClient http;
    NetworkController* network = nullptr;
};

TEST_F(RoundFinishTest, AChainHeldAtTimeUpGoesOffInBonusTimeAndTheRequestCarriesTheTotals) {
    // This fixture runs the clock down in steps of 0.25 s, so between 0.45 s and 0.7 s is left,
    // and the draws below still happen in play.
    RunDownTo(0.7f);
    Paint({"2222222", "2222222", "2222222", "1111111", "1111111", "1111111"});
    Draw({{0, 0}, {0, 1}, {0, 2}});
    Draw({{2, 0}, {2, 1}, {2, 2}});  // leaves a combo jewel counting down
    // An odd value is needed for the check at the end: 5 times 1.5 is 7.5, which gives 7 when
    // truncated but 8 when rounded.
    ASSERT_EQ(controller->getExp(), 5);
    JewelObject* comboJewel = controller->getComboJewel();
    ASSERT_NE(comboJewel, nullptr);
    ASSERT_EQ(comboJewel->getState(), JewelState::Combo);
    // Three jewels are selected and the finger stays down, so this chain is not yet played when
    // the time runs out.
    Press({4, 3});
    MoveTo({4, 4});
    MoveTo({4, 5});
    while (controller->getGameState() == GameState::Playing) Step();  // time runs out under the finger
    ASSERT_EQ(controller->getGameState(), GameState::TimeUp);
    EXPECT_EQ(comboJewel->getState(), JewelState::Regenerating) << "the combo jewel ends at time-up";
    MoveTo({5, 5});
    Lift();
    ASSERT_NE(controller->currentSwipe(), nullptr) << "the chain can be neither extended nor lifted";
    EXPECT_EQ(controller->currentSwipe()->GetCount(), 3);

    // Taken after time-up, so any gain from here on comes from what bonus time sets off and not
    // from the draws above.
    const int64_t before = controller->getScore();
    // One long frame covers both signs, 2 s for Time's up and 1.5 s for Bonus.
    Step(1, 3.5f);  // the Time's up and Bonus signs
    ASSERT_EQ(controller->getGameState(), GameState::BonusTime);
    // Half a second is enough for the held chain to go off and is still inside the 2 s of bonus
    // time, so no finish has been posted yet.
    Step(30);
    EXPECT_GT(controller->getScore(), before) << "the held chain went off and scored";
    ASSERT_EQ(timeline.count[JewelController::GAME_FINISH_NOTIFICATION], 0);
    // That makes 2.5 s of bonus time, past its end.
    Step(1, 2.f);
    ASSERT_EQ(timeline.count[JewelController::GAME_FINISH_NOTIFICATION], 1);

    // The experience is multiplied only now: 5 times 1.5, truncated.
    EXPECT_EQ(controller->getExp(), 7);
    const auto& posted = *timeline.last[JewelController::GAME_FINISH_NOTIFICATION];
    // The table has to hold the totals as they stand after the experience was multiplied; one
    // filled earlier would still carry 5.
    EXPECT_EQ(posted.Get<int32_t>("score"), controller->getScore());
    EXPECT_EQ(posted.Get<int32_t>("coin"), controller->getCoin());
    EXPECT_EQ(posted.Get<int32_t>("exp"), 7);
    EXPECT_EQ(posted.Get<int32_t>("maxCombo"), controller->getMaxCombo());
    // One finish gives exactly one request.
    ASSERT_EQ(http.sent.size(), 1u);
    const engine::HttpRequest& request = *http.sent.back();
    EXPECT_EQ(request.url(), "http://127.0.0.1:1/game/actGameFinish");
    // The body is decrypted and compared as text with a request built from the same totals, so the
    // order and the format of its fields count as well as their values.
    EXPECT_EQ(*CipherUtil::Create(TestKey, TestIv)->Decrypt(request.postData()),
              actGameFinishRequest(network->accessToken, controller->getScore(), controller->getCoin(), 7,
                                   controller->getMaxCombo())
                  .toJsonText());
}

// --- Sounds ----------------------------------------------------------------------------------------------

TEST_F(RoundFlowTest, TheRoundRegistersItsSoundsAndRemovesEveryOneWhenItGoes) {
    // The sound controller exists before the game does, so it is there when the round registers
    // its sounds. It is kept across scene loads because its table is read again after the game
    // scene has gone.
    auto* sound = engine::SceneObject::New("SoundController")->AddComponent<SoundController>();
    engine::DontDestroyOnLoad(sound->gameObject());
    Open();
    const char* effects[] = {
        JewelObject::kPickSfx,          JewelController::kCrushNormalSfx, JewelController::kCrushBombSfx,
        JewelController::kFeverVoice,   JewelController::kGoVoice,        JewelController::kReadyVoice,
        JewelController::kTimesUpVoice, JewelController::kBonusVoice,     JewelController::kButtonSfx};
    // The sounds are looked up by their path, the same key under which the round registered them.
    for (const char* path : effects) EXPECT_TRUE(sound->sfxSources.count(path)) << path;
    // A scene with nothing in it: loading it takes the game's objects away, and with them the
    // sounds they registered.
    E().scenes().RegisterScene("Empty", [](engine::Scene&) {});
    ASSERT_TRUE(E().scenes().LoadScene("Empty"));
    // Two frames let the change of scene finish before the table is read.
    Step(2);
    for (const char* path : effects) EXPECT_FALSE(sound->sfxSources.count(path)) << path;
}

}  // namespace
}  // namespace hexfeast::testing
