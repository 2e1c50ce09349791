/*
 * Offers one way to read a JSON value held in either of two forms: a pointer to a library tree
 * node, or the 16 bytes of a simdjson element. A non-null tree_ selects the first form in the
 * reads below. OfElement makes the second and notes its type once; find and the array iterator
 * pass the repeated-key flag on to the values they hand out. A value owns no JSON, so the tree, or
 * the parser's document, must outlive it unchanged.
 */
#include "net/ReplyValue.h"

#include <simdjson.h>

#include <cstring>

namespace hexfeast {

namespace {

using Element = simdjson::dom::element;
using ArrayIterator = simdjson::dom::array::iterator;
using ObjectIterator = simdjson::dom::object::iterator;
// Load and Store copy these types as raw bytes through 16-byte buffers, which is valid only for
// trivially copyable types of that size. A library whose types differ fails to build here instead
// of overrunning a buffer.
static_assert(sizeof(ObjectIterator) == 16 && std::is_trivially_copyable_v<ObjectIterator>);
static_assert(sizeof(Element) == 16 && std::is_trivially_copyable_v<Element>);
static_assert(sizeof(ArrayIterator) == 16 && std::is_trivially_copyable_v<ArrayIterator>);

template <class T>
T Load(const unsigned char (&bytes)[16]) {
    // Copied, not cast: the buffer holds bytes, and reading them through a T pointer would be
    // undefined.
    T value;
    std::memcpy(static_cast<void*>(&value), bytes, sizeof value);
    return value;
}

template <class T>
void Store(unsigned char (&bytes)[16], const T& value) {
    std::memcpy(bytes, static_cast<const void*>(&value), sizeof value);
}

// The element as the type its caller has checked it is.
template <class T>
T As(const unsigned char (&bytes)[16]) {
    T value{};
    // A mismatch gives an empty value, not an exception, so the caller's type check is what keeps
    // a wrong type from reading as 0 or false.
    if (Load<Element>(bytes).get(value) != simdjson::SUCCESS) return T{};
    return value;
}

const nlohmann::json::array_t& Elements(const nlohmann::json& tree) {
    return tree.get_ref<const nlohmann::json::array_t&>();
}

}  // namespace

ReplyValue::Type ReplyValue::TreeType() const {
    switch (tree_->type()) {
        case nlohmann::json::value_t::boolean:
            return Type::Bool;
        case nlohmann::json::value_t::number_integer:
            return Type::Int;
        case nlohmann::json::value_t::number_unsigned:
            return Type::Unsigned;
        case nlohmann::json::value_t::number_float:
            return Type::Double;
        case nlohmann::json::value_t::string:
            return Type::Text;
        case nlohmann::json::value_t::array:
            return Type::Array;
        case nlohmann::json::value_t::object:
            return Type::Object;
        default:
            return Type::Null;
    }
}

ReplyValue ReplyValue::OfElement(const void* element, bool repeatedKeys) {
    ReplyValue value;
    std::memcpy(value.dom_, element, sizeof(Element));
    value.repeatedKeys_ = repeatedKeys;
    // Read once: every typed read asks for it.
    switch (Load<Element>(value.dom_).type()) {
        case simdjson::dom::element_type::BOOL:
            value.domType_ = Type::Bool;
            break;
        // The parser gives 5 this type and keeps UINT64 for numbers above the signed range,
        // whereas a library tree parsed from the same text stores 5 as unsigned. Readers have to
        // accept both.
        case simdjson::dom::element_type::INT64:
            value.domType_ = Type::Int;
            break;
        case simdjson::dom::element_type::UINT64:
            value.domType_ = Type::Unsigned;
            break;
        case simdjson::dom::element_type::DOUBLE:
            value.domType_ = Type::Double;
            break;
        case simdjson::dom::element_type::STRING:
            value.domType_ = Type::Text;
            break;
        case simdjson::dom::element_type::ARRAY:
            value.domType_ = Type::Array;
            break;
        case simdjson::dom::element_type::OBJECT:
            value.domType_ = Type::Object;
            break;
        default:
            value.domType_ = Type::Null;
    }
    return value;
}

template <>
bool ReplyValue::get<bool>() const {
    return tree_ ? tree_->get<bool>() : As<bool>(dom_);
}

template <>
int64_t ReplyValue::get<int64_t>() const {
    return tree_ ? tree_->get<int64_t>() : As<int64_t>(dom_);
}

template <>
uint64_t ReplyValue::get<uint64_t>() const {
    return tree_ ? tree_->get<uint64_t>() : As<uint64_t>(dom_);
}

template <>
std::string ReplyValue::get<std::string>() const {
    if (tree_) return tree_->get_ref<const std::string&>();
    return std::string(As<std::string_view>(dom_));
}

std::optional<ReplyValue> ReplyValue::find(std::string_view key) const {
    if (tree_) {
        const auto it = tree_->find(key);
        if (it == tree_->end()) return std::nullopt;
        return ReplyValue(*it);
    }
    // Most keys differ in length or first letter, which is tested before the bytes are compared.
    auto named = [key](const ObjectIterator& it) {
        const std::string_view name = it.key();
        return name.size() == key.size() && (key.empty() || name[0] == key[0]) &&
               std::memcmp(name.data(), key.data(), key.size()) == 0;
    };
    const simdjson::dom::object object = As<simdjson::dom::object>(dom_);
    std::optional<ReplyValue> found;
    auto take = [&](const ObjectIterator& it) {
        const Element member = it.value();
        found = OfElement(&member, repeatedKeys_);
    };
    // One flag covers the whole reply. {"rank": 1, "rank": 2} gives 2, as it does in a library
    // tree.
    if (repeatedKeys_) {
        // Every member is looked at, so that the last one counts.
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (named(it)) take(it);
        }
        return found;
    }
    // Keys are unique. Records read them mostly in the order of the text, so the search goes on
    // from the member after the last one found, round to where it started.
    const ObjectIterator start = cursorSet_ ? Load<ObjectIterator>(cursor_) : object.begin();
    // Lap 0 runs from the start point to the end, lap 1 from the beginning up to the start point,
    // so a missing key costs one look at each member. With player_id, rank and reward in the text
    // and rank found last, a search for player_id looks at reward, then player_id. If the previous
    // hit was the final member, lap 0 is empty and lap 1 covers the whole object.
    for (int lap = 0; lap < 2; ++lap) {
        const ObjectIterator stop = lap == 0 ? object.end() : start;
        for (auto it = lap == 0 ? start : object.begin(); it != stop; ++it) {
            if (!named(it)) continue;
            take(it);
            // The step must follow take, which needs the iterator on the member found. The cursor
            // changes where the next search starts, never what it finds.
            Store(cursor_, ++it);
            cursorSet_ = true;
            return found;
        }
    }
    return found;
}

