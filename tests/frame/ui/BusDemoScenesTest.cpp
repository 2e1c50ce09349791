// The message bus's developer scenes, driven through what their buttons call: the workbench's
// objects observing, posting and removing by hand, and a recording of key moves played back.
#include <algorithm>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/ui/Input.h"
#include "frame/NotificationCenter.h"
#include "frame/ui/BusDemoScenes.h"
#include "frame/ui/Character.h"
#include "frame/ui/InputController.h"
#include "frame/ui/NotificationCenterDemo.h"
#include "tests/EngineFixture.h"
#include "tests/LogLines.h"

namespace hexfeast::testing {
namespace {

using Actions = NotificationCenterDemo::Actions;
using engine::KeyCode;

// Drives two developer scenes of the message bus from outside: the tests fill the public fields,
// call the methods behind the buttons or queue keys, step frames, and compare log text, observer
// counts or the character's position. The first fixture loads the workbench when a test asks for
// it; the second builds on it and loads the recorder scene during set-up. Both work on the shared
// default bus, so it is cleared before and after each test. Key input and the end of destroyed
// objects show only after a Step.
class BusDemoTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        NotificationCenter::defaultCenter().Clear();
        // The sink that was in place is kept because the new one fills a vector owned by this
        // fixture, which is gone once the test ends.
        previousSink = KeepLogLines(engineLog);
    }
    void TearDown() override {
        // The sink goes back first, so what is logged while the bus and the engine shut down no
        // longer goes to engineLog.
        engine::Log::SetSink(previousSink);
        NotificationCenter::defaultCenter().Clear();
        EngineTest::TearDown();
    }
    // The load is checked with EXPECT because a fatal ASSERT cannot be used in a function that
    // returns a value. The single Step completes the load; before it the panel is not there to be
    // returned.
    NotificationCenterDemo* Workbench() {
        BusDemoScenes::Register();
        EXPECT_TRUE(E().scenes().LoadScene(BusDemoScenes::kWorkbench));
        Step();
        return NotificationCenterDemo::Instance();
    }
    // The log's lines since `from` (the log starts with a line break before every line).
    static std::vector<std::string> LogLines(const NotificationCenterDemo& demo, size_t from = 0) {
        // Empty lines are skipped, so the leading line break does not count as a line. With
        // "\nA\nB" and `from` 1 the result is just "B".
        std::vector<std::string> lines;
        std::istringstream in(demo.logString);
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) lines.push_back(line);
        // The clamp keeps the erase inside the vector: a `from` beyond the last line gives an
        // empty result.
        lines.erase(lines.begin(), lines.begin() + static_cast<long>(std::min(from, lines.size())));
        return lines;
    }
    // Taken before an action and passed back as `from`, this count limits a check to the lines
    // that the action adds.
    static size_t LineCount(const NotificationCenterDemo& demo) { return LogLines(demo).size(); }

    std::vector<std::string> engineLog;
    engine::Log::Sink previousSink;
};

TEST_F(BusDemoTest, PanelStartsWithThreeNamedObjectsAndTheFiveActions) {
    NotificationCenterDemo* demo = Workbench();
    ASSERT_NE(demo, nullptr);
    // Fatal, since the next line indexes the third object.
    ASSERT_EQ(demo->objects.size(), 3u);
    EXPECT_EQ(demo->objects[2]->gameObject()->name(), "Object2");
    EXPECT_EQ(demo->actionNames.size(), 5u);
    demo->AddObject();
    EXPECT_EQ(demo->objects.back()->gameObject()->name(), "Object3");

    // A second panel warns, goes, and leaves the first registered.
    auto* second = engine::SceneObject::New("Panel2")->AddComponent<NotificationCenterDemo>();
    EXPECT_EQ(NotificationCenterDemo::Instance(), demo);
    EXPECT_NE(std::find(engineLog.begin(), engineLog.end(),
                        "There is more than one NotificationCenterDemo in the scene, destroying Panel2"),
              engineLog.end());
    // The second panel's object still exists here, as its destruction waits for the end of the
    // frame. The Ref follows it and turns false once it is gone, where a plain pointer would
    // dangle.
    engine::Ref<engine::SceneObject> secondObject(second->gameObject());
    Step();
    EXPECT_FALSE(secondObject);
}

// No object is selected first, so the poster is the initial selection, Object0.
TEST_F(BusDemoTest, PostingANameNobodyObservesLogsOnlyThePoster) {
    NotificationCenterDemo* demo = Workbench();
    demo->SelectAction(Actions::PostNotification);
    demo->newNotifName = "Nobody";
    demo->Post();
    EXPECT_EQ(LogLines(*demo), std::vector<std::string>{"Object0 Posted Nobody"});
    EXPECT_TRUE(demo->newNotifName.empty());

    demo->Post();  // the field was cleared
    EXPECT_EQ(LogLines(*demo, 1), std::vector<std::string>{"No Notification name specified."});
}

