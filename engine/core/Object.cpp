#include "engine/core/Object.h"

#include <atomic>

namespace engine {
namespace {
int64_t NextInstanceId() {
    static std::atomic<int64_t> next{1};
    return next++;
}
}  // namespace

Object::Object() : token_(std::make_shared<LifeToken>()), instanceId_(NextInstanceId()) {}

Object::Object(const Object& other)
    : token_(std::make_shared<LifeToken>()), instanceId_(NextInstanceId()), name_(other.name_) {}

Object& Object::operator=(const Object& other) {
    // Assignment copies configuration only; identity and life stay with this object.
    name_ = other.name_;
    return *this;
}

Object::~Object() {
    token_->alive = false;
}

}  // namespace engine
