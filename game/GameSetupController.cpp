/*
 * Builds the set-up screen in code and carries a round's start from the button to the game loader.
 * A start fills selectedMascots, puts up a loading popup and sends the request. The reply comes
 * back as a notification, which takes the popup down and then shows the error or passes the skill
 * and bonus lists on. Another notification, for a finished game, closes the screen and runs its
 * click actions. Awake has to run before a start, as it creates the list and registers both
 * handlers.
 */
#include "game/GameSetupController.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventDelegate.h"
#include "engine/ui/UIEventTrigger.h"
#include "engine/ui/UIFont.h"
#include "engine/ui/UIPanel.h"
#include "frame/NotificationCenter.h"
#include "frame/ObserveTable.h"
#include "frame/ui/ButtonEffectSetter.h"
#include "frame/ui/ConfirmPopup.h"
#include "frame/ui/LoadingPopup.h"
#include "frame/ui/MascotLoadingPopup.h"
#include "frame/ui/PopupManager.h"
#include "frame/ui/PopupTemplates.h"
#include "game/JewelGameLoader.h"
#include "game/JewelGameSetup.h"
#include "game/MascotLevelInfo.h"
#include "game/UIGameSetupItem.h"
#include "net/NetworkController.h"
#include "net/NetworkManager.h"
#include "net/actGameFinish.h"
#include "net/actGameStart.h"

