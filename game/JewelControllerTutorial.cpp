// The scripted tutorial round: a hidden board on which each step reveals one prepared chain, the
// only chain the player may draw, with speech and picture popups between the steps.
#include <memory>

#include "engine/tween/Sequence.h"
#include "frame/NotificationCenter.h"
#include "frame/ui/ButtonEffectSetter.h"
#include "frame/ui/PopupManager.h"
#include "frame/ui/TutorGameDialogPopup.h"
#include "frame/ui/TutorialGamePopup.h"
#include "game/JewelController.h"
#include "game/JewelGamePopups.h"
#include "profile/ProfileManager.h"

namespace hexfeast {

namespace {
constexpr const char* kDialog1 = JewelGamePopups::kDialog1;
constexpr const char* kDialog2 = JewelGamePopups::kDialog2;
constexpr const char* kDialog3 = JewelGamePopups::kDialog3;
constexpr const char* kPicture2 = JewelGamePopups::kPicture2;
constexpr const char* kPicture3 = JewelGamePopups::kPicture3;

void Post(JewelController* sender, const char* name) {
    NotificationCenter::defaultCenter().PostNotification(sender, name);
}
}  // namespace

// The first chain is not revealed here. OnTutorialPopupClose does that once the first speech popup
// is closed.
void JewelController::StartTutorialRound() {
    m_gameState = GameState::Tutorial;
    PickColorSet();
    SpawnBoard(false);
    OpenTutorialPopup(kDialog1, false);
}

void JewelController::OpenTutorialPopup(const char* templateName, bool picture) {
    PopupManager* popups = PopupManager::Instance();
    if (!picture) {
        popups->Add<TutorGameDialogPopup>(nullptr, templateName);
        return;
    }
    popups->Add<TutorialGamePopup>(nullptr, templateName);
    if (ButtonEffectSetter* effects = ButtonEffectSetter::Instance()) effects->AddButtonEffectToAllPopup();
}

// The interval is appended before the callback, so the action follows the wait. The actions passed
// in this file capture the controller, which must still be alive when they run.
void JewelController::AfterDelay(float seconds, std::function<void()> action) {
    auto delay = engine::Sequence::Create();
    delay->SetTarget(gameObject());
    delay->AppendInterval(seconds).AppendCallback(std::move(action));
}

// Moves the script on by the name of the closed popup's object, the template name plus a suffix,
// as in "TutorialDialogPopup_1(Clone)". The second and third speech popups match no branch,
// because their chains are already on the board when they open.
void JewelController::OnTutorialPopupClose(const Notification& n) {
    const engine::Object* sender = n.sender.get();
    const auto* component = dynamic_cast<const engine::Component*>(sender);
    if (!component || !component->gameObject()) return;
    const std::string& name = component->gameObject()->name();
    const std::string clone = "(Clone)";
    if (name == kDialog1 + clone) {
        PrepareTutorialCells({{1, 2}, {2, 3}, {3, 3}}, JewelColor(3));
        Post(this, TUTOR_FINGER_STEP_1_START_NOTIFICATION);
    } else if (name == kPicture2 + clone) {
        AfterDelay(1.f, [this] { PrepareTutorialStep3(); });
    } else if (name == kPicture3 + clone) {
        // The tutorial step is stored before the ordinary round is prepared; without a profile the
        // round is prepared all the same.
        if (ProfileManager* profile = ProfileManager::instance()) profile->setTutorialStep(2, true);
        PrepareRound();
    }
}

// Cells without a jewel are skipped, so a board lacking one of them would leave the scripted chain
// short.
void JewelController::PrepareTutorialCells(std::initializer_list<std::pair<int, int>> cells, JewelType type) {
    for (const auto& [x, y] : cells)
        if (JewelObject* jewel = GetJewel(x, y)) {
            jewel->setJewelType(type);
            jewel->setJewelState(JewelState::Normal);
        }
}

// Steps 0 to 3 each accept one starting cell, the first cell of the chain prepared for that step,
// and an empty swipe is refused. These cells must agree with the lists given to
// PrepareTutorialCells.
bool JewelController::TutorialAllowsSwipe(const JewelSwipe& swipe) const {
    const JewelObject* first = swipe.GetFirstJewel();
    auto startsAt = [first](int x, int y) {
        return first && static_cast<int>(first->m_gridPos.x) == x &&
               static_cast<int>(first->m_gridPos.y) == y;
    };
    switch (m_tutorialStep) {
        case 0:
        case 1:
            return startsAt(1, 2);
        case 2:
            return startsAt(3, 2);
        case 3:
            // The length is tested as well, since the lesson is the whole chain of seven; a
            // shorter one from the right cell is refused.
            return startsAt(0, 2) && swipe.GetCount() == 7;
        default:
            return true;
    }
}

// Called by OnSwipeExplodeFinish with the chain's length; a length that does not fit the step
// changes nothing. The step is raised at once, before any delayed action, so TutorialAllowsSwipe
// already applies the next rule during the wait.
void JewelController::AdvanceTutorial(int count) {
    if (m_tutorialStep == 0 && count == 3) {
        m_tutorialStep = 1;
        Post(this, TUTOR_FINGER_STEP_1_END_NOTIFICATION);
        AfterDelay(1.f, [this] { PrepareTutorialStep1(); });
    } else if (m_tutorialStep == 1 && count == 3) {
        // No cells are prepared here: PrepareTutorialStep1 has already revealed the chain that
        // starts at (3, 2).
        m_tutorialStep = 2;
        Post(this, TUTOR_FINGER_STEP_1_END_NOTIFICATION);
        Post(this, TUTOR_FINGER_STEP_2_START_NOTIFICATION);
        OpenTutorialPopup(kDialog2, false);
    } else if (m_tutorialStep == 2 && count == 3) {
        m_tutorialStep = 3;
        Post(this, TUTOR_FINGER_STEP_2_END_NOTIFICATION);
        // Posted with the jewel as sender, because OnTurnOffNearbyPrompt takes the jewel whose
        // neighbours it dims from the sender.
        if (JewelObject* corner = GetJewel(3, 3))
            NotificationCenter::defaultCenter().PostNotification(
                corner, JewelObject::TURNOFF_NEARBY_PROMPT_NOTIFICATION);
        AfterDelay(2.f, [this] { OpenTutorialPopup(kPicture2, true); });
    } else if (m_tutorialStep == 3 && count == 7) {
        m_tutorialStep = 4;
        Post(this, TUTOR_FINGER_STEP_3_END_NOTIFICATION);
        AfterDelay(1.f, [this] { OpenTutorialPopup(kPicture3, true); });
    }
}

// Reveals two chains together. The first ends at (3, 3), and the second starts beside it at (3,
// 2), so drawing them in turn shows a combo.
void JewelController::PrepareTutorialStep1() {
    PrepareTutorialCells({{1, 2}, {2, 3}, {3, 3}}, JewelColor(1));
    if (JewelObject* j = GetJewel(3, 3)) j->setForceCombo(true);
    PrepareTutorialCells({{3, 2}, {3, 1}, {3, 0}}, JewelColor(6));
    if (JewelObject* j = GetJewel(3, 0)) j->setForceCombo(true);
    Post(this, TUTOR_FINGER_STEP_1_START_NOTIFICATION);
}

// Undoes the marks that PrepareTutorialStep1 set, then lays out the last chain: three jewels of
// one colour, the wild one at (3, 3) and three of another colour. That makes the seven which
// TutorialAllowsSwipe and AdvanceTutorial expect.
void JewelController::PrepareTutorialStep3() {
    if (JewelObject* j = GetJewel(3, 0))
        NotificationCenter::defaultCenter().PostNotification(j,
                                                             JewelObject::TURNOFF_NEARBY_PROMPT_NOTIFICATION);
    for (auto [x, y] : {std::pair{3, 3}, std::pair{3, 0}})
        if (JewelObject* j = GetJewel(x, y)) j->setForceCombo(false);
    Post(this, TUTOR_FINGER_STEP_3_START_NOTIFICATION);
    PrepareTutorialCells({{0, 2}, {1, 2}, {2, 3}}, JewelColor(1));
    PrepareTutorialCells({{3, 3}}, JewelType::Wild);
    PrepareTutorialCells({{3, 2}, {3, 1}, {3, 0}}, JewelColor(6));
    OpenTutorialPopup(kDialog3, false);
}

}  // namespace hexfeast
