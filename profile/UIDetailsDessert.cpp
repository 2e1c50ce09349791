/*
 * Builds the album's dessert pages from the dictionary reply and fills the detail panel for the
 * chosen cell. Init sorts the entries and hands BuildPages a function that stores each entry in
 * its cell and loads its picture; ShowSelected later reads the entry back from the selected cell.
 */
#include "profile/UIDetailsDessert.h"

#include <algorithm>

#include "content/DLCManager.h"
#include "content/UILabelLocalization.h"
#include "content/UiAtlasLoadBundle.h"
#include "engine/render/TextureAsset.h"
#include "profile/CollectionReplies.h"
#include "profile/DessertOrder.h"
#include "profile/ProfileManager.h"
#include "profile/UIStorageItem.h"

namespace hexfeast {

bool UIDetailsDessert::IsNewList(const retPlayerDictionaryResponse& reply) const {
    // Compares the addresses of the two lists, not their contents. rendered_ can be dereferenced
    // because UIDetailsTab::OnEnable sets it only after this check has accepted the reply, so its
    // list exists.
    return reply.dessertList && (!rendered_ || &*rendered_->dessertList != &*reply.dessertList);
}

void UIDetailsDessert::Init(const retPlayerDictionaryResponse& reply) {
    // A copy, so that sorting leaves the cached reply in its own order.
    std::vector<DessertGalleryEntity> desserts = *reply.dessertList;
    std::stable_sort(
        desserts.begin(), desserts.end(), [](const DessertGalleryEntity& a, const DessertGalleryEntity& b) {
            return DessertOrder::CompareDessertNumber(a.dessertId.value_or(""), b.dessertId.value_or(""));
        });
    BuildPages(desserts.size(), [&](ObjectContainer& cell, size_t i) {
        const DessertGalleryEntity& entry = desserts[i];
        cell.Set(entry, true);
        const std::string id = entry.dessertId.value_or("");
        if (auto* loader = cell.GetComponent<UiAtlasLoadBundle>())
            loader->initAtlas(entry.isUnlock ? id : UIStorageItem::LockedSpritePrefix + id);
        // Makes the first unlocked dessert the initial selection: with entries 0 and 1 locked and
        // 2 unlocked, cell 2 is selected. If all are locked, nothing is.
        return entry.isUnlock;
    });
}

void UIDetailsDessert::ShowSelected() {
    ObjectContainer* cell = selectedCell.get();
    const DessertGalleryEntity* entry = cell ? cell->Get<DessertGalleryEntity>() : nullptr;
    // A locked dessert keeps the panel as it was.
    if (!entry || !entry->isUnlock) return;
    ProfileManager* profile = ProfileManager::instance();
    const auto data = profile ? profile->getDessertData(entry->dessertId.value_or("")) : std::nullopt;
    if (!data) return;
    const std::string nameKey = data->id() + "_name";
    if (engine::UILabel* label = nameLabel.get()) {
        if (auto* localized = label->GetComponent<UILabelLocalization>()) localized->SetKey(nameKey);
        // Runs with or without the localisation component, so a plain label gets its text too.
        CollectionReplies::ShowEntry(label, nameKey);
    }
    if (engine::UILabel* label = numberLabel.get()) label->setText(DessertData::NumberText(data->number()));
    if (engine::UITexture* texture = pictureTexture.get()) {
        if (auto picture = DLCManager::LoadObjectFromBundle<engine::TextureAsset>(
                "ui_dessertImage_" + data->id(), data->id())) {
            texture->mainTexture = picture->file();
            texture->setAlpha(1.f);
        }
        texture->gameObject()->transform().setLocalPosition(data->galleryLocalPos());
        texture->MakePixelPerfect();
    }
}

}  // namespace hexfeast
