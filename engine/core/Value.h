#pragma once
// One small variant type for notification tables and reply data. Reads are checked: an integer
// stored as 32-bit can be read as 64-bit, a missing key reads as absent, and reading a present
// value as the wrong type throws BadValueType (a clear failure, never undefined behaviour).
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Table;
class Value;
using TablePtr = std::shared_ptr<Table>;
using ValueList = std::vector<Value>;

struct BadValueType : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Value {
  public:
    using Storage = std::variant<std::monostate, bool, int32_t, int64_t, double, std::string, TablePtr,
                                 std::shared_ptr<ValueList>, Ref<Object>, std::shared_ptr<std::any>>;

    Value() = default;
    Value(bool v) : v_(v) {}
    Value(int32_t v) : v_(v) {}
    Value(int64_t v) : v_(v) {}
    Value(float v) : v_(static_cast<double>(v)) {}
    Value(double v) : v_(v) {}
    Value(const char* v) : v_(std::string(v)) {}
    Value(std::string v) : v_(std::move(v)) {}
    Value(TablePtr v) : v_(std::move(v)) {}
    Value(ValueList v) : v_(std::make_shared<ValueList>(std::move(v))) {}
    Value(Object* v) : v_(Ref<Object>(v)) {}

    // Any other value (a reply record, say) is held by shared pointer and read back by its type.
    template <typename T>
    static Value Of(std::shared_ptr<T> object) {
        Value v;
        v.v_ = std::make_shared<std::any>(std::move(object));
        return v;
    }

    bool IsNull() const { return std::holds_alternative<std::monostate>(v_); }
    bool IsInteger() const {
        return std::holds_alternative<int32_t>(v_) || std::holds_alternative<int64_t>(v_);
    }
    template <typename T>
    bool Is() const {
        return TryAs<T>().has_value();
    }

    // The value as T when it holds a T (or an integer that widens to it), else nothing.
    template <typename T>
    std::optional<T> TryAs() const;

    template <typename T>
    T As() const {
        auto r = TryAs<T>();
        if (!r)
            throw BadValueType(std::string("value is not of the requested type (holds ") + TypeName() + ")");
        return *r;
    }

    const char* TypeName() const;
    const Storage& storage() const { return v_; }

  private:
    Storage v_;
};

// A string-keyed table that keeps its keys in insertion order.
class Table {
  public:
    Table() = default;
    Table(std::initializer_list<std::pair<const std::string, Value>> init) {
        for (const auto& [k, v] : init) Set(k, v);
    }
    static TablePtr Make() { return std::make_shared<Table>(); }
    static TablePtr Make(std::initializer_list<std::pair<const std::string, Value>> init) {
        return std::make_shared<Table>(init);
    }

    void Set(const std::string& key, Value value);
    bool Has(const std::string& key) const { return index_.count(key) != 0; }
    bool Remove(const std::string& key);
    const Value* Find(const std::string& key) const;
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const std::vector<std::pair<std::string, Value>>& entries() const { return entries_; }

    // Absent when the key is missing; throws BadValueType when present with another type.
    template <typename T>
    std::optional<T> Get(const std::string& key) const {
        const Value* v = Find(key);
        if (!v) return std::nullopt;
        return v->As<T>();
    }
    // Like Get, but a missing key gives the fallback.
    template <typename T>
    T GetOr(const std::string& key, T fallback) const {
        auto v = Get<T>(key);
        return v ? *v : fallback;
    }

  private:
    std::vector<std::pair<std::string, Value>> entries_;
    std::map<std::string, size_t> index_;
};

template <typename T>
std::optional<T> Value::TryAs() const {
    if constexpr (std::is_same_v<T, bool>) {
        if (auto p = std::get_if<bool>(&v_)) return *p;
    } else if constexpr (std::is_same_v<T, int32_t>) {
        if (auto p = std::get_if<int32_t>(&v_)) return *p;
    } else if constexpr (std::is_same_v<T, int64_t>) {
        if (auto p = std::get_if<int64_t>(&v_)) return *p;
        if (auto p = std::get_if<int32_t>(&v_)) return static_cast<int64_t>(*p);
    } else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, float>) {
        if (auto p = std::get_if<double>(&v_)) return static_cast<T>(*p);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (auto p = std::get_if<std::string>(&v_)) return *p;
    } else if constexpr (std::is_same_v<T, TablePtr>) {
        if (auto p = std::get_if<TablePtr>(&v_)) return *p;
    } else if constexpr (std::is_same_v<T, std::shared_ptr<ValueList>>) {
        if (auto p = std::get_if<std::shared_ptr<ValueList>>(&v_)) return *p;
    } else if constexpr (std::is_same_v<T, Ref<Object>>) {
        if (auto p = std::get_if<Ref<Object>>(&v_)) return *p;
    } else {
        // Shared objects: T is std::shared_ptr<X>.
        if (auto p = std::get_if<std::shared_ptr<std::any>>(&v_)) {
            if (*p) {
                if (auto q = std::any_cast<T>(p->get())) return *q;
            }
        }
    }
    return std::nullopt;
}

}  // namespace engine
