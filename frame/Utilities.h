#pragma once
// Small helpers shared by every screen: number formats with thousands separators, a relative-time
// text, clicks sent to objects, child removal, searches that include inactive objects, and the
// scene-bound actions that buttons and tween events call.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Value.h"
#include "engine/services/DateTime.h"
#include "engine/tween/InterfaceTween.h"

namespace hexfeast {

class Utilities : public engine::Component {
  public:
    static std::string AddCommaToInt(int32_t value);
    static std::string AddCommaToLong(int64_t value);
    // The text with each "{i}" replaced by args[i]; other braces stay as they are.
    static std::string FormatText(const std::string& pattern, const std::vector<std::string>& args);
    static std::string PrintLastUpdateTimeMessage(const engine::DateTime& time);
    static void sendOnClickToTarget(engine::SceneObject* target);
    static void destroyAllChildByGameObject(engine::SceneObject* object);
    static void disableAllChildByGameObject(engine::SceneObject* object);
    static std::vector<engine::SceneObject*> GetGameObjectsByTagWithInactive(engine::Transform& root,
                                                                             const std::string& tag);
    template <typename T>
    static std::vector<T*> GetComponentsInChildrenWithInactive(engine::Transform& root);
    static void changeLayersRecursively(engine::Transform& root, const std::string& layerName);
    // A typed copy of a table: the value itself when it already is a TKey -> TValue table, a new
    // table when every key and value has the right type, and nothing on any mismatch.
    template <typename TKey, typename TValue>
    static std::shared_ptr<std::map<TKey, TValue>> ObjectToDictionary(const engine::Value& o);
    static float GetScreenWidth() { return screenWidth; }
    static float GetScreenHeight() { return screenHeight; }
    static void UnloadUnusedAssets();

    // Measures the screen in interface units from the interface root of the scene.
    void Start() override;

    // Scene-bound actions.
    // Button locks: the object's own buttons stop taking clicks, and come back after the delay.
    void disableUIButton200Millisecond(engine::SceneObject* object) { LockButtons(object, 0.2f); }
    void disableUIButton1Second(engine::SceneObject* object) { LockButtons(object, 1.f); }
    void disableUIButton2Seconds(engine::SceneObject* object) { LockButtons(object, 2.f); }
    // Locks for good; only an object with a colour tween component is locked.
    void disableUIButton(engine::SceneObject* object);
    static void UnlockUIButton(engine::SceneObject* object);
    void StartAction(engine::SceneObject* object);
    void CompleteAction(engine::SceneObject* object);
    void Disable(engine::SceneObject* object);
    void UnloadUnusedAssetsForUi();
    // Bound to an interface tween's finish: act on the tween's object by the play's direction.
    void DisalbeWhenPlayForward(engine::InterfaceTween* tween);
    void DisalbeWhenPlayRreverse(engine::InterfaceTween* tween);
    void DestroyWhenPlayReverse(engine::InterfaceTween* tween);
    void printTest();
    const std::vector<engine::Ref<engine::SceneObject>>& busy() const { return busyObjects; }

    static float screenWidth;
    static float screenHeight;

  private:
    // seconds < 0: no unlock.
    static void LockButtons(engine::SceneObject* object, float seconds);
    std::vector<engine::Ref<engine::SceneObject>> busyObjects;
};

namespace detail {
void CollectDescendants(engine::SceneObject* object, std::vector<engine::SceneObject*>& out);
}

template <typename T>
std::vector<T*> Utilities::GetComponentsInChildrenWithInactive(engine::Transform& root) {
    std::vector<engine::SceneObject*> all;
    detail::CollectDescendants(root.gameObject(), all);
    std::vector<T*> out;
    for (auto* o : all)
        if (T* t = o->GetComponent<T>()) out.push_back(t);
    return out;
}

template <typename TKey, typename TValue>
std::shared_ptr<std::map<TKey, TValue>> Utilities::ObjectToDictionary(const engine::Value& o) {
    using Typed = std::shared_ptr<std::map<TKey, TValue>>;
    if (auto same = o.TryAs<Typed>()) return *same;
    auto table = o.TryAs<engine::TablePtr>();
    if (!table || !*table) return nullptr;
    auto result = std::make_shared<std::map<TKey, TValue>>();
    for (const auto& [key, value] : (*table)->entries()) {
        std::optional<TValue> v;
        if constexpr (std::is_same_v<TValue, engine::Value>)
            v = value;
        else
            v = value.template TryAs<TValue>();
        if (!v) return nullptr;
        if constexpr (!std::is_same_v<TKey, std::string>) {
            return nullptr;  // table keys are texts
        } else {
            result->emplace(key, *v);
        }
    }
    return result;
}

}  // namespace hexfeast
