/*
 * Lists the unlocked mascots and shows the selected one's model, name picture and texts. Init
 * filters the reply and stores an entry in each cell through BuildPages; ShowSelected takes the
 * entry's id from the selected cell and derives the model name and text keys from it.
 */
#include "profile/UIDetailsMascot.h"

#include "content/UILabelLocalization.h"
#include "frame/Utilities.h"
#include "profile/CollectionReplies.h"
#include "profile/ProfileManager.h"

namespace hexfeast {

bool UIDetailsMascot::IsNewList(const retPlayerDictionaryResponse& reply) const {
    return reply.mascotList && (!rendered_ || &*rendered_->mascotList != &*reply.mascotList);
}

void UIDetailsMascot::Init(const retPlayerDictionaryResponse& reply) {
    std::vector<MascotGalleryEntity> mascots;
    // Filtering comes first, so cell indices count unlocked mascots only. Of five mascots with the
    // second and fourth locked, cells 0, 1 and 2 hold the first, third and fifth.
    for (const MascotGalleryEntity& m : *reply.mascotList)
        if (m.isUnlock) mascots.push_back(m);
    ProfileManager* profile = ProfileManager::instance();
    BuildPages(mascots.size(), [&](ObjectContainer& cell, size_t i) {
        cell.Set(mascots[i], true);
        const auto data = profile ? profile->getMascotData(mascots[i].mascotId.value_or("")) : std::nullopt;
        if (auto* loader = cell.GetComponent<UiAtlasLoadBundle>(); loader && data)
            loader->initAtlas(data->iconName());
        // All entries here are unlocked, so the first cell becomes the initial selection.
        return true;
    });
}

void UIDetailsMascot::ShowSelected() {
    ObjectContainer* cell = selectedCell.get();
    const MascotGalleryEntity* entry = cell ? cell->Get<MascotGalleryEntity>() : nullptr;
    if (!entry) return;
    const std::string id = entry->mascotId.value_or("");
    if (engine::SceneObject* models = mascotModels.get()) {
        // The model is looked up before the others are hidden, so an id without a model leaves the
        // current one showing.
        if (engine::SceneObject* model = models->Find(id)) {
            Utilities::disableAllChildByGameObject(models);
            model->SetActive(true);
        }
    }
    if (UiAtlasLoadBundle* loader = namePictureLoader.get()) {
        loader->InitLocalizationSetting(false, id, true);
        loader->initAtlas(loader->spriteName);
        if (engine::UISprite* sprite = namePicture.get()) sprite->MakePixelPerfect();
    }
    const std::pair<engine::UILabel*, std::string> texts[] = {{descriptionLabel.get(), id + "_desc"},
                                                              {detailLabel.get(), id + "_desc_detail"}};
    // Either label may be unset; the other is still filled.
    for (const auto& [label, key] : texts) {
        if (!label) continue;
        if (auto* localized = label->GetComponent<UILabelLocalization>()) localized->SetKey(key);
        CollectionReplies::ShowEntry(label, key);
    }
}

}  // namespace hexfeast
