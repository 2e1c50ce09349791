#pragma once
// What every collection screen does around a server request: the waiting popup raised before it,
// closed on the reply, a one-button message for the reply's outcome, and the button decoration of
// whatever popup was just opened.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "engine/ui/UILabel.h"
#include "frame/Notification.h"
#include "frame/NotificationCenter.h"
#include "frame/ObserveTable.h"
#include "net/NetworkException.h"
#include "net/NetworkManager.h"

namespace hexfeast {

class NetworkController;

namespace CollectionReplies {

// The session controller; callers skip the request when there is none.
NetworkController* Session();

// Raises the waiting popup (MascotLoadingPopup).
void OpenWaitingPopup();
// Closes the topmost popup when a loading popup is open (not closing already).
void CloseWaitingPopup();
// A one-button popup showing the dictionary entry of the key ("ERROR : " + key when missing).
void ShowMessage(const std::string& key);
// The message for a failed reply: the entry keyed by the decimal error code.
void ShowErrorMessage(int64_t code);
void ApplyButtonEffects();
// The label shows the dictionary entry of the key, "ERROR : " + key when it has none, and follows
// language changes.
void ShowEntry(engine::UILabel* label, const std::string& key);

// The reply record carried by a reply notification, or null when it is missing or of another
// record type.
template <typename T>
std::shared_ptr<T> ReplyOf(const Notification& n) {
    return NetworkManager::ReplyAs<T>(n);
}

// Registers (on) or removes (off) the component's handlers, one table for both so that the pairs
// cannot drift apart.
template <typename C>
using Handler = void (C::*)(const Notification&);
template <typename C>
void Observe(C* self, bool on, std::initializer_list<std::pair<std::string, Handler<C>>> table) {
    ObserveTable(self, table, on);
}

}  // namespace CollectionReplies
}  // namespace hexfeast
