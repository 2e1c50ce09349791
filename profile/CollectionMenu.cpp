#include "profile/CollectionMenu.h"

#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIButton.h"
#include "frame/MainPanelController.h"
#include "frame/ui/ScreenDirector.h"
#include "profile/CollectionScreens.h"

namespace hexfeast {

void CollectionMenu::Place(engine::SceneObject* root, ScreenDirector* director, engine::SceneObject* menu) {
    const std::pair<const char*, const char*> screens[] = {
        {MainPanelController::Storage, CollectionScreens::StorageScreenPath},
        {MainPanelController::Album, CollectionScreens::AlbumScreenPath},
        {MainPanelController::Achievements, CollectionScreens::AchievementScreenPath},
        {MainPanelController::Inbox, CollectionScreens::InboxScreenPath},
    };
    for (const auto& [button, path] : screens) {
        auto prefab = engine::Resources::Load<engine::Prefab>(path);
        if (!prefab) continue;
        // Built hidden: a screen builds its rows from the session's cache when it is first shown.
        std::unique_ptr<engine::SceneObject> built = prefab->Build();
        built->SetActive(false);
        engine::SceneObject* screen = root->AddChild(std::move(built));
        if (engine::SceneObject* back = screen->Find("BackButton"))
            if (auto* ui = back->GetComponent<engine::UIButton>())
                engine::UIEventDelegate::Add(
                    ui->onClick, engine::UIEventDelegate(director, &ScreenDirector::OnClickBackButton));
        MainPanelController::SetMenuAction(button, [director = engine::Ref<ScreenDirector>(director),
                                                    menu = engine::Ref<engine::SceneObject>(menu),
                                                    screen = engine::Ref<engine::SceneObject>(screen)] {
            if (director && menu && screen) director->Redirect(menu.get(), screen.get());
        });
    }
}

}  // namespace hexfeast
