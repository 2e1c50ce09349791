#include "content/ContentPopups.h"

#include "content/RetryDLCPopup.h"
#include "content/RetryLangPopup.h"
#include "engine/ui/UILocalize.h"
#include "frame/NotificationCenter.h"
#include "frame/ui/PopupManager.h"
#include "frame/ui/PopupTemplates.h"

namespace hexfeast {

namespace {

template <typename T>
void RegisterRetry(const char* key, const char* english) {
    engine::Resources::RegisterPrefab(
        std::string(PopupManager::PopupTemplatePath) + T::ClassName, [key, english] {
            std::unique_ptr<engine::SceneObject> root = PopupTemplates::YesNo<T>();
            engine::SceneObject* content = root->Find("Board/Content");
            content->GetComponent<engine::UILabel>()->setText(english);
            auto* localize = content->AddComponent<engine::UILocalize>();
            localize->key = key;
            localize->keyNotFoundText = english;
            root->Find("Board/YesButton/Label")->GetComponent<engine::UILabel>()->setText("Retry");
            root->Find("Board/NoButton/Label")->GetComponent<engine::UILabel>()->setText("Later");
            return root;
        });
}

}  // namespace

void ContentPopups::RegisterAll() {
    RegisterRetry<RetryDLCPopup>(RetryDLCTextKey, "The game's content could not\nbe downloaded. Try again?");
    RegisterRetry<RetryLangPopup>(RetryLangTextKey, "The language pack could not\nbe downloaded. Try again?");
}

}  // namespace hexfeast
