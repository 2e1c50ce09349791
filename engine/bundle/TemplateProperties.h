#pragma once
// The settings of one component in a data template, as its factory reads them. Getters take a
// default for an absent key; a key of the wrong type keeps the default and records an error,
// which makes the template fail to load with that reason. An asset setting names another asset
// of the same pack: {"asset": "<name>"}.
#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>

#include "engine/core/Resources.h"
#include "engine/geometry/Color.h"
#include "engine/geometry/Vector.h"

namespace engine {

class TemplateProperties {
  public:
    using AssetTable = std::map<std::string, AssetPtr>;
    TemplateProperties(const nlohmann::json& settings, const AssetTable& assets)
        : settings_(settings), assets_(assets) {}

    bool Has(const char* key) const { return settings_.contains(key); }
    std::string Text(const char* key, std::string fallback = {});
    float Number(const char* key, float fallback = 0.f);
    int Integer(const char* key, int fallback = 0);
    bool Flag(const char* key, bool fallback = false);
    // "RRGGBB" or "RRGGBBAA".
    Color Colour(const char* key, Color fallback = Color::White());
    // Null, and an error, when the setting is present but names no asset of the pack or one of
    // another kind; null without error when the key is absent.
    AssetPtr AssetSetting(const char* key, const char* kind);
    template <typename T>
    std::shared_ptr<T> Asset(const char* key) {
        return std::static_pointer_cast<T>(AssetSetting(key, T::Kind));
    }

    // Factories report their own problems here.
    void Fail(std::string why);
    const std::string& error() const { return error_; }

  private:
    const nlohmann::json* Find(const char* key) const;
    const nlohmann::json& settings_;
    const AssetTable& assets_;
    std::string error_;
};

}  // namespace engine
