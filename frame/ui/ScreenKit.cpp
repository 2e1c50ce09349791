/*
 * Builds the shared parts of the menu screens in code, on top of the PopupTemplates helpers. Board
 * lays out the fixed frame under a root object, List adds a scrolling area with a grid, and
 * RowCard and RowButton make what goes into that grid. Drawing order comes from two levels: panel
 * depth between the screen and its list, and widget depth inside each panel. Positions are
 * relative to the parent's centre, which is why half heights appear in the sums.
 */
#include "frame/ui/ScreenKit.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIFont.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITexture.h"
#include "frame/ObjectContainer.h"
#include "frame/ui/PopupTemplates.h"

namespace hexfeast::ScreenKit {

using engine::Color;
using engine::SceneObject;
using PT = PopupTemplates;

namespace {
// White as a tint leaves the sprite's own colours unchanged.
const Color kWhite = Color::White();
}  // namespace

engine::UILabel* Text(SceneObject* parent, const std::string& name, const std::string& text, int size,
                      int width, int height, int depth, Color color, float x, float y,
                      engine::HorizontalAlign align) {
    engine::UILabel* label = PT::AddLabel(parent, name, text, size, width, height, depth, color);
    label->alignment = align;
    // AddLabel takes no position, so it is set here on the label's object; z stays 0 because depth
    // decides the drawing order.
    label->gameObject()->transform().setLocalPosition({x, y, 0.f});
    return label;
}

engine::UISprite* Picture(SceneObject* parent, const std::string& name, const std::string& sprite, int w,
                          int h, int depth, float x, float y) {
    // The position goes to a new child object, and the sprite is then added to that object.
    SceneObject* o = PT::AddChild(parent, name, x, y);
    return PT::AddSprite(o, sprite, w, h, depth, kWhite);
}

void Board(SceneObject* root, const std::string& titleKey, const std::string& title) {
    // Above the menu, below every popup; the shop's backdrop behind the board.
    root->AddComponent<engine::UIPanel>()->depth = kScreenDepth;
    auto* backdrop = PT::AddChild(root, "Backdrop")->AddComponent<engine::UITexture>();
    backdrop->mainTexture = "Art/Board/background.svg";
    backdrop->SetDimensions(720, 1280);
    // Well below the board's 0, which in turn lies under the ribbon (2), its title (3) and the
    // back button (4).
    backdrop->setDepth(-20);
    SceneObject* board = PT::AddChild(root, "Board", 0.f, kBoardY);
    PT::AddSprite(board, "panel", kBoardWidth, kBoardHeight, 0, kWhite);
    // The title ribbon: an orange band with the screen's name in the title face.
    SceneObject* ribbon = PT::AddChild(board, "Ribbon", 0.f, kBoardHeight / 2.f - 10.f);
    PT::AddSprite(ribbon, "button_primary", 420, 92, 2, kWhite);
    // Raised by 6 units from the ribbon's centre; the 380 by 64 label fits inside the 420 by 92
    // band.
    engine::UILabel* label =
        Text(ribbon, "Title", title, 40, 380, 64, 3, kWhite, 0.f, 6.f, engine::HorizontalAlign::Center);
    label->setFont(engine::UIFont::Of(engine::UIFont::Role::Title));
    label->setEffect(engine::UILabel::Effect::Outline, kTitleEdge, 3);
    PT::Localize(label, titleKey);
    // The way back to the menu; the scene that places the screen gives it its action.
    SceneObject* back = PT::AddChild(root, "BackButton", -290.f, kBoardY + kBoardHeight / 2.f + 6.f);
    // A child of the root, not of the board, so its height includes kBoardY: -60 + 520 + 6 = 466.
    // The ribbon, a child of the board, sits at 510 there, which is 450 from the root.
    back->setTag("Button");
    PT::AddSprite(back, "button_back", 88, 88, 4, kWhite);
    back->AddComponent<engine::UIBoxCollider>();
    back->AddComponent<engine::UIButton>();
}

// A clipped, vertically scrolling list with its grid of rows, the given height, its top at topY.
engine::UIScrollView* List(SceneObject* root, float topY, int height, float cellHeight,
                           engine::UIGrid** gridOut) {
    // 680 - 60 = 620, leaving a margin of 30 on each side of the board.
    const int width = kBoardWidth - 60;
    // The object is placed by its centre: with topY 400 and height 800 it lands at 0 and reaches
    // from 400 down to -400.
    SceneObject* viewObject = PT::AddChild(root, "Scroll View", 0.f, topY - height / 2.f);
    auto* panel = viewObject->AddComponent<engine::UIPanel>();
    // One above the screen's own panel, so that the rows draw over the board.
    panel->depth = kScreenDepth + 1;
    panel->clipping = engine::UIClipping::SoftClip;
    panel->clipSize = {static_cast<float>(width), static_cast<float>(height)};
    // Softens only the top and bottom edges, where rows scroll out of sight; the sides are cut
    // sharply.
    panel->clipSoftness = {0.f, 12.f};
    auto* view = viewObject->AddComponent<engine::UIScrollView>();
    view->movement = engine::UIScrollView::Movement::Vertical;
    view->disableDragIfFits = true;
    // Drags between the rows move the list too.
    auto* back = PT::AddChild(viewObject, "Backdrop")->AddComponent<engine::UIWidget>();
    back->SetDimensions(width, height);
    // Under the rows, so that they and their buttons come first for touches and this only catches
    // the gaps.
    back->setDepth(-1);
    back->gameObject()->AddComponent<engine::UIBoxCollider>();
    back->gameObject()->AddComponent<engine::UIDragScrollView>();
    // Half a cell below the top edge: for height 800 and cells of 120 the grid starts at 400 - 60
    // = 340, so a first row centred there spans 400 to 280.
    SceneObject* gridObject = PT::AddChild(viewObject, "Grid", 0.f, height / 2.f - cellHeight / 2.f);
    // The grid is returned through gridOut, which is written without a test and so must not be
    // null.
    auto* grid = gridObject->AddComponent<engine::UIGrid>();
    grid->arrangement = engine::UIGrid::Arrangement::Vertical;
    grid->pivot = engine::UIPivot::Top;
    grid->cellWidth = static_cast<float>(width);
    grid->cellHeight = cellHeight;
    *gridOut = grid;
    return view;
}

// A row's card: a cream board that drags the list it is in.
SceneObject* RowCard(const std::string& name, int width, int height) {
    auto row = SceneObject::Create(name);
    // Ownership is given up here: the row has no parent yet, and the caller has to attach it to
    // one or destroy it.
    SceneObject* raw = row.release();
    PT::AddSprite(raw, "round", width, height, 1, kCard);
    raw->AddComponent<engine::UIBoxCollider>();
    // Needs the collider added above to receive the drags.
    raw->AddComponent<engine::UIDragScrollView>();
    raw->AddComponent<ObjectContainer>();
    return raw;
}

// A small button on a row, wired to the row's handler.
SceneObject* RowButton(SceneObject* row, const std::string& name, float x, float y, const std::string& text,
                       const std::string& key, engine::Callback<> click) {
    SceneObject* button = PT::AddButton(row, name, x, y, text);
    // The button made by AddButton must carry a sprite and a child named "Label" with a label on
    // it; neither lookup is tested.
    button->GetComponent<engine::UISprite>()->SetDimensions(170, 80);
    // Lets a drag that begins on the button still scroll the list, instead of ending at the
    // button.
    button->AddComponent<engine::UIDragScrollView>();
    auto* caption = button->Find("Label")->GetComponent<engine::UILabel>();
    // Keeps the caption inside the 170 by 80 button, with 10 units free at each side and 12 above
    // and below.
    caption->SetDimensions(150, 56);
    caption->setFontSize(28);
    PT::Localize(caption, key);
    PT::WireClick(button, std::move(click));
    return button;
}

}  // namespace hexfeast::ScreenKit