TEST_F(BusDemoTest, OnceObserverHearsTheFirstPostOnlyAndIsNoLongerListedForRemoval) {
    NotificationCenterDemo* demo = Workbench();
    demo->SelectObject(1);
    demo->newNotifName = "Ping";
    // The registration is listed under the object that was selected when the call was made, so
    // Object1 waits for Ping although Object0 posts it later.
    demo->RegisterOnce();
    EXPECT_EQ(demo->objects[1]->waitingForNotifications.count("Ping"), 1u);

    demo->SelectObject(0);
    demo->newNotifName = "Ping";
    demo->Post();
    // The order matters: the poster's line comes before the receiver's, so the post is logged
    // ahead of its delivery. The receiver writes the name as "ping", although "Ping" was posted.
    EXPECT_EQ(LogLines(*demo),
              (std::vector<std::string>{"Object1 is now observing(once) Ping", "Object0 Posted Ping",
                                        "Object1 received Notification ping from Object0",
                                        "--We were only observing once, so listener is now removed."}));
    EXPECT_TRUE(demo->objects[1]->waitingForNotifications.empty());

    const size_t before = LineCount(*demo);
    // Post empties the name field, so it is filled again; otherwise the second call would only log
    // that no name was given.
    demo->newNotifName = "Ping";
    demo->Post();
    EXPECT_EQ(LogLines(*demo, before), std::vector<std::string>{"Object0 Posted Ping"});
}

TEST_F(BusDemoTest, ComposedDataIsTypedSentWithThePostAndEmptiedAfter) {
    NotificationCenterDemo* demo = Workbench();
    demo->SelectObject(2);
    demo->newNotifName = "Score";
    demo->Register();
    demo->SelectObject(0);
    // Only the first entry spells out std::pair; the element type is deduced from it and the plain
    // brace lists convert to that type.
    for (auto [name, value] : {std::pair{"count", "3"}, {"ratio", "1.5"}, {"ok", "true"}, {"who", "abc"}}) {
        demo->addDataName = name;
        demo->addDataValue = value;
        demo->AddData();
    }
    EXPECT_TRUE(demo->addDataName.empty() && demo->addDataValue.empty());
    // A name already in the data is refused with a log line and the earlier value stays: the post
    // below still delivers count = 3, not 4.
    demo->addDataName = "count";
    demo->addDataValue = "4";
    const size_t before = LineCount(*demo);
    demo->AddData();
    EXPECT_EQ(LogLines(*demo, before),
              std::vector<std::string>{"Data hashtable already contains an entry for \"count\"."});

    demo->newNotifName = "Score";
    demo->Post();
    // The extra 1 skips the duplicate-entry line logged above. The received values are expected in
    // the order they were added.
    EXPECT_EQ(
        LogLines(*demo, before + 1),
        (std::vector<std::string>{"Object0 Posted Score", "Object2 received Notification score from Object0",
                                  "-Received count(int) = 3", "-Received ratio(float) = 1.5",
                                  "-Received ok(bool) = True", "-Received who(string) = abc"}));
    // The data object itself remains after the post and only its entries are gone, so the next
    // message can be composed straight away.
    EXPECT_TRUE(demo->notifData->entries().empty());
}

// The types are tried from int through float and bool to string. 2147483648 is one more than a
// 32-bit int holds and, having no decimal point, ends as a string, not a float. "1." and "1e5" are
// strings as well, while "True" and "false" show that either capitalisation counts as a bool.
TEST_F(BusDemoTest, DataValueTakesTheFirstTypeThatFits) {
    struct Case {
        const char* text;
        const char* type;
        const char* shown;
    };
    for (const Case& c :
         {Case{"3", "int", "3"}, Case{"-12", "int", "-12"}, Case{"1.5", "float", "1.5"},
          Case{"-0.25", "float", "-0.25"}, Case{"True", "bool", "True"}, Case{"false", "bool", "False"},
          Case{"abc", "string", "abc"}, Case{"1e5", "string", "1e5"}, Case{"1.", "string", "1."},
          Case{"2147483648", "string", "2147483648"}, Case{"", "string", ""}}) {
        const engine::Value v = NotificationCenterDemo::ParseDataValue(c.text);
        EXPECT_EQ(NotificationCenterObject::TypeText(v), c.type) << c.text;
        EXPECT_EQ(NotificationCenterObject::ValueText(v), c.shown) << c.text;
    }
}

