/*
 * Turns a JSON tree into a prefab in two passes. CheckNode verifies the shape, and BuildNode then
 * reads members without testing their types, so it must only see a tree that has passed. Make runs
 * both, discards the trial object, and hands the prefab a function that repeats BuildNode on the
 * stored tree and asset table. Check also gathers asset names, without building anything.
 */
#include "engine/bundle/DataTemplate.h"

#include <memory>

#include "engine/bundle/ComponentRegistry.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {

using Json = nlohmann::json;

bool IsVector(const Json& v) {
    if (!v.is_array() || v.size() < 2 || v.size() > 3) return false;
    for (const auto& e : v)
        if (!e.is_number()) return false;
    return true;
}

// Expects a value that IsVector accepted. [3, 4] as a position gets z 0 and gives (3, 4, 0); as a
// scale, [2, 2] gets z 1 and gives (2, 2, 1), leaving the depth unscaled.
Vec3 ToVector(const Json& v, float z) {
    return {v[0].get<float>(), v[1].get<float>(), v.size() > 2 ? v[2].get<float>() : z};
}

void CollectAssets(const Json& v, std::set<std::string>& names) {
    if (v.is_object()) {
        // A reference is an object whose only member is "asset" with a text value; {"asset": "a",
        // "loop": true} is not counted. The search covers the entire tree, not just component
        // settings, and the set drops repeats.
        if (v.size() == 1 && v.contains("asset") && v["asset"].is_string()) names.insert(v["asset"]);
        for (const auto& [key, e] : v.items()) CollectAssets(e, names);
    } else if (v.is_array()) {
        for (const auto& e : v) CollectAssets(e, names);
    }
}

bool CheckNode(const Json& node, size_t& count, std::string& why) {
    // The count is shared by the entire recursion, so the limit is on the tree and not on one
    // level; object 4,096 passes, and the next one fails before its children are visited.
    if (++count > DataTemplate::MaxObjects) {
        why = "more than " + std::to_string(DataTemplate::MaxObjects) + " objects";
        return false;
    }
    if (!node.is_object() || !node.contains("name") || !node["name"].is_string() ||
        node["name"].get<std::string>().empty()) {
        why = "an object without a name";
        return false;
    }
    const std::string name = node["name"];
    auto bad = [&](const char* what) {
        why = "object \"" + name + "\": " + what;
        return false;
    };
    if (node.contains("active") && !node["active"].is_boolean())
        return bad("\"active\" is not true or false");
    if (node.contains("tag") && !node["tag"].is_string()) return bad("\"tag\" is not a text");
    if (node.contains("layer") && !node["layer"].is_number_integer())
        return bad("\"layer\" is not an integer");
    if (node.contains("rotation") && !node["rotation"].is_number())
        return bad("\"rotation\" is not a number");
    for (const char* key : {"position", "scale"})
        if (node.contains(key) && !IsVector(node[key]))
            return bad("a position or scale is not 2 or 3 numbers");
    if (node.contains("components")) {
        if (!node["components"].is_array()) return bad("\"components\" is not a list");
        // Only the presence of a type text is checked; whether a factory exists for it comes out
        // in BuildNode.
        for (const auto& c : node["components"])
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                return bad("a component without a type");
    }
    if (node.contains("children")) {
        if (!node["children"].is_array()) return bad("\"children\" is not a list");
        for (const auto& child : node["children"])
            if (!CheckNode(child, count, why)) return false;
    }
    return true;
}

// Builds one object and its subtree; the first problem goes to why.
std::unique_ptr<SceneObject> BuildNode(const Json& node, const TemplateProperties::AssetTable& assets,
                                       std::string& why) {
    auto object = SceneObject::Create(node["name"].get<std::string>());
    if (node.contains("tag")) object->setTag(node["tag"].get<std::string>());
    if (node.contains("layer")) object->setLayer(node["layer"].get<int>());
    auto& t = object->transform();
    if (node.contains("position")) t.setLocalPosition(ToVector(node["position"], 0.f));
    if (node.contains("rotation")) t.setLocalRotationZ(node["rotation"].get<float>());
    if (node.contains("scale")) t.setLocalScale(ToVector(node["scale"], 1.f));
    for (const auto& c : node.value("components", Json::array())) {
        const std::string type = c["type"];
        const auto* factory = ComponentRegistry::Find(type);
        if (!factory) {
            why = "object \"" + object->name() + "\": unknown component type \"" + type + "\"";
            return nullptr;
        }
        TemplateProperties settings(c, assets);
        (*factory)(*object, settings);
        // A factory returns nothing, so problems with its settings are picked up from the reader
        // afterwards.
        if (!settings.error().empty()) {
            why = "object \"" + object->name() + "\", " + type + ": " + settings.error();
            return nullptr;
        }
    }
    for (const auto& child : node.value("children", Json::array())) {
        auto built = BuildNode(child, assets, why);
        // The reason already names the inner object; returning here also destroys the partly built
        // parent.
        if (!built) return nullptr;
        object->AddChild(std::move(built));
    }
    // Deactivated last, so that children attach to an object in its final state.
    if (node.contains("active")) object->SetActive(node["active"].get<bool>());
    return object;
}

}  // namespace

bool DataTemplate::Check(const nlohmann::json& root, std::set<std::string>& assetNames, std::string* error) {
    size_t count = 0;
    std::string why;
    if (!CheckNode(root, count, why)) {
        if (error) *error = "template: " + why;
        return false;
    }
    // Names are added to what the set already holds, and only after the shape has passed.
    CollectAssets(root, assetNames);
    return true;
}

PrefabPtr DataTemplate::Make(nlohmann::json root, TemplateProperties::AssetTable assets, std::string* error) {
    std::set<std::string> names;
    if (!Check(root, names, error)) return nullptr;
    std::string why;
    // The trial object is destroyed at once. It must be built before root and assets are moved
    // from below.
    if (!BuildNode(root, assets, why)) {
        if (error) *error = "template: " + why;
        return nullptr;
    }
    auto tree = std::make_shared<const Json>(std::move(root));
    auto table = std::make_shared<const TemplateProperties::AssetTable>(std::move(assets));
    // Shared ownership lets copies of this function use one immutable tree and table, which live
    // as long as any copy does.
    return std::make_shared<Prefab>([tree, table]() -> std::unique_ptr<SceneObject> {
        std::string unused;
        return BuildNode(*tree, *table, unused);
    });
}

}  // namespace engine
