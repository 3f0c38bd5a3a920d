/*
 * Holds a text as the characters already read, in order, and the unread ones reversed, so that
 * both reading and splicing work at the end of a string.
 */
#include "text/markup/markup_text.h"

#include <algorithm>

#include "runtime/messages.h"
#include "runtime/unicode.h"

namespace mossgloom {

MarkupText& MarkupText::operator=(std::string_view utf8) {
  const std::u32string characters = DecodeUtf8(utf8);
  _read = characters.substr(0, _read.size());
  // With three characters read, "abcde" is split into "abc" and "ed".
  _unread.assign(characters.rbegin(), characters.rend() - std::ssize(_read));
  return *this;
}

std::string MarkupText::Utf8() const {
  return EncodeUtf8(_read + std::u32string(_unread.rbegin(), _unread.rend()));
}

char32_t MarkupText::Take() {
  _read += Peek();
  _unread.pop_back();
  return _read.back();
}

void MarkupText::Splice(std::string_view utf8) {
  // The count stays above the limit once it has passed it, so the message is logged only once.
  if (_spliced > kSpliceLimit) return;
  const std::u32string characters = DecodeUtf8(utf8);
  _spliced += characters.size();
  if (_spliced > kSpliceLimit) {
    Log("A text splices more than {0} characters; the rest is dropped.", kSpliceLimit);
    return;
  }
  _unread.append(characters.rbegin(), characters.rend());
}

}  // namespace mossgloom
