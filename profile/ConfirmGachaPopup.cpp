/*
 * Fills the draw confirmation: the amount becomes the content text, and price and currency stay in
 * fields for later comparison.
 */
#include "profile/ConfirmGachaPopup.h"

#include "frame/Utilities.h"
#include "frame/ui/PopupTemplates.h"

namespace hexfeast {

void ConfirmGachaPopup::SetContent(CurrencyType currencyType, int32_t amount) {
    if (m_content) PopupTemplates::KeepText(m_content.get());
    ClassicPopup::SetContent(Utilities::AddCommaToInt(amount));
    price = amount;
    currency = currencyType;
    engine::UISprite* icon = currencyIcon.get();
    // A popup without an icon still has its price and currency, since both are stored before this
    // return.
    if (!icon) return;
    const struct {
        CurrencyType currency;
        const char* sprite;
        int width, height;
    } icons[] = {{CurrencyType::Gem, "icon_gem01", 82, 82},
                 {CurrencyType::Coin, "icon_coin_glow01", 98, 98},
                 {CurrencyType::Heart, "icon_heart", 90, 82}};
    for (const auto& i : icons) {
        // A currency without an entry, such as EventTicket, leaves the icon's sprite and size
        // unchanged.
        if (i.currency != currencyType) continue;
        icon->spriteName = i.sprite;
        icon->SetDimensions(i.width, i.height);
    }
}

}  // namespace hexfeast