TEST_F(BusDemoTest, RemovingAndDestroyingStopDeliveries) {
    NotificationCenterDemo* demo = Workbench();
    for (int i : {1, 2}) {
        demo->SelectObject(i);
        demo->newNotifName = "Tick";
        demo->Register();
    }
    // Removal takes the chosen name; an object destroyed leaves the bus with its object.
    demo->SelectObject(1);
    // Remove works on the chosen name, not on the typed one, and clears the choice afterwards.
    // That is why the second Remove finds no name.
    demo->currentSelectedNotif = "Tick";
    demo->Remove();
    EXPECT_TRUE(demo->currentSelectedNotif.empty());
    EXPECT_EQ(LogLines(*demo).back(), "Object1 is no longer observing Tick");
    demo->Remove();
    EXPECT_EQ(LogLines(*demo).back(), "No Notification name specified.");

    demo->SelectObject(2);
    demo->DestroyObject();
    // The panel's list shrinks and the selection returns to 0 at once, but the bus is checked only
    // after a Step, when the object has really gone.
    EXPECT_EQ(demo->objects.size(), 2u);
    EXPECT_EQ(demo->currentSelectedObject, 0);
    Step();
    // Zero needs both ways of leaving: Object1 was removed by hand and Object2 went with its
    // object.
    EXPECT_EQ(NotificationCenter::defaultCenter().ObserverCount("Tick"), 0u);

    const size_t before = LineCount(*demo);
    demo->newNotifName = "Tick";
    demo->Post();
    EXPECT_EQ(LogLines(*demo, before), std::vector<std::string>{"Object0 Posted Tick"});
}

// Three boxes of width 234 with gaps of 4 start at 4, 242 and 480. The screen divides at two
// thirds of its height, 1280 * 2 / 3 = 853.33: the boxes are 8 shorter than that, and the log
// takes the remaining 426.67 less 4.
TEST_F(BusDemoTest, PanelBoxesFollowTheScreen) {
    const auto layout = NotificationCenterDemo::LayoutFor({720.f, 1280.f}, 4);
    EXPECT_EQ(layout.boxes[0].x, 4.f);
    EXPECT_EQ(layout.boxes[1].x, 242.f);
    EXPECT_EQ(layout.boxes[2].x, 480.f);
    EXPECT_EQ(layout.boxes[2].width, 234.f);
    EXPECT_NEAR(layout.boxes[0].height, 845.33f, 0.01f);
    EXPECT_NEAR(layout.log.y, 853.33f, 0.01f);
    EXPECT_EQ(layout.log.width, 712.f);
    EXPECT_NEAR(layout.log.height, 422.67f, 0.01f);
}

// --- Record and playback ------------------------------------------------------------------------

class RecordPlaybackTest : public BusDemoTest {
  protected:
    void SetUp() override {
        // The base set-up clears the bus, so it has to run before the scene loads; clearing later
        // would also drop the observer through which the character receives its moves.
        BusDemoTest::SetUp();
        BusDemoScenes::Register();
        ASSERT_TRUE(E().scenes().LoadScene(BusDemoScenes::kRecordPlayback));
        Step(2);  // loaded at the end of the first frame, started in the second
        character = Character::Instance();
        controller = engine::FindObjectOfType<InputController>();
        ASSERT_TRUE(character && controller);
    }
    engine::Vec3 At() const { return character->transform().position(); }
    // One frame with these keys held (each goes down this frame and up the next).
    void Frame(std::initializer_list<KeyCode> keys) {
        // Key events are queued and take effect in the next Step. The releases queued after it
        // therefore belong to the following frame, which lets the same key go down again there.
        for (KeyCode k : keys) engine::Input::QueueKeyDown(k);
        Step();
        for (KeyCode k : keys) engine::Input::QueueKeyUp(k);
    }
    Character* character = nullptr;
    InputController* controller = nullptr;
};

