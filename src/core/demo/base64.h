// Bytes as Base64 text, and back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mossgloom {

using Bytes = std::vector<std::uint8_t>;

std::string EncodeBase64(const Bytes& bytes);
/// Nothing for a text with a character that Base64 does not use.
std::optional<Bytes> DecodeBase64(std::string_view text);

}  // namespace mossgloom
