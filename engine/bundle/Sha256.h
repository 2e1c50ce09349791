#pragma once
// SHA-256 of a byte string as 64 lower-case hex digits: what pack manifests record per file.
#include <string>
#include <string_view>

namespace engine {

std::string Sha256Hex(std::string_view bytes);

}  // namespace engine
