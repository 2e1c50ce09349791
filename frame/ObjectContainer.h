#pragma once
// A per-object store of one value per type. List rows keep their record here, and the row's
// display components (UISetter) fill the row from it.
#include <any>
#include <map>
#include <typeindex>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace hexfeast {

// The base of a row's display components: Init() fills the widgets from the row's container.
class UISetter : public engine::Component {
  public:
    virtual void Init() = 0;
};

class ObjectContainer : public engine::Copyable<ObjectContainer> {
  public:
    template <typename T>
    void Set(T value, bool updateUI) {
        values.erase(std::type_index(typeid(T)));
        values.emplace(std::type_index(typeid(T)), std::move(value));
        if (updateUI) UpdateUI();
    }
    // The value stored under T, or null when T has none. The pointer stays valid until the next
    // Set or Remove of T.
    template <typename T>
    T* Get() {
        auto it = values.find(std::type_index(typeid(T)));
        return it == values.end() ? nullptr : std::any_cast<T>(&it->second);
    }
    template <typename T>
    bool Remove() {
        return values.erase(std::type_index(typeid(T))) > 0;
    }
    // Init() on every UISetter of this object (not of its children), in component order.
    void UpdateUI();

    void OnDestroy() override { values.clear(); }

  private:
    std::map<std::type_index, std::any> values;
};

}  // namespace hexfeast
