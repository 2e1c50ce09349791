// Dialog behaviour: the back key, background clicks, the answer convention, localised texts,
// the quit and welcome dialogs.
#include <algorithm>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILocalize.h"
#include "frame/NotificationCenter.h"
#include "frame/ui/ClassicPopup.h"
#include "frame/ui/ConfirmPopup.h"
#include "frame/ui/QuitPopup.h"
#include "frame/ui/WelcomePopup.h"
#include "frame/ui/YesNoPopup.h"
#include "tests/frame/ui/PopupTestScene.h"

namespace hexfeast::testing {
namespace {

// A yes/no dialog that reports its answer the way the game's dialogs do.
class AnswerDialog : public YesNoPopup {
  public:
    // The prefab is registered under the popup template path plus this name, and the background
    // cases pass the same text as their kind, so the three must stay equal.
    static constexpr const char* ClassName = "AnswerDialog";
    static constexpr const char* NOTIFICATION = "TEST_ANSWER_NOTIFICATION";
    void OnClickButtonYes() override {
        Answer(true, [this] { YesNoPopup::OnClickButtonYes(); });
    }
    void OnClickButtonNo() override {
        Answer(false, [this] { YesNoPopup::OnClickButtonNo(); });
    }
    // The closing flag is read before the base call, because that call may itself start the close.
    // With m_closeOnBgClick off the base still gets the click, but nothing is posted. With it on,
    // a background click counts as a "no".
    void OnClickBg() override {
        if (m_isClosing) return;
        YesNoPopup::OnClickBg();
        if (m_closeOnBgClick) Post(false);
    }

