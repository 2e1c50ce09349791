/*
 * Builds the collection's screens in code: storage, achievements and inbox as scrolling lists, the
 * album as two tabs of pages, and two yes-or-no questions. RegisterAll hands the builder functions
 * to the engine's resources under paths, from which they are loaded as prefabs. ListScreen gives
 * the three lists one shape and passes the row prefab to the controller, while the row builders
 * connect labels, pictures and clicks to the row's item component. The album keeps its page and
 * cell prefabs inside its tabs instead of registering them. The builders set layout, references
 * and starting looks; they read no session data.
 */
#include "profile/CollectionScreens.h"

#include "content/UiAtlasLoadBundle.h"
#include "engine/core/Resources.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICenterOnChild.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIFont.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITexture.h"
#include "frame/ObjectContainer.h"
#include "frame/ui/PopupManager.h"
#include "frame/ui/PopupTemplates.h"
#include "frame/ui/ScreenKit.h"
#include "profile/AchievementController.h"
#include "profile/AlbumTabs.h"
#include "profile/ConfirmEatDessertPopup.h"
#include "profile/ConfirmRewardAcceptAllPopup.h"
#include "profile/InboxController.h"
#include "profile/StorageController.h"
#include "profile/UIAchievementItem.h"
#include "profile/UIDetailsDessert.h"
#include "profile/UIDetailsMascot.h"
#include "profile/UIInboxItem.h"
#include "profile/UIStorageItem.h"

