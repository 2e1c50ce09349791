/*
 * Builds the four collection screens from their prefabs, hides them under the root and connects
 * them to the menu. Opening and going back both run through the shared ScreenDirector. The storage
 * screen also gets a small component that leads on to the eating screen.
 */
#include "profile/CollectionMenu.h"

#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIButton.h"
#include "frame/MainPanelController.h"
#include "frame/ui/ScreenDirector.h"
#include "profile/CollectionScreens.h"

namespace hexfeast {

namespace {

// The storage screen's own click (sent once eating has started on the server) hands over to the
// eating screen of the prize draw, which sits beside it under the same root.
class StorageToEating : public engine::Component {
  public:
    engine::Ref<ScreenDirector> director;
    // Declares the handler under the name "OnClick", so that a message of that name sent to the
    // storage screen's object reaches it.
    StorageToEating() { DeclareMessage("OnClick", &StorageToEating::OnClick); }
    void OnClick() {
        engine::SceneObject* storage = gameObject();
        engine::SceneObject* root = storage->parent();
        // Looked up at each click rather than stored, so the eating screen may be added to the
        // root after the storage screen. Without a root, director or eating screen the click does
        // nothing.
        engine::SceneObject* eating = root ? root->Find(EatingScreenName) : nullptr;
        if (director && eating) director->Redirect(storage, eating);
    }
    static constexpr const char* EatingScreenName = "EatDessertScreen";
};

}  // namespace

void CollectionMenu::Place(engine::SceneObject* root, ScreenDirector* director, engine::SceneObject* menu) {
    const std::pair<const char*, const char*> screens[] = {
        {MainPanelController::Storage, CollectionScreens::StorageScreenPath},
        {MainPanelController::Album, CollectionScreens::AlbumScreenPath},
        {MainPanelController::Achievements, CollectionScreens::AchievementScreenPath},
        {MainPanelController::Inbox, CollectionScreens::InboxScreenPath},
    };
    for (const auto& [button, path] : screens) {
        engine::SceneObject* screen = PlaceScreen(root, director, menu, button, path);
        // The std::string makes this a comparison of the text; two const char pointers would be
        // compared by address. The director is set here because the component's click does nothing
        // without it.
        if (screen && button == std::string(MainPanelController::Storage))
            screen->AddComponent<StorageToEating>()->director = director;
    }
}

engine::SceneObject* CollectionMenu::PlaceScreen(engine::SceneObject* root, ScreenDirector* director,
                                                 engine::SceneObject* menu, const std::string& button,
                                                 const std::string& path) {
    auto prefab = engine::Resources::Load<engine::Prefab>(path);
    // A missing template leaves that menu button's action unset, and Place goes on with the next
    // screen.
    if (!prefab) return nullptr;
    // Built hidden: a screen builds its rows from the session's cache when it is first shown.
    std::unique_ptr<engine::SceneObject> built = prefab->Build();
    // Hidden before it joins the root, so it is never an active child there.
    built->SetActive(false);
    engine::SceneObject* screen = root->AddChild(std::move(built));
    WireScreen(screen, director, menu, button);
    return screen;
}

void CollectionMenu::WireScreen(engine::SceneObject* screen, ScreenDirector* director,
                                engine::SceneObject* menu, const std::string& button) {
    // A screen without a "BackButton", or with one that has no UIButton, is still wired to open
    // from the menu.
    if (engine::SceneObject* back = screen->Find("BackButton"))
        if (auto* ui = back->GetComponent<engine::UIButton>())
            engine::UIEventDelegate::Add(
                ui->onClick, engine::UIEventDelegate(director, &ScreenDirector::OnClickBackButton));
    // The action outlives this call, so it holds references and tests all three again when the
    // button is pressed.
    MainPanelController::SetMenuAction(button, [director = engine::Ref<ScreenDirector>(director),
                                                menu = engine::Ref<engine::SceneObject>(menu),
                                                screen = engine::Ref<engine::SceneObject>(screen)] {
        if (director && menu && screen) director->Redirect(menu.get(), screen.get());
    });
}

}  // namespace hexfeast
