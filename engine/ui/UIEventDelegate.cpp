#include "engine/ui/UIEventDelegate.h"

#include <algorithm>

namespace engine {

UIEventDelegate::UIEventDelegate(Component* target, std::string method)
    : target_(target), method_(std::move(method)) {}

bool UIEventDelegate::isValid() const {
    if (!method_.empty()) return static_cast<bool>(target_);
    return !callback_.empty() && callback_.IsOwnerAlive();
}

bool UIEventDelegate::Execute() const {
    if (!method_.empty()) {
        Component* c = target_.get();
        return c && c->ReceiveMessage(method_);
    }
    return callback_();
}

bool UIEventDelegate::operator==(const UIEventDelegate& other) const {
    if (!method_.empty() || !other.method_.empty())
        return method_ == other.method_ && target_.address() == other.target_.address();
    return callback_ == other.callback_;
}

void UIEventDelegate::Execute(const List& list) {
    const List snapshot = list;
    for (const auto& d : snapshot) d.Execute();
}

void UIEventDelegate::Add(List& list, const UIEventDelegate& d) {
    if (std::find(list.begin(), list.end(), d) == list.end()) list.push_back(d);
}

void UIEventDelegate::Set(List& list, const UIEventDelegate& d) {
    list.clear();
    list.push_back(d);
}

bool UIEventDelegate::Remove(List& list, const UIEventDelegate& d) {
    auto it = std::find(list.begin(), list.end(), d);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

}  // namespace engine
