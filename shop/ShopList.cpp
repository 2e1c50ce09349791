/*
 * Reads and compares the numbers that end product ids, tests sale windows, and does the clearing
 * and finishing around the rows that FillGrid makes.
 */
#include "shop/ShopList.h"

#include <charconv>
#include <limits>

#include "frame/Utilities.h"
#include "frame/ui/ButtonEffectSetter.h"

namespace hexfeast::ShopList {

int32_t IdNumber(const std::string& productId) {
    const std::size_t cut = productId.rfind('_');
    const std::string part = cut == std::string::npos ? productId : productId.substr(cut + 1);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // The number must fill the whole part: "gem_12" gives 12, while "gem_12a", "gem_" and a number
    // too big for 32 bits are all listed last.
    if (part.empty() || error != std::errc() || end != part.data() + part.size())
        return std::numeric_limits<int32_t>::max();
    return value;
}

int32_t CompareID(const std::string& a, const std::string& b) {
    const int32_t x = IdNumber(a);
    const int32_t y = IdNumber(b);
    // Compared rather than subtracted, because the difference of two 32-bit numbers can overflow.
    return x < y ? -1 : (x > y ? 1 : 0);
}

bool InSaleWindow(const std::optional<std::string>& startDate, const std::optional<std::string>& endDate,
                  DateTime now) {
    if (!startDate || !endDate) return true;
    const std::optional<DateTime> start = ServerDate::Parse(*startDate);
    const std::optional<DateTime> end = ServerDate::Parse(*endDate);
    return start && end && *start <= now && now < *end;
}

void ClearRows(engine::UIGrid* grid) {
    Utilities::destroyAllChildByGameObject(grid->gameObject());
}

void FinishRows(engine::UIGrid* grid) {
    // Without a setter the rows go without press effects, but the grid is still laid out.
    if (ButtonEffectSetter* setter = ButtonEffectSetter::Instance())
        setter->AddButtonEffectByTag(grid->gameObject());
    grid->Reposition();
}

}  // namespace hexfeast::ShopList