namespace hexfeast {

namespace {

using engine::Color;
using engine::SceneObject;

// The mascots of the catalogue, in the order of their slots, with the unit of their skill.
struct SlotLook {
    // The id does several jobs: it names the slot object, the picture and the skeleton, and it is
    // the stem of the name's text key.
    const char* mascotId;
    // Put straight after the number, so a suffix that needs a space brings its own: "+0 s" but
    // "+0% score".
    const char* suffix;
};
// The order here is the order down the screen, and so also the order in which a start reads the
// slots.
constexpr SlotLook kSlots[] = {
    {"mascot_1", " s"}, {"mascot_2", "% score"}, {"mascot_3", "% coins"}, {"mascot_4", "% exp"}};

// A mascot skeleton whose three poses the slot plays: staying behind, picked, waiting.
std::shared_ptr<const engine::SkeletonData> SlotSkeleton(const std::string& mascotId) {
    // The skeleton is made in code rather than loaded. Its three animations share one image and
    // differ only in name and duration.
    auto data = std::make_shared<engine::SkeletonData>();
    data->name = mascotId;
    data->image = mascotId + ".svg";
    for (auto [name, duration] :
         {std::pair{"back", 0.3f}, std::pair{"animation", 0.45f}, std::pair{"idle", 1.2f}})
        data->animations.push_back({name, duration, data->image, {}});
    return data;
}

SceneObject* AddRoundButton(SceneObject* parent, const std::string& name, float x, const std::string& text,
                            engine::Callback<> click) {
    SceneObject* button =
        PopupTemplates::AddButton(parent, name, x, 0.f, text, PopupTemplates::ButtonStyle::Secondary);
    // The shared button style is resized to a square, and the label is resized with it to leave a
    // margin inside the 84 units.
    button->GetComponent<engine::UISprite>()->SetDimensions(84, 84);
    PopupTemplates::WireClick(button, std::move(click));
    engine::UILabel* label = button->Find("Label")->GetComponent<engine::UILabel>();
    label->SetDimensions(70, 64);
    label->setFontSize(44);
    return button;
}

// Builds one slot and hands its picture, skeleton and labels to the UIGameSetupItem. The slot's
// state lives in that item, which startGame later asks for its level and availability.
SceneObject* BuildSlot(SceneObject* container, const SlotLook& look, float y) {
    const Color ink = PopupTemplates::kInk;
    SceneObject* slot = PopupTemplates::AddChild(container, look.mascotId, 0.f, y);
    auto* item = slot->AddComponent<UIGameSetupItem>();
    item->mascotId = look.mascotId;
    item->effectSuffix = look.suffix;
    PopupTemplates::AddSprite(slot, "panel", 640, 200, 2, Color::White());

    SceneObject* stage = PopupTemplates::AddChild(slot, "Mascot", -225.f, 0.f);
    PopupTemplates::AddSprite(stage, "circle", 170, 170, 3, Color{1.f, 0.86f, 0.72f, 1.f});
    SceneObject* pictureObject = PopupTemplates::AddChild(stage, "Picture");
    item->picture = PopupTemplates::AddSprite(pictureObject, look.mascotId, 140, 154, 4, Color::White());
    auto* skeleton = stage->AddComponent<engine::SkeletonAnimation>();
    // The interface picture shows the pose; the skeleton's own placeholder stays hidden.
    skeleton->drawWithoutAnimation = false;
    skeleton->color = Color{1.f, 1.f, 1.f, 0.f};
    skeleton->SetSkeletonData(SlotSkeleton(look.mascotId));
    item->skeleton = skeleton;

    engine::UILabel* name = PopupTemplates::AddLabel(slot, "Name", look.mascotId, 30, 220, 46, 4, ink);
    name->setFont(engine::UIFont::Of(engine::UIFont::Role::Title));
    name->setOverflow(engine::UILabel::Overflow::ShrinkContent);
    name->alignment = engine::HorizontalAlign::Left;
    name->gameObject()->transform().setLocalPosition({-30.f, 52.f, 0.f});
    // The key is the id plus "_name", such as "mascot_1_name"; the id itself is the text set
    // before that.
    PopupTemplates::Localize(name, std::string(look.mascotId) + "_name");
    item->effectLabel = PopupTemplates::AddLabel(slot, "Effect", std::string("+0") + look.suffix, 30, 220, 44,
                                                 4, Color::FromBytes(200, 90, 20));
    item->effectLabel->alignment = engine::HorizontalAlign::Left;
    item->effectLabel->gameObject()->transform().setLocalPosition({-30.f, 2.f, 0.f});
    SceneObject* copies = PopupTemplates::AddChild(slot, "Copies", -10.f, -50.f);
    PopupTemplates::AddSprite(PopupTemplates::AddChild(copies, "Icon", 20.f, 0.f), look.mascotId, 40, 44, 4,
                              Color::White());
    item->copiesLabel = PopupTemplates::AddLabel(copies, "Label", "x 0", 28, 200, 44, 4, ink);
    item->copiesLabel->alignment = engine::HorizontalAlign::Left;
    item->copiesLabel->gameObject()->transform().setLocalPosition({145.f, 0.f, 0.f});

    SceneObject* picker = PopupTemplates::AddChild(slot, "Level", 195.f, 0.f);
    // Both buttons call the item of their own slot, so changing a level here leaves the other
    // slots alone.
    AddRoundButton(picker, "Minus", -75.f, "-", engine::Callback<>(item, &UIGameSetupItem::ReduceMascotLV));
    AddRoundButton(picker, "Plus", 75.f, "+", engine::Callback<>(item, &UIGameSetupItem::AddMascotLV));
    engine::UILabel* lv = PopupTemplates::AddLabel(picker, "LvCaption", "Lv", 22, 80, 30, 4, ink);
    lv->gameObject()->transform().setLocalPosition({0.f, 38.f, 0.f});
    item->levelLabel = PopupTemplates::AddLabel(picker, "Value", "0", 48, 80, 60, 4, ink);
    item->levelLabel->setFont(engine::UIFont::Of(engine::UIFont::Role::Title));
    item->levelLabel->gameObject()->transform().setLocalPosition({0.f, -8.f, 0.f});
    return slot;
}

}  // namespace

SceneObject* GameSetupController::Create(SceneObject* parent) {
    SceneObject* root = PopupTemplates::AddChild(parent, "GameSetupScreen");
    // Switched off before any component is added, so the children and the wiring are complete by
    // the time the screen is first opened.
    root->SetActive(false);
    root->AddComponent<engine::UIPanel>()->depth = 20;
    // The screen's own click actions, run after a finished game (bound by the scene).
    root->AddComponent<engine::UIEventTrigger>();
    auto* controller = root->AddComponent<GameSetupController>();
    PopupTemplates::AddSprite(root, "white", 4000, 4000, 0, Color{0.99f, 0.93f, 0.84f, 1.f});
    root->AddComponent<engine::UIBoxCollider>();

    SceneObject* title = PopupTemplates::AddChild(root, "Title", 0.f, 470.f);
    PopupTemplates::AddSprite(title, "popup_frame", 520, 110, 1, Color::White());
    engine::UILabel* titleLabel =
        PopupTemplates::AddLabel(title, "Label", "Pick your mascots", 40, 480, 70, 2, Color::White());
    titleLabel->setFont(engine::UIFont::Of(engine::UIFont::Role::Title));
    titleLabel->setEffect(engine::UILabel::Effect::Outline, Color::FromBytes(127, 55, 0), 3);
    PopupTemplates::Localize(titleLabel, "txt_game_setup_title");

    SceneObject* container = PopupTemplates::AddChild(root, "Slots", 0.f, 0.f);
    // The slots sit at 290, 74, -142 and -358. The step of 216 leaves 16 units between panels 200
    // high, so a change to the panel height needs a change here too.
    float y = 290.f;
    for (const SlotLook& look : kSlots) {
        BuildSlot(container, look, y);
        y -= 216.f;
    }
    // Slots() searches below this object, so a slot placed elsewhere would not count towards a
    // start.
    controller->slotContainer = container;

    SceneObject* start = PopupTemplates::AddButton(root, "StartButton", 0.f, -540.f, "Start");
    start->GetComponent<engine::UISprite>()->SetDimensions(360, 120);
    start->Find("Label")->GetComponent<engine::UILabel>()->setFontSize(48);
    PopupTemplates::Localize(start, "Label", "txt_start_game");
    PopupTemplates::WireClick(start, engine::Callback<>(controller, &GameSetupController::startGame));
    SceneObject* heart = PopupTemplates::AddChild(start, "Heart", 130.f, 8.f);
    PopupTemplates::AddSprite(heart, "icon_heart", 48, 44, 5, Color::White());
    // Back to the menu; the scene wires it to its screen director.
    SceneObject* back = PopupTemplates::AddChild(root, BackButtonName, -290.f, 560.f);
    back->setTag(ButtonEffectSetter::ButtonTag);
    PopupTemplates::AddSprite(back, "button_back", 96, 96, 4, Color::White());
    back->AddComponent<engine::UIBoxCollider>();
    back->AddComponent<engine::UIButton>();
    return root;
}

GameSetupController::GameSetupController() {
    // Makes the start reachable by its name as well, beside the direct callback that Create gives
    // the button.
    DeclareMessage("startGame", &GameSetupController::startGame);
}

void GameSetupController::Awake() {
    // Both start methods clear this list without a null test, so it must exist before either is
    // called.
    selectedMascots = std::make_shared<std::vector<MascotInventoryEntity>>();
    Observe(true);
}

void GameSetupController::OnDestroy() {
    Observe(false);
}

void GameSetupController::Observe(bool on) {
    using Handler = void (GameSetupController::*)(const Notification&);
    // The names come from the request classes, so sender and observer cannot drift apart. The
    // table is built on the first call and used again for removal.
    static const std::pair<std::string, Handler> kObservers[] = {
        {actGameStartRequest::getNotificationName(), &GameSetupController::OnGameStartReply},
        {actGameFinishRequest::getNotificationName(), &GameSetupController::OnGameFinishReply},
    };
    ObserveTable(this, kObservers, on);
}

void GameSetupController::OnEnable() {
    PopupManager* popups = PopupManager::Instance();
    // DestroyToppestPopup takes no type, so the test for a loading popup has to come first to
    // spare other popups.
    if (popups->GetToppestPopup<LoadingPopup>()) popups->DestroyToppestPopup();
}

// Without a container the result is empty, and a start then sends no mascots.
std::vector<UIGameSetupItem*> GameSetupController::Slots() const {
    std::vector<UIGameSetupItem*> slots;
    if (SceneObject* container = slotContainer.get())
        for (UIGameSetupItem* slot : container->GetComponentsInChildren<UIGameSetupItem>(false))
            slots.push_back(slot);
    return slots;
}

// The start is all or nothing: the first slot that is not available shows the message and returns
// before a request is sent. The list may then hold the entries of earlier slots, which the next
// start clears.
void GameSetupController::startGame() {
    selectedMascots->clear();
    for (UIGameSetupItem* slot : Slots()) {
        if (!slot->IsAvailable()) {
            ShowLocalizedConfirm(NotEnoughMascotsKey);
            return;
        }
        // Level 0 means the mascot is not taken along, so it gets no entry rather than one with no
        // copies.
        if (slot->GetMascotLV() == 0) continue;
        // The request carries copies, not levels, so the picked level is converted here.
        selectedMascots->push_back({slot->mascotId, MascotLevelInfo::LevelToQty(slot->GetMascotLV())});
    }
    SendGameStart(false);
}

// Leaves the slots unread, so levels picked on the screen neither block the tutorial nor travel
// with it.
void GameSetupController::startTutorialGame() {
    selectedMascots->clear();
    SendGameStart(true);
}

void GameSetupController::SendGameStart(bool tutorial) {
    // The popup goes up before the request, so even a reply handled at once would find it in
    // place.
    PopupManager::Instance()->Add<MascotLoadingPopup>();
    if (NetworkController* session = NetworkController::Instance())
        session->ActGameStart(*selectedMascots, tutorial);
}

void GameSetupController::ShowLocalizedConfirm(const std::string& key) {
    if (ConfirmPopup* popup = PopupManager::Instance()->Add<ConfirmPopup>()) popup->SetLocalize(key);
    // Runs after the popup has been added, so that its buttons are among those given the effect.
    if (ButtonEffectSetter* effects = ButtonEffectSetter::Instance()) effects->AddButtonEffectToAllPopup();
}

void GameSetupController::OnGameStartReply(const Notification& n) {
    PopupManager* popups = PopupManager::Instance();
    // The loading popup goes first, before the reply is examined, so that a failed or unreadable
    // reply does not leave it up. It also has to go before an error popup is added on top of it.
    if (popups->GetToppestPopup<LoadingPopup>()) popups->DestroyToppestPopup();
    auto reply = NetworkManager::ReplyAs<actGameStartResponse>(n);
    if (!reply) return;
    if (const auto& failure = reply->getException()) {
        // The error code is itself the text key: a server error 23003 becomes "23003" and shows
        // the same message as the local check in startGame.
        ShowLocalizedConfirm(std::to_string(failure->errorCode));
        return;
    }
    const auto& r = *reply;
    // A list absent from the reply becomes an empty one, so the set-up record gets two valid
    // pointers in either case.
    auto setup = std::make_shared<JewelGameSetup>(
        std::make_shared<std::vector<MascotSkillEntity>>(
            r.m_mascotEventList.value_or(std::vector<MascotSkillEntity>{})),
        std::make_shared<std::vector<BonusEntity>>(r.m_bonusEventList.value_or(std::vector<BonusEntity>{})));
    if (JewelGameLoader* loader = JewelGameLoader::Instance()) loader->doLoadGame(setup);
}

void GameSetupController::OnGameFinishReply(const Notification& n) {
    auto reply = NetworkManager::ReplyAs<actGameFinishResponse>(n);
    // A missing or failed reply leaves the screen as it is and runs no actions.
    if (!reply || reply->hasException()) return;
    // The screen is switched off before the actions run, so whatever they open is not undone here.
    gameObject()->SetActive(false);
    // The alpha stays at 0 after this, so activating the object alone does not bring the widget
    // back into view.
    if (auto* widget = GetComponent<engine::UIWidget>()) widget->setAlpha(0.f);
    if (auto* trigger = GetComponent<engine::UIEventTrigger>())
        engine::UIEventDelegate::Execute(trigger->onClick);
}

}  // namespace hexfeast
