#pragma once
// A template written as data (a JSON object tree), carried by content packs:
//   {"name": "dessert_1", "active": true, "tag": "", "layer": 0,
//    "position": [0, 0, 0], "rotation": 0, "scale": [1, 1, 1],
//    "components": [{"type": "SkeletonAnimation", "skeleton": {"asset": "dessert_1"}, "loop": false}],
//    "children": [{"name": "mascot_1"}]}
// Only "name" is required. Each component is made by the factory registered for its "type"
// (ComponentRegistry); {"asset": "<name>"} settings name other assets of the same pack.
#include <nlohmann/json.hpp>

#include <set>
#include <string>

#include "engine/bundle/TemplateProperties.h"
#include "engine/core/Resources.h"

namespace engine {

class DataTemplate {
  public:
    static constexpr size_t MaxObjects = 4096;

    // Checks the shape of the tree (names, transforms, component types as texts, object count)
    // without building it, and collects the asset names it refers to. False with the reason.
    static bool Check(const nlohmann::json& root, std::set<std::string>& assetNames, std::string* error);

    // A template that builds the tree afresh at each instantiation. Refused (null, with the
    // reason) when the tree is malformed, names an unknown component type, or a component's
    // settings do not read: it is built once here to find out.
    static PrefabPtr Make(nlohmann::json root, TemplateProperties::AssetTable assets, std::string* error);
};

}  // namespace engine
