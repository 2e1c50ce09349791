/*
 * Builds the friends screen and its two kinds of row in code and registers the builders under
 * resource paths, so that they can be loaded like prefabs. The screen builder makes the widget
 * tree and hands the board and invitation controllers the references they work through: content
 * roots, login prompts, the grid, labels and row templates. The row builders do the same for their
 * item components and wire the clicks. The screen loads its row templates by path, so Place
 * registers all three builders before it asks for the screen.
 */
#include "social/SocialScreens.h"

#include "engine/core/Resources.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIFont.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITexture.h"
#include "frame/MainPanelController.h"
#include "frame/ui/PopupTemplates.h"
#include "frame/ui/ScreenDirector.h"
#include "frame/ui/ScreenKit.h"
#include "profile/CollectionMenu.h"
#include "social/FacebookBannerClick.h"
#include "social/InviteController.h"
#include "social/LeadBoardController.h"
#include "social/UIInviteItem.h"
#include "social/UILeadBoardItem.h"
#include "social/UILeaderboardRemindTimeLabelLocalization.h"

namespace hexfeast {
namespace {

using engine::Color;
using engine::SceneObject;
using PT = PopupTemplates;
using namespace ScreenKit;

const Color kWhite = Color::White();
// The player's own row stands out in a warmer cream.
const Color kOwnCard = Color::FromBytes(255, 214, 160);
// A row card is 116 high, so a cell of 128 leaves a gap of 12 between neighbours.
constexpr float kCellHeight = 128.f;
constexpr float kListTop = 330.f;
// From its top at 330 the list reaches down to -410. That keeps it between the countdown bar, 56
// high around 372 and so ending at 344, and the bottom buttons, 96 high around -490 with their top
// edge at -442.
constexpr int kListHeight = 740;

// The friend's picture in a round frame, with a mascot standing in until the picture comes.
engine::UITexture* PictureFrame(SceneObject* row, float x) {
    SceneObject* frame = PT::AddChild(row, "PictureFrame", x, 0.f);
    // Depths 2, 3 and 4 stack frame, mascot and picture, so an 88 by 88 picture covers the 78 by
    // 86 mascot without the mascot having to be hidden.
    PT::AddSprite(frame, "round", 100, 100, 2, Color::FromBytes(194, 133, 82));
    PT::AddSprite(PT::AddChild(frame, "Placeholder"), "mascot_2", 78, 86, 3, kWhite);
    auto* picture = PT::AddChild(frame, "Picture")->AddComponent<engine::UITexture>();
    picture->SetDimensions(88, 88);
    picture->setDepth(4);
    picture->gameObject()->SetActive(false);
    return picture;
}

std::unique_ptr<SceneObject> LeaderboardRow() {
    std::unique_ptr<SceneObject> row(RowCard("UILeadBoardItem", 600, 116));
    auto* item = row->AddComponent<UILeadBoardItem>();
    SceneObject* rank = PT::AddChild(row.get(), "Rank", -248.f, 0.f);
    item->medalSprite = PT::AddSprite(rank, "star_others", 84, 84, 3, kWhite);
    // The empty text matters: UILeadBoardItem::Init takes it to mean that no rank has been shown
    // yet and sets the first one without a fade.
    item->rankLabel =
        Text(rank, "RankLabel", "", 30, 70, 44, 4, PT::kInk, 0.f, 2.f, engine::HorizontalAlign::Center);
    item->rankLabel->setFont(engine::UIFont::Of(engine::UIFont::Role::Title));
    item->pictureTexture = PictureFrame(row.get(), -148.f);
    item->nameLabel = Text(row.get(), "Name", "", 30, 260, 42, 3, PT::kInk, 54.f, 20.f);
    item->scoreLabel = Text(row.get(), "Score", "0", 28, 260, 40, 3, kSoftInk, 54.f, -22.f);
    item->scoreLabel->setFont(engine::UIFont::Of(engine::UIFont::Role::Title));

    SceneObject* heart = PT::AddChild(row.get(), "HeartButton", 236.f, 0.f);
    heart->setTag("Button");
    // Init hides this object on the player's own row, so all the parts of the heart belong on it
    // or below it.
    item->heartButton = heart;
    item->heartFrame = PT::AddSprite(heart, "circle", 92, 92, 3, kWhite);
    item->heartIcon = PT::AddSprite(PT::AddChild(heart, "Icon", 0.f, 2.f), "icon_heart", 58, 58, 4, kWhite);
    heart->AddComponent<engine::UIBoxCollider>();
    heart->AddComponent<engine::UIButton>();
    // The heart's own collider takes the touch, so a drag of the list that begins on the heart
    // needs this component too.
    heart->AddComponent<engine::UIDragScrollView>();
    PT::WireClick(heart, engine::Callback<>(item, &UILeadBoardItem::OnClickHeartGiveaway));
    return row;
}

// The own row's card takes the warmer tint once the row knows it is the player's.
class OwnRowTint : public UISetter {
  public:
    // Both colours are written, not just the warm one, so a row that is given another entry and
    // initialised again loses a tint that no longer fits. Without an entry the card keeps its
    // colour.
    void Init() override {
        auto* container = GetComponent<ObjectContainer>();
        const FriendEntity* entry = container ? container->Get<FriendEntity>() : nullptr;
        if (auto* card = GetComponent<engine::UISprite>(); card && entry)
            card->setColor(entry->self ? kOwnCard : kCard);
    }
};

std::unique_ptr<SceneObject> LeaderboardRowWithTint() {
    std::unique_ptr<SceneObject> row = LeaderboardRow();
    row->AddComponent<OwnRowTint>();
    return row;
}

std::unique_ptr<SceneObject> InviteRow() {
    std::unique_ptr<SceneObject> row(RowCard("UIInviteItem", 600, 116));
    auto* item = row->AddComponent<UIInviteItem>();
    item->pictureTexture = PictureFrame(row.get(), -230.f);
    item->nameLabel = Text(row.get(), "Name", "", 30, 260, 42, 3, PT::kInk, -40.f, 0.f);
    RowButton(row.get(), "InviteButton", 196.f, 0.f, "Invite", "txt_invite",
              engine::Callback<>(item, &UIInviteItem::OnClickInvite));
    return row;
}

SceneObject* WideButton(SceneObject* parent, const std::string& name, float x, float y,
                        const std::string& text, const std::string& key, PT::ButtonStyle style,
                        const std::string& icon) {
    SceneObject* button = PT::AddButton(parent, name, x, y, text, style);
    // AddButton must give the button a UISprite and a child named "Label" with a UILabel, since
    // both are used directly here.
    button->GetComponent<engine::UISprite>()->SetDimensions(300, 96);
    auto* caption = button->Find("Label")->GetComponent<engine::UILabel>();
    caption->SetDimensions(210, 60);
    caption->setFontSize(28);
    // The caption is moved right to make room for the icon: 210 wide around 30 it spans -75 to
    // 135, while the icon, 56 wide around -110, ends at -82. Both stay inside the button's -150 to
    // 150.
    caption->gameObject()->transform().setLocalPosition({30.f, 4.f, 0.f});
    PT::Localize(caption, key);
    PT::AddSprite(PT::AddChild(button, "Icon", -110.f, 4.f), icon, 56, 56, 5, kWhite);
    return button;
}

std::unique_ptr<SceneObject> LeaderboardScreen() {
    auto root = SceneObject::Create(SocialScreens::ScreenName);
    Board(root.get(), "txt_friends", "Friends");
    auto* board = root->AddComponent<LeadBoardController>();
    // Loaded by path, so the row's builder has to be registered before this screen is built.
    board->rowTemplate = engine::Resources::Load<engine::Prefab>(SocialScreens::LeaderboardRowPath);

    // The countdown to the weekly reset, under the title ribbon.
    SceneObject* countdown = PT::AddChild(root.get(), "Countdown", 0.f, 372.f);
    PT::AddSprite(countdown, "round", 520, 56, 1, Color::FromBytes(255, 246, 230));
    PT::AddSprite(PT::AddChild(countdown, "Clock", -230.f, 0.f), "icon_clock", 44, 44, 3, kWhite);
    board->countdownLabel =
        Text(countdown, "Label", "", 26, 440, 40, 3, PT::kInk, 20.f, 0.f, engine::HorizontalAlign::Center);
    auto* countdownLanguage =
        countdown->Find("Label")->AddComponent<UILeaderboardRemindTimeLabelLocalization>();
    // The component gets the label to write to and the board as well, because this text changes
    // with the board and cannot be a fixed key as the other captions are.
    countdownLanguage->label = board->countdownLabel;
    countdownLanguage->leaderboard = board;

    // The list, and the lift panel above it where the player's row rises after a game.
    SceneObject* content = PT::AddChild(root.get(), "Content");
    board->contentRoot = content;
    engine::UIGrid* grid = nullptr;
    board->scrollView = List(content, kListTop, kListHeight, kCellHeight, &grid);
    // Rows sort by object name, and UILeadBoardItem::Init names each one with its rank padded to
    // six digits. Rank 2 becomes "000002" and comes before "000010"; unpadded, "10" would come
    // before "2".
    grid->sorting = engine::UIGrid::Sorting::Alphabetic;
    board->grid = grid;
    auto* lift = PT::AddChild(content, "LiftPanel")->AddComponent<engine::UIPanel>();
    lift->depth = kScreenDepth + 3;
    board->liftPanel = lift;

    // Hearts for everyone, and the invitation panel beside it.
    SceneObject* buttons = PT::AddChild(content, "Buttons", 0.f, -490.f);
    // Two buttons 300 wide, centred at -160 and 160, leave a gap of 20 in the middle.
    SceneObject* all = WideButton(buttons, "GiveAllButton", -160.f, 0.f, "Hearts to all",
                                  "txt_give_all_hearts", PT::ButtonStyle::Primary, "icon_heart");
    PT::WireClick(all, engine::Callback<>(board, &LeadBoardController::OnClickHeartGiveawayAll));
    // The invitation panel follows the social session on its own, beside the board's button.
    SceneObject* invitePanel = PT::AddChild(root.get(), "InvitePanel", 160.f, -490.f);
    // The controller sits on the panel, with its content and its prompt as separate children, so
    // either can be switched off without switching off the object that carries the controller.
    auto* invite = invitePanel->AddComponent<InviteController>();
    SceneObject* inviteContent = PT::AddChild(invitePanel, "InviteContent");
    invite->contentRoot = inviteContent;
    SceneObject* inviteButton = WideButton(inviteContent, "InviteButton", 0.f, 0.f, "Invite friends",
                                           "txt_invite_friends", PT::ButtonStyle::Secondary, "icon_star");
    PT::WireClick(inviteButton, engine::Callback<>(invite, &InviteController::NativeInviteFriendsFB));
    invite->loginPrompt = PT::AddChild(invitePanel, "InviteLoginPrompt");
    invite->rowTemplate = engine::Resources::Load<engine::Prefab>(SocialScreens::InviteRowPath);

    // Without social data: a mascot and what to do.
    SceneObject* prompt = PT::AddChild(root.get(), "LoginPrompt", 0.f, 60.f);
    board->loginPrompt = prompt;
    PT::AddSprite(PT::AddChild(prompt, "Mascot", 0.f, 110.f), "mascot_3", 200, 220, 3, kWhite);
    PT::Localize(Text(prompt, "Text", "Log in to play with your friends.", 32, 540, 110, 3, PT::kInk, 0.f,
                      -60.f, engine::HorizontalAlign::Center),
                 "txt_friends_login_prompt");
    FacebookBannerClick::AddButton(prompt, 0.f, -200.f);
    return root;
}

}  // namespace

void SocialScreens::RegisterAll() {
    // The tinted variant is the one registered; the plain row builder serves only as its first
    // step.
    engine::Resources::RegisterPrefab(LeaderboardRowPath, LeaderboardRowWithTint);
    engine::Resources::RegisterPrefab(InviteRowPath, InviteRow);
    engine::Resources::RegisterPrefab(LeaderboardScreenPath, LeaderboardScreen);
}

void SocialScreens::Place(SceneObject* root, ScreenDirector* director, SceneObject* menu) {
    // Comes first because PlaceScreen is given only the screen's path.
    RegisterAll();
    CollectionMenu::PlaceScreen(root, director, menu, MainPanelController::Leaderboard,
                                LeaderboardScreenPath);
}

}  // namespace hexfeast
