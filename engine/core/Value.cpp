/*
 * Names the type held by a Value and implements Table's keyed storage. Entries sit in a vector in
 * insertion order, and index_ maps each key to its position there, so both must change together.
 */
#include "engine/core/Value.h"

namespace engine {

const char* Value::TypeName() const {
    // The case numbers follow the order of alternatives in Value::Storage; reordering that list
    // means changing them too.
    switch (v_.index()) {
        case 0:
            return "null";
        case 1:
            return "bool";
        case 2:
            return "int32";
        case 3:
            return "int64";
        case 4:
            return "double";
        case 5:
            return "string";
        case 6:
            return "table";
        case 7:
            return "list";
        case 8:
            return "object";
        default:
            return "shared object";
    }
}

void Table::Set(const std::string& key, Value value) {
    auto it = index_.find(key);
    if (it != index_.end()) {
        // Replacing a value keeps the key's original place in the order.
        entries_[it->second].second = std::move(value);
        return;
    }
    index_[key] = entries_.size();
    entries_.emplace_back(key, std::move(value));
}

bool Table::Remove(const std::string& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(it->second));
    // Erasing shifts later entries down by one, so their stored positions are rebuilt.
    index_.clear();
    for (size_t i = 0; i < entries_.size(); ++i) index_[entries_[i].first] = i;
    return true;
}

// The pointer refers into the entry vector, so adding or removing a key can invalidate it.
const Value* Table::Find(const std::string& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
}

}  // namespace engine
