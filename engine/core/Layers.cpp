/*
 * Keeps one table of 32 layer names and turns names into indexes and bit masks.
 */
#include "engine/core/Layers.h"

#include <array>

namespace engine {
namespace {
// Built on first use, so static initializers elsewhere can call it in any order.
std::array<std::string, Layers::kCount>& Names() {
    static std::array<std::string, Layers::kCount> names = [] {
        std::array<std::string, Layers::kCount> n{};
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
}  // namespace

int Layers::NameToLayer(const std::string& name) {
    // Unnamed layers hold an empty string, so an empty name would otherwise match one of them.
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i)
        if (Names()[i] == name) return i;
    return -1;
}

std::string Layers::LayerToName(int layer) {
    return layer >= 0 && layer < kCount ? Names()[layer] : std::string();
}

void Layers::SetLayerName(int layer, const std::string& name) {
    if (layer >= 0 && layer < kCount) Names()[layer] = name;
}

uint32_t Layers::GetMask(std::initializer_list<const char*> names) {
    uint32_t mask = 0;
    for (const char* n : names) {
        const int l = NameToLayer(n);
        // Unknown names add no bit. "Default" and "UI" give 1 | 32 = 33.
        if (l >= 0) mask |= 1u << l;
    }
    return mask;
}

}  // namespace engine
