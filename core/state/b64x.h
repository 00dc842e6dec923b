// The value cipher of save records: the text's bytes XOR-ed with a short field
// key, wrapped in Base64. It keeps casual edits out of the saves; it is not
// meant to keep secrets.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace deepore {

struct B64X {
  static std::string Encrypt(std::string_view value, std::string_view key);
  // The text that Encrypt(text, key) produced; nothing when `text` is not
  // Base64. Bytes that are not UTF-8 (a wrong key) come out as U+FFFD.
  static std::optional<std::string> Decrypt(std::string_view text, std::string_view key);
  // The XOR step, in place: byte i is combined with key byte i modulo the key
  // length. An empty key leaves the bytes as they are.
  static std::string& Encode(std::string& bytes, std::string_view key);
};

}  // namespace deepore
