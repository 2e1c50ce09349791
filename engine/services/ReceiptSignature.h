#pragma once
// The signature of a store purchase's receipt data: HMAC-SHA256 under the store's receipt key,
// Base64. The desktop store signs the purchases it synthesises and the game server checks them;
// both take the key from the deployment setting "store.receiptKey", never from code. With no key
// nothing is signed and nothing verifies.
#include <string>
#include <string_view>

namespace engine {

class ReceiptSignature {
  public:
    // Empty when the key is empty.
    static std::string Sign(std::string_view key, std::string_view data);
    // False for an empty key or signature; the comparison takes the same time wherever they differ.
    static bool Verify(std::string_view key, std::string_view data, std::string_view signature);
};

}  // namespace engine