std::size_t ReplyValue::size() const {
    return tree_ ? tree_->size() : As<simdjson::dom::array>(dom_).size();
}

ReplyValue::Iterator ReplyValue::begin() const {
    Iterator it;
    if (tree_) {
        it.tree_ = Elements(*tree_).data();
    } else {
        Store(it.dom_, As<simdjson::dom::array>(dom_).begin());
        // Elements may be objects whose own find needs the flag; the end iterator is never
        // dereferenced and goes without.
        it.repeatedKeys_ = repeatedKeys_;
    }
    return it;
}

ReplyValue::Iterator ReplyValue::end() const {
    Iterator it;
    if (tree_) {
        it.tree_ = Elements(*tree_).data() + Elements(*tree_).size();
    } else {
        Store(it.dom_, As<simdjson::dom::array>(dom_).end());
    }
    return it;
}

ReplyValue ReplyValue::Iterator::operator*() const {
    if (tree_) return ReplyValue(*tree_);
    const Element element = *Load<ArrayIterator>(dom_);
    return OfElement(&element, repeatedKeys_);
}

ReplyValue::Iterator& ReplyValue::Iterator::operator++() {
    if (tree_) {
        ++tree_;
    } else {
        ArrayIterator it = Load<ArrayIterator>(dom_);
        ++it;
        Store(dom_, it);
    }
    return *this;
}

bool ReplyValue::Iterator::operator==(const Iterator& other) const {
    // A pointer on either side means the tree form, where positions are plain addresses in one
    // array.
    if (tree_ || other.tree_) return tree_ == other.tree_;
    return Load<ArrayIterator>(dom_) == Load<ArrayIterator>(other.dom_);
}

}  // namespace hexfeast
