#pragma once
// Layer names and masks. Layer 0 is "Default", 5 is "UI"; others are named at start-up.
#include <cstdint>
#include <string>

namespace engine {

class Layers {
  public:
    static constexpr int kCount = 32;
    // -1 when no layer has that name.
    static int NameToLayer(const std::string& name);
    static std::string LayerToName(int layer);
    static void SetLayerName(int layer, const std::string& name);
    static uint32_t GetMask(std::initializer_list<const char*> names);
    static constexpr uint32_t Everything = 0xFFFFFFFFu;
};

}  // namespace engine
