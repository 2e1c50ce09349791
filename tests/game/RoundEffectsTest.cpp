// The round's decorations: the two mascots, the magic particles of a mascot help, the sparkles
// under the finger and the tutorial's finger hint. They only follow the round's notifications.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "engine/core/ObjectPool.h"
#include "game/FingerPath.h"
#include "game/InGameMascotController.h"
#include "game/InGameParticleController.h"
#include "game/MagicPath.h"
#include "game/TouchParticleController.h"
#include "tests/game/BoardFixture.h"

namespace hexfeast::testing {
namespace {

// The fixture plays the part of the round: it posts the controller's notifications by hand and
// reads what the mascots and the particles make of them. Help and Flights belong together, since a
// help adds a pair of flights under the particle parent and Flights lists the active ones.
class RoundEffectsTest : public BoardTest {
  protected:
    void SetUp() override {
        BoardTest::SetUp();
        LoadGame();
        mascots = engine::FindObjectOfType<InGameMascotController>();
        particles = engine::FindObjectOfType<InGameParticleController>();
        ASSERT_TRUE(mascots && particles);
    }
    // Without a second argument the notification carries no table.
    void Post(const char* name, std::shared_ptr<engine::Table> data = nullptr) {
        NotificationCenter::defaultCenter().PostNotification(controller, name, std::move(data));
    }
    // Gives the first active animation in the order idle, change colour, combo. An answer of
    // kCombo therefore also says that the other two are hidden.
    static std::string Shown(InGameMascot* m) {
        for (const char* name : {InGameMascot::kIdle, InGameMascot::kChangeColour, InGameMascot::kCombo})
            if (m->gameObject()->Find(name)->activeSelf()) return name;
        return "";
    }
    // Keeps the order of the children, which lets a test find the newest pair at the end of the
    // list. Inactive children are left out.
    std::vector<MagicPath*> Flights() {
        std::vector<MagicPath*> out;
        for (engine::SceneObject* c : particles->m_particleParent->children())
            if (c->activeSelf()) out.push_back(c->GetComponent<MagicPath>());
        return out;
    }
    // Only the column varies. The world position is fixed at (10, 20), the values the curve test
    // looks for in the moved target points.
    void Help(float column) {
        auto table = engine::Table::Make(
            {{"gridPos", engine::Value::Of(std::make_shared<engine::Vec3>(engine::Vec3{column, 2.f, 0.f}))},
             {"worldPos", engine::Value::Of(std::make_shared<engine::Vec3>(engine::Vec3{10.f, 20.f, 0.f}))}});
        Post(JewelController::GAME_MASCOT_HELP_NOTIFICATION, table);
    }
    InGameMascotController* mascots = nullptr;
    InGameParticleController* particles = nullptr;
};

TEST_F(RoundEffectsTest, EachDrawGivesTwoDifferentFiguresAndEveryOrderedPairComes) {
    std::set<std::pair<std::string, std::string>> pairs;
    // Twelve is 4 times 3, the ordered pairs of two different figures out of four. With even odds
    // the chance that one is still missing after 300 draws is about 12 * (11/12)^300, far below
    // one in a billion, and the loop ends as soon as all have come.
    for (int i = 0; i < 300 && pairs.size() < 12; ++i) {
        Post(JewelController::GAME_RESET_NOTIFICATION);
        ASSERT_EQ(mascots->m_mascots.size(), 2u);
        const std::string a = mascots->m_mascots[0]->gameObject()->name();
        const std::string b = mascots->m_mascots[1]->gameObject()->name();
        ASSERT_NE(a, b);
        pairs.insert({a, b});
    }
    EXPECT_EQ(pairs.size(), 12u);
    Step();
    // The figures of earlier draws are gone; only the last pair stands.
    EXPECT_EQ(engine::FindObjectsOfType<InGameMascot>(true).size(), 2u);
}

TEST_F(RoundEffectsTest, AFigurePlaysOneActionAtATimeAndIdlesFasterInAFever) {
    // This pointer is good only until the next reset replaces the pair; after that the test asks
    // m_mascots again.
    InGameMascot* m = mascots->m_mascots.at(0).get();
    EXPECT_EQ(Shown(m), InGameMascot::kIdle);
    Post(JewelController::GAME_COMBO_UPDATE_NOTIFICATION, engine::Table::Make({{"value", engine::Value(1)}}));
    EXPECT_EQ(Shown(m), InGameMascot::kCombo);
    Help(3.f);
    EXPECT_EQ(Shown(m), InGameMascot::kCombo) << "a help during the combo leaves the combo playing";
    Step(60);  // the combo animation has played through
    EXPECT_EQ(Shown(m), InGameMascot::kIdle);
    Help(3.f);
    EXPECT_EQ(Shown(m), InGameMascot::kChangeColour);
    m->PlayIdle();
    EXPECT_EQ(Shown(m), InGameMascot::kIdle);

    Post(JewelController::FEVER_START_NOTIFICATION);
    EXPECT_FLOAT_EQ(m->m_idle->state()->timeScale, 8.f);
    Post(JewelController::GAME_RESET_NOTIFICATION);  // a new pair, made during the fever
    Step();
    // The speed changes on the start notification alone. The new pair came after it, so it idles
    // at 1 although the fever has not ended, and the end below leaves it at 1.
    EXPECT_FLOAT_EQ(mascots->m_mascots.at(0)->m_idle->state()->timeScale, 1.f);
    Post(JewelController::FEVER_END_NOTIFICATION);
    EXPECT_FLOAT_EQ(mascots->m_mascots.at(0)->m_idle->state()->timeScale, 1.f);
}

TEST_F(RoundEffectsTest, TheHelpedColumnChoosesTheCurvesAndTheTargetMovesOntoTheJewel) {
    // Columns 2 and 4 are both ends of the middle range, and 1 and 5 are their outer neighbours,
    // so a border moved by one column fails here.
    const struct {
        float column;
        InGameParticleController::CurvePair* curves;
    } cases[] = {{1.f, &particles->m_leftCurves},
                 {2.f, &particles->m_middleCurves},
                 {4.f, &particles->m_middleCurves},
                 {5.f, &particles->m_rightCurves}};
    for (const auto& c : cases) {
        Help(c.column);
        const auto flights = Flights();
        // No frame passes between the cases, so flights of earlier columns may still be listed.
        // The pair of this help is the last two.
        ASSERT_GE(flights.size(), 2u);
        EXPECT_EQ(flights[flights.size() - 2]->m_curve, (*c.curves)[0]) << c.column;
        EXPECT_EQ(flights.back()->m_curve, (*c.curves)[1]) << c.column;
        // The third point of each curve is its target. One check reads x from the first curve, the
        // other y from the second.
        EXPECT_FLOAT_EQ((*c.curves)[0]->Point(2).x, 10.f);
        EXPECT_FLOAT_EQ((*c.curves)[1]->Point(2).y, 20.f);
    }
}

TEST_F(RoundEffectsTest, ACancelStopsTheFlightsWhereTheyAreAndTheyGoBackToThePool) {
    controller->setGameState(GameState::Paused);  // the round's own helps stay out of the way
    Help(3.f);
    Step(30);  // half a second into the flight
    auto flights = Flights();
    ASSERT_EQ(flights.size(), 2u);
    const engine::Vec3 where = flights[0]->transform().position();
    Post(JewelController::CANCEL_MASCOT_HELP_NOTIFICATION);
    // The cancel ends the emission at once, but the object stays active for a while, so particles
    // already out are not cut off.
    for (MagicPath* f : flights) EXPECT_FALSE(f->m_particles->isEmitting());
    Step(30);
    EXPECT_FLOAT_EQ(flights[0]->transform().position().x, where.x) << "stopped where it was";
    // With the 30 frames before, that makes 70, about 1.17 s after the cancel.
    Step(40);  // a second after the cancel
    EXPECT_TRUE(Flights().empty());
    EXPECT_EQ(engine::ObjectPool::CountPooled(particles->m_magicParticleTemplate), 2u);

    // A cancel well after a flight ended finds nothing to stop.
    Help(3.f);
    // 3.5 s, long enough for the flight to end by itself and leave the list.
    Step(210);
    Post(JewelController::CANCEL_MASCOT_HELP_NOTIFICATION);
    EXPECT_TRUE(Flights().empty());
}

TEST_F(RoundEffectsTest, TheAmbientSparklesKeepTheirSpeedUntilAFeverAndRunSlowAfterIt) {
    engine::ParticleSystem* ambient = particles->m_ambientParticles.get();
    EXPECT_FLOAT_EQ(ambient->startSpeed, 0.5f) << "the scene's own speed";
    // A value that is neither the normal 0.5 nor the fever's 1 shows whether something writes the
    // speed while no fever changes.
    ambient->startSpeed = 0.3f;
    Step(10);
    EXPECT_FLOAT_EQ(ambient->startSpeed, 0.3f);
    Post(JewelController::FEVER_START_NOTIFICATION);
    EXPECT_FLOAT_EQ(ambient->startSpeed, 1.f);
    Post(JewelController::FEVER_END_NOTIFICATION);
    // The end of a fever sets 0.5; it does not bring back the 0.3 that stood before.
    EXPECT_FLOAT_EQ(ambient->startSpeed, 0.5f);
}

TEST_F(RoundEffectsTest, SparklesFollowTheFingerWhileItIsDown) {
    auto* touch = engine::FindObjectOfType<TouchParticleController>();
    ASSERT_NE(touch, nullptr);
    engine::ParticleSystem* sparks = touch->m_particles.get();
    EXPECT_FALSE(sparks->isEmitting());
    Press({2, 2});
    EXPECT_TRUE(sparks->isEmitting());
    EXPECT_NEAR(touch->transform().position().x, J(2, 2)->transform().position().x, 1.f);
    MoveTo({2, 3});
    EXPECT_NEAR(touch->transform().position().y, J(2, 3)->transform().position().y, 1.f);
    Lift();
    EXPECT_FALSE(sparks->isEmitting());
    // A cancelled touch ends the sparkles as an ended one does.
    Press({2, 2});
    // A queued input event takes effect in the next step, not in this call.
    engine::Input::QueuePointerCancel(0);
    Step();
    EXPECT_FALSE(sparks->isEmitting());
    Press({2, 2});
    // The finger is still down here, so the pause alone has to end the sparkles.
    touch->OnApplicationPause(true);
    EXPECT_FALSE(sparks->isEmitting());
}

TEST_F(RoundEffectsTest, TheFingerLoopsEachStepsPathAndHidesAtItsEnd) {
    auto* finger = engine::FindObjectOfType<FingerPath>();
    ASSERT_NE(finger, nullptr);
    Post(FingerPath::TUTOR_FINGER_STEP_1_START_NOTIFICATION);
    ASSERT_TRUE(finger->m_finger);
    // The argument false asks for the length of one pass, without the loops. The 45 frames stepped
    // below are 0.75 s, half of it.
    EXPECT_FLOAT_EQ(finger->m_hintSequence->Duration(false), 1.5f);
    EXPECT_EQ(finger->m_finger->transform().localPosition().x,
              finger->m_step1Points[0]->transform().localPosition().x);
    Step(45);  // half way: the fade in is done and it slides
    EXPECT_FLOAT_EQ(finger->m_fingerRenderer->color.a, 1.f);
    Post(FingerPath::TUTOR_FINGER_STEP_1_END_NOTIFICATION);
    EXPECT_FALSE(finger->m_finger->activeSelf()) << "hidden at once, wherever it was";
    EXPECT_FALSE(finger->m_hintSequence);
    // Step 3 starts without step 2 having run: each step builds its own sequence and shows the
    // finger again.
    Post(FingerPath::TUTOR_FINGER_STEP_3_START_NOTIFICATION);
    EXPECT_TRUE(finger->m_finger->activeSelf());
    EXPECT_FLOAT_EQ(finger->m_hintSequence->Duration(false), 2.f);
}

}  // namespace
}  // namespace hexfeast::testing
