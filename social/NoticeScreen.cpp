/*
 * Assembles the news screen and its menu button in one call and leaves the screen inactive. The
 * name in MenuButton links the two: the click passes it to MainPanelController::OnMenuButton, and
 * CollectionMenu::WireScreen receives it together with the screen and the director. The page
 * itself is the work of NoticeWebView, which starts when its object is enabled.
 */
#include "social/NoticeScreen.h"

#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITexture.h"
#include "frame/MainPanelController.h"
#include "frame/ui/PopupTemplates.h"
#include "frame/ui/ScreenDirector.h"
#include "profile/CollectionMenu.h"
#include "social/NoticeWebView.h"

namespace hexfeast {

using PT = PopupTemplates;
using engine::Color;
using engine::SceneObject;

void NoticeScreen::Place(SceneObject* root, ScreenDirector* director, SceneObject* menu) {
    SceneObject* screen = PT::AddChild(root, "NoticePanel");
    screen->AddComponent<engine::UIPanel>()->depth = 15;
    auto* backdrop = PT::AddChild(screen, "Backdrop")->AddComponent<engine::UITexture>();
    backdrop->mainTexture = "Art/Board/background.svg";
    backdrop->SetDimensions(720, 1280);
    // Below the depths of everything else on this screen, from the board at 1 to the title at 6.
    backdrop->setDepth(-20);
    auto* title = PT::AddLabel(screen, "Title", "News", 52, 500, 76, 6, Color::White());
    title->gameObject()->transform().setLocalPosition({0.f, 560.f, 0.f});
    title->setFont(engine::UIFont::Of(engine::UIFont::Role::Title));
    title->setEffect(engine::UILabel::Effect::Outline, Color::FromBytes(122, 69, 38), 3);
    PT::Localize(title, "txt_notice");
    SceneObject* back = PT::AddChild(screen, "BackButton", -290.f, 560.f);
    back->setTag("Button");
    PT::AddSprite(back, "button_back", 96, 96, 4, Color::White());
    back->AddComponent<engine::UIBoxCollider>();
    back->AddComponent<engine::UIButton>();
    SceneObject* board = PT::AddChild(screen, "Board", 0.f, -40.f);
    PT::AddSprite(board, "popup_frame", 660, 1060, 1, Color::White());
    // The web view covers this rectangle of the board.
    SceneObject* page = PT::AddChild(board, "NoticePage", 0.f, 0.f);
    auto* box = page->AddComponent<engine::UIBoxCollider>();
    // The size must stay as set here, because NoticeWebView computes the web view's margins from
    // this collider. On the 660 by 1060 board, 600 by 980 leaves a frame of 30 units at the sides
    // and 40 above and below.
    box->autoResize = false;
    box->size = {600.f, 980.f};
    auto* notice = page->AddComponent<NoticeWebView>();
    // Seconds that NoticeWebView waits after each enabling before it builds or shows the view.
    notice->showDelay = 0.3f;
    screen->SetActive(false);

    SceneObject* button = PT::AddButton(menu, MenuButton, 285.f, 330.f, "News", PT::ButtonStyle::Secondary);
    button->GetComponent<engine::UISprite>()->SetDimensions(140, 84);
    button->Find("Label")->GetComponent<engine::UILabel>()->SetDimensions(120, 56);
    PT::Localize(button, "Label", "txt_notice");
    auto* panel = menu->GetComponent<MainPanelController>();
    // The callback keeps the controller's pointer, so the menu object passed in has to carry a
    // MainPanelController.
    PT::WireClick(button, engine::Callback<>::Function(panel, [panel] { panel->OnMenuButton(MenuButton); }));
    CollectionMenu::WireScreen(screen, director, menu, MenuButton);
}

}  // namespace hexfeast
