// A markup text and the place up to which it has been read.
#pragma once

#include <string>
#include <string_view>

namespace mossgloom {

class MarkupText {
 public:
  /// The characters that splices may add to one text, so that a macro that inserts itself ends.
  static constexpr std::size_t kSpliceLimit = 1 << 16;

  MarkupText() = default;
  explicit MarkupText(std::string_view utf8) { *this = utf8; }
  /// The reading position stays where it is, as far as the new text reaches.
  MarkupText& operator=(std::string_view utf8);

  /// The whole text, with everything that was spliced into it.
  std::string Utf8() const;
  /// The reading position, in characters from 1.
  std::size_t CharProc() const { return _read.size() + 1; }
  bool IsFinished() const { return _unread.empty(); }

  // Only while it is not finished.
  char32_t Peek() const { return _unread.back(); }
  char32_t Take();

  /// Puts characters at the reading position, so that they are the next ones read. The splice that
  /// passes the limit is logged; it and all later ones are dropped.
  void Splice(std::string_view utf8);

 private:
  std::u32string _read;
  std::u32string _unread;  ///< back to front, so that a splice costs only its own length
  std::size_t _spliced = 0;
};

}  // namespace mossgloom