namespace hexfeast {

namespace {

using engine::Color;
using engine::SceneObject;
using PT = PopupTemplates;
using namespace ScreenKit;

const Color kWhite = Color::White();

// Each row path is used twice, by the screen that loads the row template and by RegisterAll.
// Sharing the constant keeps the two equal; with differing strings the screen would not find its
// row.
constexpr const char* kStorageRowPath = "Prefabs/Collection/UIStorageItem";
constexpr const char* kAchievementRowPath = "Prefabs/Collection/UIAchievementItem";
constexpr const char* kInboxRowPath = "Prefabs/Collection/UIInboxItem";

// Storage.

std::unique_ptr<SceneObject> StorageRow() {
    std::unique_ptr<SceneObject> row(RowCard("UIStorageItem", 290, 250));
    // Added before the card's contents because the picture and label are stored in it and the
    // click calls it.
    auto* item = row->AddComponent<UIStorageItem>();
    engine::UISprite* picture = Picture(row.get(), "Picture", "dessert_1", 200, 166, 2, 0.f, 22.f);
    auto* loader = picture->gameObject()->AddComponent<UiAtlasLoadBundle>();
    loader->sprite = picture;
    loader->bundleName = "ui_dessertIcon";
    loader->atlasName = "dessertIcon";
    // The cards show pictures of one atlas, so it is kept instead of being loaded anew for each
    // card.
    loader->cacheAtlas = true;
    item->picture = picture;
    item->quantityLabel = Text(row.get(), "Quantity", "x1", 32, 200, 44, 3, PT::kInk, 0.f, -92.f,
                               engine::HorizontalAlign::Center);
    item->quantityLabel->setFont(engine::UIFont::Of(engine::UIFont::Role::Title));
    row->setTag("Button");
    // The button belongs to the card itself, whereas achievement and inbox rows have a separate
    // receive button.
    auto* button = row->AddComponent<engine::UIButton>();
    engine::UIEventDelegate::Add(button->onClick,
                                 engine::UIEventDelegate(engine::Callback<>(item, &UIStorageItem::OnClick)));
    return row;
}

// A list screen: its board, a scrolling list `height` tall of rows `cellHeight` apart, and its
// controller holding the list, its grid and the row template.
template <typename Controller>
Controller* ListScreen(SceneObject* root, const char* key, const char* english, int height, float cellHeight,
                       const char* rowPath) {
    Board(root, key, english);
    // Filled in by List through its last argument, so it is valid only after that call.
    engine::UIGrid* grid = nullptr;
    engine::UIScrollView* view = List(root, 400.f, height, cellHeight, &grid);
    auto* screen = root->AddComponent<Controller>();
    screen->scrollView = view;
    screen->grid = grid;
    // The row is looked up when the screen is built, not when the screen is registered, so its
    // path has to be registered by then.
    screen->itemTemplate = engine::Resources::Load<engine::Prefab>(rowPath);
    return screen;
}

std::unique_ptr<SceneObject> StorageScreen() {
    auto root = SceneObject::Create("StorageScreen");
    auto* screen =
        ListScreen<StorageController>(root.get(), "txt_storage", "Storage", 900, 270.f, kStorageRowPath);
    // Two cards a line.
    engine::UIGrid* grid = screen->grid.get();
    grid->arrangement = engine::UIGrid::Arrangement::Horizontal;
    grid->maxPerLine = 2;
    // Cards are 290 wide, so 310 leaves 20 between the two columns. The cell height of 270 leaves
    // the same 20 between cards 250 tall.
    grid->cellWidth = 310.f;
    grid->pivot = engine::UIPivot::Top;
    return root;
}

// Achievements.

std::unique_ptr<SceneObject> AchievementRow() {
    // The list spaces these rows 196 apart, which leaves 16 between cards 180 tall. A change to
    // the height here needs the matching change in AchievementScreen.
    std::unique_ptr<SceneObject> row(RowCard("UIAchievementItem", 600, 180));
    auto* item = row->AddComponent<UIAchievementItem>();
    item->tick = Picture(row.get(), "Tick", "tick_off", 64, 64, 3, -250.f, 36.f);
    item->titleLabel = Text(row.get(), "Title", "", 30, 330, 42, 3, PT::kInk, -50.f, 52.f);
    item->titleLabel->setFont(engine::UIFont::Of(engine::UIFont::Role::Title));
    item->descriptionLabel = Text(row.get(), "Description", "", 22, 330, 34, 3, kSoftInk, -50.f, 14.f);
    // The bar: a track with its fill growing from the left edge.
    SceneObject* barObject = PT::AddChild(row.get(), "Progress", -50.f, -34.f);
    auto* track = PT::AddSprite(barObject, "progress_track", 330, 30, 2, kWhite);
    // -165 is half of the track's 330, and the pivot is set to the left below, so the fill starts
    // exactly at the track's left edge. A fill 165 wide would then end at the middle of the track.
    // Changing the track's width means changing this offset and the fill's width too.
    SceneObject* fillObject = PT::AddChild(barObject, "Fill", -165.f, 0.f);
    auto* fill = PT::AddSprite(fillObject, "progress_fill", 330, 30, 3, kWhite);
    fill->setPivot(engine::UIPivot::Left);
    auto* bar = barObject->AddComponent<engine::UIProgressBar>();
    bar->backgroundWidget = track;
    bar->foregroundWidget = fill;
    item->progressBar = bar;
    item->progressLabel = Text(row.get(), "ProgressText", "0/0", 22, 330, 30, 4, PT::kInk, -50.f, -66.f,
                               engine::HorizontalAlign::Center);
    // Icons take their picture's size; the row shows them at 60 %.
    SceneObject* holder = PT::AddChild(row.get(), "RewardIconHolder", -250.f, -30.f);
    // The scale is on a holder and not on the icon, so it stays in force whatever size the icon
    // takes. The starting icon of 96 shows at about 58.
    holder->transform().setLocalScale({0.6f, 0.6f, 1.f});
    item->rewardIcon = Picture(holder, "RewardIcon", "icon_star", 96, 96, 3, 0.f, 0.f);
    item->rewardQuantityLabel = Text(row.get(), "RewardQuantity", "x0", 22, 80, 30, 3, PT::kInk, -250.f,
                                     -74.f, engine::HorizontalAlign::Center);
    // The receive button: its sprite sits on a child, the touch area on the button object.
    SceneObject* button = PT::AddChild(row.get(), "ReceiveButton", 206.f, 0.f);
    button->setTag("Button");
    // Matches the 160 by 80 sprite placed on the child below. The size is fixed by hand and
    // autoResize is switched off so that it stays.
    button->AddComponent<engine::UIBoxCollider>()->size = {160.f, 80.f};
    button->GetComponent<engine::UIBoxCollider>()->autoResize = false;
    // Lets a drag that begins on the button still scroll the list; otherwise the button's collider
    // would keep the touch for itself.
    button->AddComponent<engine::UIDragScrollView>();
    auto* ui = button->AddComponent<engine::UIButton>();
    engine::UIEventDelegate::Add(
        ui->onClick, engine::UIEventDelegate(engine::Callback<>(item, &UIAchievementItem::OnClick)));
    item->receiveButton = Picture(button, "Sprite", "btn_geen_small_off", 160, 80, 3, 0.f, 0.f);
    item->statusLabel =
        Text(button, "Status", "", 26, 140, 50, 4, kWhite, 0.f, 6.f, engine::HorizontalAlign::Center);
    item->statusLabel->setFont(engine::UIFont::Of(engine::UIFont::Role::Title));
    // White text needs the dark outline to stay readable on the button's picture.
    item->statusLabel->setEffect(engine::UILabel::Effect::Outline, Color::FromBytes(40, 70, 20), 2);
    return row;
}

std::unique_ptr<SceneObject> AchievementScreen() {
    auto root = SceneObject::Create("AchievementScreen");
    ListScreen<AchievementController>(root.get(), "txt_achievements", "Achievements", 900, 196.f,
                                      kAchievementRowPath);
    return root;
}

// Inbox.

std::unique_ptr<SceneObject> InboxRow() {
    std::unique_ptr<SceneObject> row(RowCard("UIInboxItem", 600, 150));
    auto* item = row->AddComponent<UIInboxItem>();
    SceneObject* well = PT::AddChild(row.get(), "IconWell", -226.f, 0.f);
    PT::AddSprite(well, "circle", 120, 120, 2, Color::FromBytes(255, 246, 230));
    item->icon = PT::AddSprite(PT::AddChild(well, "Icon"), "icon_star", 124, 124, 3, kWhite);
    // Here the scale is on the icon object itself: 124 times 0.72 is about 89, which fits inside
    // the 120 wide well.
    well->Find("Icon")->transform().setLocalScale({0.72f, 0.72f, 1.f});
    item->quantityLabel = Text(row.get(), "Quantity", "x0", 32, 240, 44, 3, PT::kInk, -40.f, 40.f);
    item->quantityLabel->setFont(engine::UIFont::Of(engine::UIFont::Role::Title));
    item->descriptionLabel = Text(row.get(), "Description", "", 24, 240, 34, 3, PT::kInk, -40.f, 0.f);
    item->expiryLabel = Text(row.get(), "Expiry", "", 22, 240, 30, 3, kSoftInk, -40.f, -40.f);
    // The click goes to this row's own item, so each built row answers for its own entry.
    RowButton(row.get(), "ReceiveButton", 196.f, 0.f, "Receive", "txt_receive",
              engine::Callback<>(item, &UIInboxItem::OnClickReceive));
    return row;
}

std::unique_ptr<SceneObject> InboxScreen() {
    auto root = SceneObject::Create("InboxScreen");
    // The list is 120 shorter than the other two, which leaves room below it for the button at y
    // -500. Rows 150 tall at a spacing of 166 have 16 between them.
    auto* screen = ListScreen<InboxController>(root.get(), "txt_inbox", "Inbox", 780, 166.f, kInboxRowPath);
    SceneObject* all = PT::AddButton(root.get(), "AcceptAllButton", 0.f, -500.f, "Receive all");
    // The button is resized after it is made, and its label is then set to 270, leaving 15 free on
    // either side within the 300.
    all->GetComponent<engine::UISprite>()->SetDimensions(300, 92);
    PT::Localize(all, "Label", "txt_receive_all");
    all->Find("Label")->GetComponent<engine::UILabel>()->SetDimensions(270, 60);
    // Unlike the row buttons, this one calls the screen's controller, since it concerns the whole
    // list.
    PT::WireClick(all, engine::Callback<>(screen, &InboxController::OnClickRewardAcceptAll));
    return root;
}

// Album.

// A cell: its picture from the dessert pictures' atlas (or the localised atlas for mascots) on a
// soft round backdrop; it takes taps and drags the pages.
std::unique_ptr<SceneObject> AlbumCell(const char* name, int w, int h, bool localised) {
    auto cell = SceneObject::Create(name);
    // Unseen until it holds an entry: blank cells show their backdrop alone.
    auto* sprite = PT::AddSprite(cell.get(), "white", w, h, 3, Color{1.f, 1.f, 1.f, 0.f});
    auto* loader = cell->AddComponent<UiAtlasLoadBundle>();
    loader->sprite = sprite;
    // Every cell shows a picture of the same atlas: it is read from its pack once.
    loader->cacheAtlas = true;
    // Dessert cells name their bundle and atlas directly. Mascot cells leave both unset and turn
    // on the loader's localised mode.
    if (!localised) {
        loader->bundleName = "ui_dessertIcon";
        loader->atlasName = "dessertIcon";
    } else {
        loader->localize = true;
        loader->InitLocalizationSetting(false, "", false);
    }
    // The backdrop reaches 18 past the picture on each side and 8 above and below: a 72 by 60 cell
    // gets one of 108 by 76. Depth 2 keeps it behind the picture at depth 3.
    PT::AddSprite(PT::AddChild(cell.get(), "Backdrop"), "round", w + 36, h + 16, 2,
                  Color::FromBytes(255, 236, 210));
    // The touch area has the backdrop's size, not the picture's, so a tap on the rim counts as
    // well. With autoResize left on, it could shrink to the sprite.
    cell->AddComponent<engine::UIBoxCollider>()->size = {static_cast<float>(w + 36),
                                                         static_cast<float>(h + 16)};
    cell->GetComponent<engine::UIBoxCollider>()->autoResize = false;
    cell->AddComponent<engine::UIDragScrollView>();
    cell->setTag("Button");
    return cell;
}

// An empty page. Only the grid's pivot is set here; cell size and cells per line are not, so
// whoever fills the page has to see to them.
std::unique_ptr<SceneObject> AlbumPage() {
    auto page = SceneObject::Create("Page");
    auto* grid = page->AddComponent<engine::UIGrid>();
    grid->pivot = engine::UIPivot::Center;
    return page;
}

// Pages side by side in a clipped view that snaps to a page, `height` tall around y.
SceneObject* AlbumPages(SceneObject* tab, float y, int height) {
    // Serves both as the width of the clipped view and as the width of one page. The two must stay
    // equal, or parts of neighbouring pages would show beside a centred one.
    const int width = kBoardWidth - 60;
    SceneObject* viewObject = PT::AddChild(tab, "Pages View", 0.f, y);
    auto* panel = viewObject->AddComponent<engine::UIPanel>();
    // One above the screen's own panel, so the pages are drawn over the board.
    panel->depth = kScreenDepth + 1;
    panel->clipping = engine::UIClipping::SoftClip;
    panel->clipSize = {static_cast<float>(width), static_cast<float>(height)};
    auto* view = viewObject->AddComponent<engine::UIScrollView>();
    view->movement = engine::UIScrollView::Movement::Horizontal;
    // An invisible widget the size of the view that catches drags starting in the gaps between
    // cells. Depth -1 keeps it below the cells, so they still get their taps.
    auto* back = PT::AddChild(viewObject, "Backdrop")->AddComponent<engine::UIWidget>();
    back->SetDimensions(width, height);
    back->setDepth(-1);
    back->gameObject()->AddComponent<engine::UIBoxCollider>();
    back->gameObject()->AddComponent<engine::UIDragScrollView>();
    SceneObject* pages = PT::AddChild(viewObject, "Pages");
    auto* grid = pages->AddComponent<engine::UIGrid>();
    grid->arrangement = engine::UIGrid::Arrangement::Horizontal;
    grid->pivot = engine::UIPivot::Left;
    grid->cellWidth = static_cast<float>(width);
    grid->cellHeight = static_cast<float>(height);
    // The two halves cancel out, so the pages start at x 0, the middle of the view.
    pages->transform().setLocalPosition({-width / 2.f + width / 2.f, 0.f, 0.f});
    // A drag ends with one page centred; a short flick turns the page.
    pages->AddComponent<engine::UICenterOnChild>()->nextPageThreshold = 80.f;
    // The returned object is the grid that holds the pages, not the clipped view around it.
    return pages;
}

// The button's sprite is handed back through look, because AlbumScreen stores it in AlbumTabs. The
// active flag picks only the starting picture; which tab is visible is settled by the tab
// builders.
SceneObject* TabButton(SceneObject* board, const char* name, float x, const char* key, const char* text,
                       bool active, engine::Callback<> click, engine::UISprite** look) {
    SceneObject* button = PT::AddChild(board, name, x, 360.f);
    button->setTag("Button");
    *look = PT::AddSprite(button, active ? "tab_active" : "tab_inactive", 260, 76, 3, kWhite);
    button->AddComponent<engine::UIBoxCollider>();
    auto* ui = button->AddComponent<engine::UIButton>();
    // The callback is moved into the delegate, so click must not be used after this line.
    engine::UIEventDelegate::Add(ui->onClick, engine::UIEventDelegate(std::move(click)));
    engine::UILabel* label =
        Text(button, "Label", text, 30, 230, 50, 4, PT::kInk, 0.f, 2.f, engine::HorizontalAlign::Center);
    label->setFont(engine::UIFont::Of(engine::UIFont::Role::Title));
    PT::Localize(label, key);
    return button;
}

SceneObject* DessertTab(SceneObject* root) {
    SceneObject* tab = PT::AddChild(root, "DessertTab");
    auto* details = tab->AddComponent<UIDetailsDessert>();
    SceneObject* stage = PT::AddChild(tab, "Stage", 0.f, 120.f);
    // The stage is at depth 1, behind the dessert's picture at depth 3, and both are centred at
    // nearly the same height.
    PT::AddSprite(stage, "circle", 380, 300, 1, Color::FromBytes(255, 236, 210));
    SceneObject* anchor = PT::AddChild(tab, "PictureAnchor", 0.f, 110.f);
    auto* picture = PT::AddChild(anchor, "Picture")->AddComponent<engine::UITexture>();
    picture->SetDimensions(240, 200);
    picture->setDepth(3);
    // Nothing to show until a discovered dessert is chosen.
    picture->setAlpha(0.f);
    details->pictureTexture = picture;
    details->numberLabel =
        Text(tab, "Number", "", 34, 300, 48, 3, PT::kInk, 0.f, -60.f, engine::HorizontalAlign::Center);
    details->numberLabel->setFont(engine::UIFont::Of(engine::UIFont::Role::Title));
    details->nameLabel =
        Text(tab, "Name", "", 30, 560, 44, 3, kSoftInk, 0.f, -104.f, engine::HorizontalAlign::Center);
    details->pagesContainer = AlbumPages(tab, -290.f, 220);
    // Page and cell prefabs wrap builder functions directly and need no path. The details
    // component gets them along with the container, so it can make as many pages and cells as
    // there are entries.
    details->pageTemplate = std::make_shared<engine::Prefab>(AlbumPage);
    details->cellTemplate = std::make_shared<engine::Prefab>([] { return AlbumCell("Cell", 72, 60, false); });
    return tab;
}

SceneObject* MascotTab(SceneObject* root) {
    SceneObject* tab = PT::AddChild(root, "MascotTab");
    auto* details = tab->AddComponent<UIDetailsMascot>();
    SceneObject* stage = PT::AddChild(tab, "Stage", 0.f, 150.f);
    PT::AddSprite(stage, "circle", 320, 300, 1, Color::FromBytes(255, 236, 210));
    SceneObject* models = PT::AddChild(tab, "Models", 0.f, 150.f);
    // Makes mascot_1 to mascot_4, all at the same spot and all hidden. The id is both the object's
    // name, by which a model can be found under the container, and the name of its sprite, so a
    // further mascot needs a picture of that name.
    for (int i = 1; i <= 4; ++i) {
        const std::string id = "mascot_" + std::to_string(i);
        PT::AddSprite(PT::AddChild(models, id), id, 220, 242, 3, kWhite)->gameObject()->SetActive(false);
    }
    details->mascotModels = models;
    SceneObject* name = PT::AddChild(tab, "NamePicture", 0.f, -40.f);
    details->namePicture = PT::AddSprite(name, "white", 280, 80, 3, kWhite);
    auto* loader = name->AddComponent<UiAtlasLoadBundle>();
    loader->sprite = details->namePicture;
    loader->localize = true;
    // The details component holds the loader as well as the sprite, because the name is a
    // localised picture and not a text.
    details->namePictureLoader = loader;
    details->descriptionLabel =
        Text(tab, "Description", "", 26, 560, 40, 3, PT::kInk, 0.f, -100.f, engine::HorizontalAlign::Center);
    details->detailLabel =
        Text(tab, "Detail", "", 22, 560, 100, 3, kSoftInk, 0.f, -164.f, engine::HorizontalAlign::Center);
    // A long text is made smaller to fit the 560 by 100 box instead of running into the pages
    // below.
    details->detailLabel->setOverflow(engine::UILabel::Overflow::ShrinkContent);
    details->pagesContainer = AlbumPages(tab, -330.f, 160);
    details->pageTemplate = std::make_shared<engine::Prefab>(AlbumPage);
    details->cellTemplate = std::make_shared<engine::Prefab>([] { return AlbumCell("Cell", 72, 72, true); });
    // The album opens on the desserts, so this tab starts hidden. That has to agree with the
    // active flags given to the two tab buttons.
    tab->SetActive(false);
    return tab;
}

std::unique_ptr<SceneObject> AlbumScreen() {
    auto root = SceneObject::Create("AlbumScreen");
    Board(root.get(), "txt_album", "Album");
    // Added before the buttons, whose clicks call it. Its four references are filled in further
    // down, once the buttons and tabs exist.
    auto* tabs = root->AddComponent<AlbumTabs>();
    engine::UISprite* dessertLook = nullptr;
    engine::UISprite* mascotLook = nullptr;
    // At x -135 and 135 the two buttons, each 260 wide, end at -5 and 5, which leaves a gap of 10
    // between them.
    TabButton(root.get(), "DessertTabButton", -135.f, "txt_desserts", "Desserts", true,
              engine::Callback<>(tabs, &AlbumTabs::ShowDesserts), &dessertLook);
    TabButton(root.get(), "MascotTabButton", 135.f, "txt_mascots", "Mascots", false,
              engine::Callback<>(tabs, &AlbumTabs::ShowMascots), &mascotLook);
    tabs->dessertButton = dessertLook;
    tabs->mascotButton = mascotLook;
    tabs->dessertTab = DessertTab(root.get());
    tabs->mascotTab = MascotTab(root.get());
    return root;
}

// The questions.

template <typename T>
void RegisterQuestion(const char* key, const char* english) {
    // The path is made from the popup's ClassName, so there is one question per popup class. The
    // lambda keeps the two pointers and not copies of the text, and it runs later, so callers must
    // pass strings that last, such as literals.
    engine::Resources::RegisterPrefab(
        std::string(PopupManager::PopupTemplatePath) + T::ClassName, [key, english] {
            auto root = PT::YesNo<T>();
            // Relies on the object path "Board/Content" in the popup that YesNo builds; the result
            // is used without a null check, so the two have to change together.
            auto* text = root->Find("Board/Content")->template GetComponent<engine::UILabel>();
            text->setText(english);
            PT::Localize(text, key);
            root->template GetComponent<T>()->m_closeOnBgClick = true;
            return root;
        });
}

}  // namespace

void CollectionScreens::RegisterAll() {
    // Both questions share one builder and differ only in popup class and text.
    RegisterQuestion<ConfirmEatDessertPopup>("txt_confirm_eat_dessert", "Eat this dessert now?");
    RegisterQuestion<ConfirmRewardAcceptAllPopup>("txt_confirm_accept_all", "Receive every reward now?");
    // Only the builder functions are passed here. The screen paths are the ones CollectionMenu
    // loads, so the registration has to come before the menu is placed.
    engine::Resources::RegisterPrefab(kStorageRowPath, StorageRow);
    engine::Resources::RegisterPrefab(kAchievementRowPath, AchievementRow);
    engine::Resources::RegisterPrefab(kInboxRowPath, InboxRow);
    engine::Resources::RegisterPrefab(StorageScreenPath, StorageScreen);
    engine::Resources::RegisterPrefab(AchievementScreenPath, AchievementScreen);
    engine::Resources::RegisterPrefab(InboxScreenPath, InboxScreen);
    engine::Resources::RegisterPrefab(AlbumScreenPath, AlbumScreen);
}

}  // namespace hexfeast