  private:
    // The order matters: the guard drops a second answer, base() then starts the close, and the
    // post comes last. Observers therefore see a dialog that is already closing. Testing the flag
    // after base() would swallow the first answer too.
    void Answer(bool result, const std::function<void()>& base) {
        if (m_isClosing) return;
        base();
        Post(result);
    }
    void Post(bool result) {
        NotificationCenter::defaultCenter().PostNotification(this, NOTIFICATION,
                                                             engine::Table::Make({{"result", result}}));
    }
};

// Counts the posts of a notification and keeps their "result" values.
class Listener : public engine::Component {
  public:
    void Listen(const std::string& name) {
        NotificationCenter::defaultCenter().RegisterObserver(name,
                                                             notificationDelegate(this, &Listener::OnPost));
    }
    // A post without data raises the count but adds no result, so count can exceed results.size().
    // Data without a "result" entry is recorded as false, which looks the same as a "no".
    void OnPost(const Notification& n) {
        ++count;
        if (n.data) results.push_back(n.data->GetOr<bool>("result", false));
    }
    int count = 0;
    std::vector<bool> results;
};

class DialogTest : public PopupTest {
  protected:
    // Both listeners sit on one scene object, each bound to its own notification, so a test can
    // tell an answer of the yes/no dialog from a close of the confirm dialog. The prefab must be
    // registered before a test adds an AnswerDialog.
    void SetUp() override {
        PopupTest::SetUp();
        engine::Resources::RegisterPrefab(
            std::string(PopupManager::PopupTemplatePath) + AnswerDialog::ClassName,
            [] { return PopupTemplates::YesNo<AnswerDialog>(); });
        auto* o = engine::SceneObject::New("Listener");
        answers = o->AddComponent<Listener>();
        answers->Listen(AnswerDialog::NOTIFICATION);
        confirms = o->AddComponent<Listener>();
        confirms->Listen(ConfirmPopup::CONFIRM_POPUP_NOTIFICATION);
    }
    // The language tables are reached through static calls and are not part of the scene, so they
    // are emptied here. Otherwise the texts of one test would still be there for the next one in
    // the same process.
    void TearDown() override {
        engine::Localization::Clear();
        PopupTest::TearDown();
    }
    // Both pointers are set in SetUp for each test, so the counts start at 0 every time.
    Listener* answers = nullptr;
    Listener* confirms = nullptr;
};

struct BackCase {
    const char* name;
    bool confirmAbove;  // a confirm dialog opened above the yes/no dialog
    int presses;        // back presses, 0.05 s apart (the close lasts 0.2 s)
    int answers;        // "no" answers of the yes/no dialog
    int confirms;       // closes announced by the confirm dialog
};

// GoogleTest finds this overload through the namespace of BackCase and prints the case by its
// name. Without it a failure would show the raw bytes of the struct.
void PrintTo(const BackCase& c, std::ostream* os) {
    *os << c.name;
}

class BackKeyTest : public DialogTest, public ::testing::WithParamInterface<BackCase> {};

// The wait of 0.3 s outlasts the 0.25 s show animation, so the presses meet fully opened dialogs.
// In AgainWhileClosing the first press starts the close and the second, 0.05 s later, falls inside
// it and must add no answer.
TEST_P(BackKeyTest, OnlyTheTopmostOpenDialogAnswers) {
    const BackCase& c = GetParam();
    auto* dialog = M().Add<AnswerDialog>();
    if (c.confirmAbove) M().Add<ConfirmPopup>();
    Wait(0.3f);
    for (int i = 0; i < c.presses; ++i) PressBack();
    EXPECT_EQ(answers->count, c.answers);
    // Parentheses, not braces, give c.answers copies of false. With 0 expected answers the vector
    // is empty, so this line also rules out a stray "yes".
    EXPECT_EQ(answers->results, std::vector<bool>(static_cast<size_t>(c.answers), false));
    EXPECT_EQ(confirms->count, c.confirms);
    // The dialog can still be read here: two presses take about 0.1 s, less than the 0.2 s close
    // after which it is destroyed.
    EXPECT_EQ(dialog->isClosing(), c.answers > 0);
}

const BackCase kBackCases[] = {
    {"YesNoTopmost", false, 1, 1, 0},
    {"AgainWhileClosing", false, 2, 1, 0},
    {"ConfirmAbove", true, 1, 0, 1},
    // The first press closes the confirm dialog, which stays topmost until it is gone.
    {"ConfirmAboveTwice", true, 2, 0, 1},
};
// GoogleTest builds the test name from this text, so a case name must be unique in its table and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Dialogs, BackKeyTest, ::testing::ValuesIn(kBackCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The counterpart of ConfirmAboveTwice. There the presses are 0.05 s apart and the second is lost
// on the closing confirm dialog; here 0.3 s pass, the 0.2 s close is over, and the second press
// reaches the yes/no dialog.
TEST_F(DialogTest, BackAfterTheUpperDialogIsGoneReachesTheOneBelow) {
    M().Add<AnswerDialog>();
    M().Add<ConfirmPopup>();
    Wait(0.3f);
    PressBack();
    Wait(0.3f);
    PressBack();
    EXPECT_EQ(confirms->count, 1);
    EXPECT_EQ(answers->results, std::vector<bool>{false});
}

struct BgCase {
    const char* name;
    // Passed to Add as the template name, so it must match a registered popup prefab.
    const char* kind;  // ClassicPopup, ConfirmPopup or AnswerDialog
    bool closeOnBgClick;
    bool closes;
    int answers;   // AnswerDialog's posts ("result" false)
    int confirms;  // ConfirmPopup's posts
};

void PrintTo(const BgCase& c, std::ostream* os) {
    *os << c.name;
}

class BackgroundTest : public DialogTest, public ::testing::WithParamInterface<BgCase> {};

// The dialog is handled as a ClassicPopup because the flag and the click handling are reached
// through that type for all three kinds. The plain ClassicPopup closes without a post, the confirm
// dialog announces its close, and AnswerDialog posts "no".
TEST_P(BackgroundTest, BackgroundClickByFlagAndKind) {
    const BgCase& c = GetParam();
    ClassicPopup* dialog = M().Add<ClassicPopup>(nullptr, c.kind);
    ASSERT_NE(dialog, nullptr);
    // Set after the dialog is added and before the tap, so the value from the prefab plays no part
    // in the result.
    dialog->m_closeOnBgClick = c.closeOnBgClick;
    Wait(0.3f);
    Tap({20.f, 20.f});  // a corner of the screen: the background, off the board
    EXPECT_EQ(dialog->isClosing(), c.closes);
    EXPECT_EQ(answers->count, c.answers);
    EXPECT_EQ(confirms->count, c.confirms);
    Tap(Screen(0.f, 60.f));  // the board takes its own touches
    EXPECT_EQ(answers->count, c.answers);
}

const BgCase kBgCases[] = {
    {"ClassicOff", "ClassicPopup", false, false, 0, 0},
    {"ClassicOn", "ClassicPopup", true, true, 0, 0},
    {"ConfirmOff", "ConfirmPopup", false, false, 0, 0},
    {"ConfirmOn", "ConfirmPopup", true, true, 0, 1},
    {"YesNoDerivedOff", "AnswerDialog", false, false, 0, 0},
    {"YesNoDerivedOn", "AnswerDialog", true, true, 1, 0},
};
INSTANTIATE_TEST_SUITE_P(Dialogs, BackgroundTest, ::testing::ValuesIn(kBgCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The yes button is tapped through the touch path, while the two later calls go straight to the
// handlers. Those calls must be stopped by the guard in Answer, so the results stay at a single
// true.
TEST_F(DialogTest, AnswerConventionPostsOnceWithResultAndStartsTheClose) {
    auto* dialog = M().Add<AnswerDialog>();
    Wait(0.3f);
    Tap(Screen(-130.f, -120.f));  // yes
    EXPECT_TRUE(dialog->isClosing());
    dialog->OnClickButtonNo();  // ignored while closing
    dialog->OnClickButtonYes();
    EXPECT_EQ(answers->results, std::vector<bool>{true});
    // The weak reference has to be taken while the dialog is alive. After the wait the raw pointer
    // must not be used, and the reference tells that the object is gone.
    engine::Ref<AnswerDialog> ref(dialog);
    Wait(0.3f);
    EXPECT_FALSE(ref);
}

// No frame passes between Destroy and the last check, so the blocker has to come on inside the
// call itself and not with the first step of the close animation.
TEST_F(DialogTest, TouchBlockerCoversTheDialogFromTheStartOfItsClose) {
    auto* dialog = M().Add<AnswerDialog>();
    Wait(0.3f);
    engine::SceneObject* blocker = dialog->gameObject()->Find("TouchBlocker");
    EXPECT_FALSE(blocker->activeSelf());
    dialog->Destroy();
    EXPECT_TRUE(blocker->activeSelf());
}

// The show animation lasts 0.25 s. At the first open the dialog's preset is built in the same
// activation that starts the wait; at the second the preset replays what it built.
TEST_F(DialogTest, TouchBlockerCoversTheDialogWhileItOpensFromTheFirstOpenOn) {
    // The popup is copied from its template without the popup manager, so the test can set the
    // flag before the first Enable and open the same object twice.
    auto* dialog = BasePopup::CopyTemplate<ClassicPopup>(BasePopup::LoadTemplate("ClassicPopup"), uiRoot);
    ASSERT_NE(dialog, nullptr);
    dialog->m_blockTouchOnOpen = true;
    engine::SceneObject* blocker = dialog->gameObject()->Find("TouchBlocker");
    // The checks fall at 0.1 s and 0.35 s after Enable, on either side of the 0.25 s animation.
    // Deactivating the object at the end of the round lets the next Enable open it again.
    for (int open = 1; open <= 2; ++open) {
        dialog->Enable();
        Wait(0.1f);
        EXPECT_TRUE(blocker->activeSelf()) << "open " << open << ": still opening";
        Wait(0.25f);
        EXPECT_FALSE(blocker->activeSelf()) << "open " << open << ": the show animation has ended";
        dialog->gameObject()->SetActive(false);
    }
}

// Unlike AnswerDialog, the confirm dialog has no guard against a repeat: a Destroy during the
// close posts again, so an observer must cope with more than one announcement. The empty
// description at the end shows that the second call leaves no popup behind.
TEST_F(DialogTest, EveryCloseOfAConfirmDialogIsAnnouncedEvenASecondOne) {
    auto* dialog = M().Add<ConfirmPopup>();
    M().DestroyAllPopup();
    EXPECT_EQ(confirms->count, 1);
    dialog->Destroy();
    EXPECT_EQ(confirms->count, 2);
    Wait(0.3f);
    EXPECT_EQ(Describe(), "");
}

// The no button moves only sideways, to x 0, and keeps y at -120, the height at which the yes
// button is tapped in the answer test.
TEST_F(DialogTest, HiddenYesLeavesTheNoButtonCentredAtItsHeight) {
    auto* dialog = M().Add<YesNoPopup>();
    dialog->HiddenButtonYes();
    engine::SceneObject* no = dialog->gameObject()->Find("Board/NoButton");
    EXPECT_FALSE(dialog->gameObject()->Find("Board/YesButton")->activeSelf());
    EXPECT_EQ(no->transform().localPosition(), (engine::Vec3{0.f, -120.f, 0.f}));
}

// There is no wait between the click and the checks, so the quit request has to be made within the
// handler, with the close only just begun.
TEST_F(DialogTest, QuitYesEndsTheApplicationWithoutWaitingForTheClose) {
    auto* quit = M().Add<QuitPopup>();
    Wait(0.3f);
    quit->OnClickButtonYes();
    EXPECT_TRUE(E().quitRequested());
    EXPECT_TRUE(quit->isClosing());
}

TEST_F(DialogTest, SetContentFillsTheTextAndButtons) {
    auto* confirm = M().Add<ConfirmPopup>();
    confirm->SetContent("Saved", "Fine");
    EXPECT_EQ(confirm->m_content->text(), "Saved");
    EXPECT_EQ(confirm->m_button_label->text(), "Fine");
    auto* yesNo = M().Add<YesNoPopup>();
    yesNo->SetContent("Again?", "Go", "Stop");
    EXPECT_EQ(yesNo->m_yes_button_label->text(), "Go");
    EXPECT_EQ(yesNo->m_no_button_label->text(), "Stop");
}

struct LocalizeCase {
    const char* name;
    const char* key;
    // An empty text selects the default "ERROR : " followed by the key.
    const char* notFound;
    // Appended to a found entry only. MissingKeyGivenText passes " (2)" and still expects the bare
    // "Please retry".
    const char* extend;
    const char* shown;
};

void PrintTo(const LocalizeCase& c, std::ostream* os) {
    *os << c.name;
}

class LocalizeTest : public DialogTest, public ::testing::WithParamInterface<LocalizeCase> {};

TEST_P(LocalizeTest, LabelShowsEntryAndExtensionOrTheMissingKeyText) {
    engine::Localization::Set("en", {{"10001", "Server busy"}});
    engine::Localization::setLanguage("en");
    const LocalizeCase& c = GetParam();
    auto* dialog = M().Add<ConfirmPopup>();
    dialog->SetLocalize(c.key, c.notFound, nullptr, c.extend);
    Step();  // the localisation refreshes when it starts
    EXPECT_EQ(dialog->m_content->text(), c.shown);
}

const LocalizeCase kLocalizeCases[] = {
    {"MissingKeyDefaultText", "20004", "", "", "ERROR : 20004"},
    {"MissingKeyGivenText", "20004", "Please retry", " (2)", "Please retry"},
    {"KnownKeyWithExtension", "10001", "", " (2)", "Server busy (2)"},
};
INSTANTIATE_TEST_SUITE_P(Dialogs, LocalizeTest, ::testing::ValuesIn(kLocalizeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// After the first Step no more frames run, so each setLanguage call must refresh the open label by
// itself. The "jp" table is empty, which gives the missing-key text without the extension.
TEST_F(DialogTest, LocalisedTextFollowsALanguageChangeWhileTheDialogIsOpen) {
    engine::Localization::Set("en", {{"10001", "Server busy"}});
    engine::Localization::Set("zh_Hant", {{"10001", "伺服器忙碌"}});
    engine::Localization::Set("jp", {});
    engine::Localization::setLanguage("en");
    auto* dialog = M().Add<ConfirmPopup>();
    dialog->SetLocalize("10001", "", nullptr, " (2)");
    Step();
    engine::Localization::setLanguage("zh_Hant");
    EXPECT_EQ(dialog->m_content->text(), "伺服器忙碌 (2)");
    engine::Localization::setLanguage("jp");
    EXPECT_EQ(dialog->m_content->text(), "ERROR : 10001") << "a language without the key";
    // A second binding of the same label replaces the key; the next change shows it.
    engine::Localization::Set("en", {{"10002", "Try later"}});
    dialog->SetLocalize("10002");
    engine::Localization::setLanguage("en");
    // The extension " (2)" of the first binding is gone as well, since the second call did not
    // pass one.
    EXPECT_EQ(dialog->m_content->text(), "Try later");
}

// With a target given, the text goes to that object's label instead of m_content. The count of 1
// at the end is the component bound to the button label, so the call without any label has added
// none.
TEST_F(DialogTest, SetLocalizeOnAnotherTargetAndWithoutAnyLabel) {
    auto* dialog = M().Add<ConfirmPopup>();
    engine::SceneObject* buttonLabel = dialog->m_button_label->gameObject();
    dialog->SetLocalize("ok_key", "", buttonLabel);
    Step();
    EXPECT_EQ(dialog->m_button_label->text(), "ERROR : ok_key");
    dialog->m_content.reset();
    dialog->SetLocalize("x");  // no target and no content label: nothing
    EXPECT_EQ(dialog->gameObject()->GetComponentsInChildren<engine::UILocalize>().size(), 1u);
}

TEST_F(DialogTest, WelcomeShowsItsSecondTextTwoSecondsAfterPart2AndResumesTheTutorial) {
    auto* welcome = M().Add<WelcomePopup>();
    auto* resume = engine::SceneObject::New("Resume")->AddComponent<Listener>();
    resume->Listen(WelcomePopup::NOTIFICATION_TUTORIAL_RESUME);
    Wait(0.3f);
    EXPECT_FALSE(welcome->m_secondLabel->gameObject()->activeSelf());
    welcome->gameObject()->SendMessage("GoToPart2");
    // The marker keeps jumping 30 high, once every 0.5 s, and lands where it took off.
    float low = 1e9f, high = -1e9f;
    // At 60 frames a second, 114 frames cover 1.9 s: more than three whole jumps, yet still short
    // of the 2 s at which the second text appears. The tolerance of 1 allows for frames that miss
    // the exact top or bottom.
    for (int frame = 0; frame < 114; ++frame) {  // 1.9 s
        Step();
        const float y = welcome->m_bounceTarget->transform().localPosition().y;
        low = std::min(low, y);
        high = std::max(high, y);
    }
    EXPECT_NEAR(high - low, 30.f, 1.f);
    EXPECT_NEAR(low, 130.f, 1.f) << "its place on the board";
    EXPECT_FALSE(welcome->m_secondLabel->gameObject()->activeSelf());
    // This brings the time since GoToPart2 to about 2.05 s, just past the switch of the texts.
    Wait(0.15f);
    EXPECT_TRUE(welcome->m_secondLabel->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(welcome->m_firstLabel->alpha(), 0.f);
    welcome->gameObject()->SendMessage("WaitToDestroy");
    // The two waits bracket a delay of one second: still open at 0.95 s, closing at 1.05 s.
    Wait(0.95f);
    EXPECT_FALSE(welcome->isClosing());
    Wait(0.1f);
    EXPECT_TRUE(welcome->isClosing());
    EXPECT_EQ(resume->count, 1);
    // Taken before the popup is destroyed, to show that the jumping marker goes away with it
    // although its animation repeats.
    engine::Ref<engine::SceneObject> marker = welcome->m_bounceTarget;
    Wait(0.3f);
    EXPECT_EQ(Describe(), "");
    EXPECT_FALSE(marker);
}

}  // namespace
}  // namespace hexfeast::testing
