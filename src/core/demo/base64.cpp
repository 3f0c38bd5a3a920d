/*
 * Converts by shifting the input through a small bit buffer, in which "waiting" counts the low
 * bits not yet put out.
 */
#include "core/demo/base64.h"

namespace mossgloom {
namespace {

constexpr std::string_view kDigits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string EncodeBase64(const Bytes& bytes) {
  std::string text;
  std::uint32_t bits = 0;
  int waiting = 0;  // the low bits that are not written yet
  for (const std::uint8_t byte : bytes) {
    bits = bits << 8 | byte;
    for (waiting += 8; waiting >= 6; waiting -= 6) text += kDigits[bits >> (waiting - 6) & 63];
  }
  // Pads the last bits with zeros to a full digit: the single byte 0x4D gives T, then Q for its
  // last two bits, then two equals signs.
  if (waiting > 0) text += kDigits[bits << (6 - waiting) & 63];
  while (text.size() % 4 != 0) text += '=';
  return text;
}

std::optional<Bytes> DecodeBase64(std::string_view text) {
  while (text.ends_with('=')) text.remove_suffix(1);
  Bytes bytes;
  std::uint32_t bits = 0;
  int waiting = 0;
  for (const char digit : text) {
    const std::size_t value = kDigits.find(digit);
    if (value == std::string_view::npos) return std::nullopt;
    bits = bits << 6 | static_cast<std::uint32_t>(value);
    for (waiting += 6; waiting >= 8; waiting -= 8) bytes.push_back(bits >> (waiting - 8) & 0xff);
  }
  // Fewer than eight bits left over are dropped, being padding.
  return bytes;
}

}  // namespace mossgloom
