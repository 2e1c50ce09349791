/*
 * Reads the number at the end of a dessert id and sorts ids by it.
 */
#include "profile/DessertOrder.h"

#include <charconv>

namespace hexfeast::DessertOrder {

std::optional<int32_t> Number(const std::string& dessertId) {
    const auto underscore = dessertId.rfind('_');
    const char* first = dessertId.data() + (underscore == std::string::npos ? 0 : underscore + 1);
    const char* last = dessertId.data() + dessertId.size();
    int32_t value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    // from_chars stops at the first non-digit: "dessert_7b" yields 7, but end is not last, so
    // there is no number.
    if (first == last || error != std::errc{} || end != last) return std::nullopt;
    return value;
}

bool CompareDessertNumber(const std::string& a, const std::string& b) {
    const auto na = Number(a), nb = Number(b);
    if (na && nb) return *na < *nb;
    // Exactly one has a number here; a goes first if it is a.
    if (na || nb) return na.has_value();
    return a < b;
}

}  // namespace hexfeast::DessertOrder
