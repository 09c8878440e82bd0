#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Text helpers for the system's conventions: ASCII letter case, trimming,
// line breaks and character counts of UTF-8 text.
namespace q7m {

bool IsAsciiSpace(char c);
bool IsDigit(char c);
// A-Z, a-z, 0-9 or "_".
bool IsNameChar(char c);

std::string_view Trim(std::string_view text);
std::string TrimCopy(std::string_view text);
// Trims the text where it stands, without a copy of what stays.
void TrimInPlace(std::string& text);

std::string ToUpperAscii(std::string_view text);
std::string ToLowerAscii(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);
bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix);
// Byte offset of the first occurrence of needle at or after from, letter case
// ignored; npos when there is none.
std::size_t FindIgnoreCase(std::string_view text, std::string_view needle, std::size_t from = 0);
bool ContainsIgnoreCase(std::string_view text, std::string_view needle);

// Replaces every occurrence of from (exact match), scanning left to right.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// Replaces every occurrence of from, letter case ignored.
std::string ReplaceAllIgnoreCase(std::string_view text, std::string_view from, std::string_view to);

// Calls each(piece) for every piece of the text between separators, empty
// pieces included: a text with n separators has n + 1 pieces, and the empty
// text is one empty piece. An empty separator separates nothing.
template <typename Each>
void ForEachPiece(std::string_view text, std::string_view separator, Each each) {
  for (std::size_t at = text.find(separator); !separator.empty() && at != std::string_view::npos;
       at = text.find(separator)) {
    each(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  each(text);
}

// Calls each(line) for every line of the text: CR LF, a lone CR and a lone LF
// each end a line. As with the pieces between separators, a text that ends
// with a line break has a last, empty line, and the empty text is one empty
// line.
template <typename Each>
void ForEachLine(std::string_view text, Each each) {
  // The next LF and the next CR, each searched for again only once the
  // line start has passed it, so that a text without CRs is searched for
  // one just once.
  std::size_t lf = text.find('\n');
  std::size_t cr = text.find('\r');
  std::size_t start = 0;
  while (true) {
    if (lf < start) lf = text.find('\n', start);
    if (cr < start) cr = text.find('\r', start);
    const std::size_t end = lf < cr ? lf : cr;
    if (end == std::string_view::npos) break;
    each(text.substr(start, end - start));
    start = end + 1;
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
  each(text.substr(start));
}

// The lines of the text (ForEachLine) but the empty last one: a text that
// ends with a line break has no empty last line, and the empty text has no
// lines.
std::vector<std::string_view> SplitLines(std::string_view text);
// Turns every CR LF, lone CR and lone LF into the native line ending.
std::string NormalizeLineBreaks(std::string_view text);
// Replaces every CR LF pair by one blank, then every remaining CR and LF by
// one blank each.
std::string LineBreaksToBlanks(std::string_view text);
// Skips a leading UTF-8 byte-order mark.
std::string_view StripByteOrderMark(std::string_view text);

// Character counts of UTF-8 text: a code point counts as one character.
std::size_t CharCount(std::string_view text);
// The first count characters of text (the whole text when it is shorter).
std::string_view CharPrefix(std::string_view text, std::size_t count);
// The text from the character at index start on.
std::string_view CharSuffixFrom(std::string_view text, std::size_t start);
// The text itself when it has at most count characters; otherwise its first
// count characters followed by "...".
std::string CutWithEllipsis(std::string_view text, std::size_t count);

std::string IntToText(std::int64_t value);

}  // namespace q7m
