#pragma once
// Desserts in album-number order: the number is the part of the id after its last "_"
// ("dessert_7" is 7).
#include <cstdint>
#include <optional>
#include <string>

namespace hexfeast::DessertOrder {

// None when the part after the last "_" is not a 32-bit decimal number.
std::optional<int32_t> Number(const std::string& dessertId);
// Smaller numbers first; ids without a number go after all numbered ones, in text order, so the
// order stays total and a stray id cannot upset the sort.
bool CompareDessertNumber(const std::string& a, const std::string& b);

}  // namespace hexfeast::DessertOrder
