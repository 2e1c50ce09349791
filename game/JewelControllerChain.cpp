// The chain half of the round engine: the three touch calls, chain building and explosion.
#include <algorithm>

#include "frame/NotificationCenter.h"
#include "frame/ui/PopupManager.h"
#include "game/JewelController.h"

namespace hexfeast {

// Turns finger touches into chains of jewels and sets them off. A first touch opens a chain, drags
// lengthen or shorten it, and lifting the finger explodes it at three jewels or more and drops it
// below that. The chain under the finger is held both in m_currentSwipe and in m_swipes; once it
// explodes only the list keeps it, so a new chain can start while older ones still run.
bool JewelController::IsTouchAllowed() const {
    if (m_gameState == GameState::Playing) return true;
    // The tutorial's popups explain the next step; the board waits until they have gone.
    return m_gameState == GameState::Tutorial && !PopupManager::Instance()->GetToppestPopup();
}

void JewelController::OnJewelIsFirstTouch(JewelObject* jewel) {
    if (!IsTouchAllowed() || !jewel || jewel->getState() != JewelState::Normal) return;
    jewel->setJewelState(JewelState::Selected);
    jewel->m_firstInSwipe = true;
    // Only the first Combo neighbour found gets its chain text switched on; DropSwipe searches the
    // same way to switch it off again.
    for (int d = 0; d < kHexDirectionCount; ++d)
        if (JewelObject* n = NeighbourAt(jewel, d); n && n->getState() == JewelState::Combo) {
            n->setChainTextOn();
            break;
        }
    m_currentSwipe = std::make_shared<JewelSwipe>(m_combo);
    m_swipes.push_back(m_currentSwipe);
    m_currentSwipe->AddJewel(jewel);
}

void JewelController::OnJewelIsDragTouch(JewelObject* jewel) {
    if (!IsTouchAllowed() || !jewel) return;
    if (!m_currentSwipe) {
        OnJewelIsFirstTouch(jewel);
        return;
    }
    JewelSwipe& swipe = *m_currentSwipe;
    if (swipe.GetCount() == 0 || swipe.getState() == SwipeState::Finished) return;
    JewelObject* last = swipe.GetLastJewel();
    if (!last) return;
    // A special jewel joins any chain, and any colour may follow one.
    const bool colourFits =
        last->isSpecial() || jewel->isSpecial() || last->getJewelType() == jewel->getJewelType();
    switch (jewel->getState()) {
        case JewelState::Normal:
            if (jewel->isAdjacentTo(last) && colourFits) {
                jewel->setJewelState(JewelState::Selected);
                swipe.AddJewel(jewel);
            }
            break;
        case JewelState::MascotHelp:
            if (jewel->isAdjacentTo(last) && colourFits) {
                // This call only ends the help. The jewel joins the chain at a later drag call
                // that finds it Normal.
                jewel->cancelMascotHelp();
                NotificationCenter::defaultCenter().PostNotification(this, CANCEL_MASCOT_HELP_NOTIFICATION);
            }
            break;
        case JewelState::Selected:
            // Only a step back along the chain; the chain never crosses itself.
            if (swipe.GetCount() > 1 && jewel == swipe.GetSecondLastJewel()) swipe.RemoveLastJewel();
            break;
        default:
            break;
    }
}

void JewelController::OnPlayerSwipeEnd() {
    if (!IsTouchAllowed() || !m_currentSwipe) return;
    std::shared_ptr<JewelSwipe> swipe = m_currentSwipe;
    if (swipe->GetCount() >= 3) {
        if (m_gameState == GameState::Tutorial && !TutorialAllowsSwipe(*swipe)) {
            swipe->CancelSwipe();
            RemoveSwipe(swipe.get());
            m_currentSwipe.reset();
            return;
        }
        UpdateCombo(*swipe);
        m_comboJewel = swipe->GetLastJewel();
        // Let go before the explosion, so the next touch opens a new chain. The local pointer
        // keeps this one alive even if it leaves the list while exploding.
        m_currentSwipe.reset();
        swipe->Explode(m_gameState);
        return;
    }
    DropSwipe(swipe);
}

void JewelController::CancelCurrentSwipe() {
    // Does not ask IsTouchAllowed, since AddPausePopup calls it when the state is already Paused.
    if (m_currentSwipe) DropSwipe(m_currentSwipe);
}

void JewelController::DropSwipe(const std::shared_ptr<JewelSwipe>& swipe) {
    if (swipe->GetCount() >= 1) {
        JewelObject* first = swipe->GetFirstJewel();
        for (int d = 0; d < kHexDirectionCount; ++d)
            if (JewelObject* n = NeighbourAt(first, d); n && n->getState() == JewelState::Combo) {
                n->setChainTextOff();
                break;
            }
    }
    swipe->CancelSwipe();
    RemoveSwipe(swipe.get());
    // Has to come last: `swipe` may be a reference to m_currentSwipe itself, and would be null
    // after the reset.
    if (m_currentSwipe == swipe) m_currentSwipe.reset();
}

void JewelController::RemoveSwipe(const JewelSwipe* swipe) {
    std::erase_if(m_swipes, [swipe](const std::shared_ptr<JewelSwipe>& s) { return s.get() == swipe; });
}

void JewelController::ExplodeSwipes(GameState roundState) {
    // A finishing chain leaves the list inside the explosion, so walk a copy.
    const auto swipes = m_swipes;
    for (const auto& s : swipes) s->Explode(roundState);
}

}  // namespace hexfeast
