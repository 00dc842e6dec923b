/*
 * Encrypting XORs the bytes and then encodes them; decrypting runs the steps backwards, as a
 * second XOR with the same key restores each byte.
 */
#include "core/state/b64x.h"

#include "core/state/base64.h"
#include "core/state/utf8.h"

namespace deepore {

std::string& B64X::Encode(std::string& bytes, std::string_view key) {
  if (key.empty()) return bytes;
  std::size_t j = 0;
  for (char& byte : bytes) {
    byte = static_cast<char>(static_cast<unsigned char>(byte) ^ static_cast<unsigned char>(key[j]));
    if (++j == key.size()) j = 0;
  }
  return bytes;
}

std::string B64X::Encrypt(std::string_view value, std::string_view key) {
  std::string bytes(value);
  return Base64::Encode(Encode(bytes, key));
}

std::optional<std::string> B64X::Decrypt(std::string_view text, std::string_view key) {
  std::optional<std::string> bytes = Base64::Decode(text);
  if (!bytes) return std::nullopt;
  // Repair must follow the XOR, because the bytes still under the key are not text.
  return utf8::repaired(Encode(*bytes, key));
}

}  // namespace deepore
