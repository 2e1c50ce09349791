#pragma once
// The enabled members of one kind (panels, widgets, colliders), so drawing and touches need no walk
// over the scene. A member holds a UISlot; copying a member never copies its place in a list.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct UISlot {
    static constexpr size_t kNone = static_cast<size_t>(-1);
    size_t index = kNone;
    // Enable order: the tie-break between equal depths.
    uint64_t serial = 0;

    UISlot() = default;
    UISlot(const UISlot&) {}
    UISlot& operator=(const UISlot&) { return *this; }

    static uint64_t NextSerial() {
        static uint64_t next = 0;
        return ++next;
    }
};

// T has a member `UISlot uiSlot_` reachable by this class.
template <typename T>
class UIList {
  public:
    void Add(T* item) {
        UISlot& s = item->uiSlot_;
        s.serial = UISlot::NextSerial();
        if (s.index != UISlot::kNone) return;
        s.index = items_.size();
        items_.push_back(item);
    }
    void Remove(T* item) {
        UISlot& s = item->uiSlot_;
        if (s.index == UISlot::kNone || s.index >= items_.size() || items_[s.index] != item) return;
        T* last = items_.back();
        items_[s.index] = last;
        last->uiSlot_.index = s.index;
        items_.pop_back();
        s.index = UISlot::kNone;
    }
    void Clear() {
        for (T* item : items_) item->uiSlot_.index = UISlot::kNone;
        items_.clear();
    }
    const std::vector<T*>& items() const { return items_; }

  private:
    std::vector<T*> items_;
};

// A member that a copy of its component starts without (bindings, found references).
template <typename T>
struct Uncopied {
    T value{};
    Uncopied() = default;
    Uncopied(const Uncopied&) {}
    Uncopied& operator=(const Uncopied&) { return *this; }
};

}  // namespace engine