TEST_F(RecordPlaybackTest, RecordedKeysPlayBackToTheSamePositionsAtTheSameOffsets) {
    using Dir = Character::moveDirection;
    controller->StartRecording();
    // Eight frames with seven key presses. The empty frames make the offsets uneven, so a playback
    // that ignored the times would not match.
    const std::vector<std::vector<KeyCode>> script = {
        {KeyCode::W}, {KeyCode::W},  {},          {KeyCode::Right, KeyCode::A, KeyCode::S}, {},
        {},           {KeyCode::Up}, {KeyCode::D}};
    std::vector<engine::Vec3> recorded;
    for (const auto& keys : script) {
        for (KeyCode k : keys) engine::Input::QueueKeyDown(k);
        Step();
        for (KeyCode k : keys) engine::Input::QueueKeyUp(k);
        recorded.push_back(At());
    }
    // Keys go up at the start of the next frame: the last one is in.
    ASSERT_EQ(controller->inputData.size(), 7u);
    // Several keys in one frame post in the order forward, backward, left, right.
    EXPECT_EQ(controller->inputData[2].dir, Dir::Backward);
    // The frame held Right, A and S in that order, yet the moves are stored as backward, left,
    // right.
    EXPECT_EQ(controller->inputData[3].dir, Dir::Left);
    EXPECT_EQ(controller->inputData[4].dir, Dir::Right);
    EXPECT_NEAR(controller->inputData[0].time, 1.f / 60.f, 1e-5f);
    // The last key goes down in the eighth frame, and the empty frames count towards its offset.
    EXPECT_NEAR(controller->inputData[6].time, 8.f / 60.f, 1e-5f);
    // Each move is 2 units, so two presses of W give 4.
    EXPECT_EQ(recorded[1].z, 4.f);
    controller->StopRecording();
    EXPECT_EQ(At().x, 0.f);
    EXPECT_EQ(At().z, 0.f);
    // Lets the queued release of D be taken in before playback begins.
    Step(1);

    controller->StartPlayback();
    std::vector<engine::Vec3> played;
    // One frame short of the script: in the eighth the last move is followed by the return to the
    // start, so its position cannot be compared.
    for (size_t i = 0; i < script.size() - 1; ++i) {
        Step();
        played.push_back(At());
    }
    for (size_t i = 0; i < played.size(); ++i) {
        // Exact equality holds because playback repeats the same steps from the same start.
        EXPECT_EQ(played[i].x, recorded[i].x) << "frame " << i;
        EXPECT_EQ(played[i].z, recorded[i].z) << "frame " << i;
    }
    // The last move plays, then the character is back at its start in the same frame.
    Step();
    EXPECT_EQ(controller->inputState, InputController::InputState::None);
    EXPECT_EQ(At().x, 0.f);
    EXPECT_EQ(At().z, 0.f);
}

TEST_F(RecordPlaybackTest, PlaybackNeedsARecordingAndStopsBackAtTheStart) {
    // With nothing recorded the state stays None.
    controller->StartPlayback();
    EXPECT_EQ(controller->inputState, InputController::InputState::None);

    controller->StartRecording();
    Frame({KeyCode::D});
    Frame({KeyCode::D});
    controller->StopRecording();
    controller->StartPlayback();
    Step();
    // Only the first of the two recorded moves has played. The second is still due when playback
    // is stopped, and the three frames after that would show it if it were posted.
    EXPECT_EQ(At().x, 2.f);
    controller->StopPlayback();
    EXPECT_EQ(At().x, 0.f);
    Step(3);
    EXPECT_EQ(At().x, 0.f);  // nothing more is posted

    // Keys move nothing unless recording.
    Frame({KeyCode::W});
    EXPECT_EQ(At().z, 0.f);
}

TEST_F(RecordPlaybackTest, CharacterStaysWithinItsBorderAndRejectsMovesWithoutData) {
    // One unit inside two borders, so a move of 2 would reach 96 and -96 and is cut to 95 and -95.
    character->transform().setPosition({-94.f, 0.f, 94.f});
    // Posts straight to the bus with no sender, leaving the controller out. The direction travels
    // as an int32_t, the form the character accepts.
    auto move = [](Character::moveDirection d) {
        NotificationCenter::defaultCenter().PostNotification(
            nullptr, Character::moveNotification,
            engine::Table::Make({{Character::moveDirectionKey, static_cast<int32_t>(d)}}));
    };
    move(Character::moveDirection::Forward);
    move(Character::moveDirection::Left);
    EXPECT_EQ(At().z, 95.f);
    EXPECT_EQ(At().x, -95.f);

    // First no table at all, then a table whose direction is a string: each is refused with one
    // error line, hence the count of 2, and the position stays.
    NotificationCenter::defaultCenter().PostNotification(nullptr, Character::moveNotification);
    NotificationCenter::defaultCenter().PostNotification(
        nullptr, Character::moveNotification, engine::Table::Make({{Character::moveDirectionKey, "north"}}));
    EXPECT_EQ(std::count(engineLog.begin(), engineLog.end(), "error: Notification had no move data."), 2);
    EXPECT_EQ(At().z, 95.f);
}

}  // namespace
}  // namespace hexfeast::testing
