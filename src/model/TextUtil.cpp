/*
 * Provides the text helpers the model and preview use: ASCII-only trimming and case folding, exact
 * and case-blind search and replace, line splitting and line-break rewriting, and counting and
 * cutting UTF-8 text by code point. Case folding touches only A to Z and a to z, so bytes of
 * multibyte characters pass through unchanged and byte lengths stay equal. The views returned by
 * Trim, SplitLines, CharPrefix and CharSuffixFrom point into the caller's text and are valid only
 * as long as that text is.
 */
#include "model/TextUtil.h"

#include "model/LineEnding.h"

namespace q7m {

bool IsAsciiSpace(char c) {
  // Tab, line feed, vertical tab, form feed and carriage return are 9 to 13.
  return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsNameChar(char c) { return IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }

std::string_view Trim(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsAsciiSpace(text[begin])) ++begin;
  while (end > begin && IsAsciiSpace(text[end - 1])) --end;
  // Text made only of blanks gives an empty view.
  return text.substr(begin, end - begin);
}

std::string TrimCopy(std::string_view text) { return std::string(Trim(text)); }

void TrimInPlace(std::string& text) {
  const std::string_view kept = Trim(text);
  // The tail is erased first; erasing the head first would shift the characters and make the
  // offset of kept's end wrong.
  text.erase(static_cast<std::size_t>(kept.data() + kept.size() - text.data()));
  text.erase(0, static_cast<std::size_t>(kept.data() - text.data()));
}

namespace {
char UpperChar(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char LowerChar(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

std::string ToUpperAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = UpperChar(c);
  return out;
}

std::string ToLowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = LowerChar(c);
  return out;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  // Case folding keeps byte lengths, so a difference in size already means a mismatch.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (UpperChar(a[i]) != UpperChar(b[i])) return false;
  }
  return true;
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && EqualsIgnoreCase(text.substr(text.size() - suffix.size()), suffix);
}

std::size_t FindIgnoreCase(std::string_view text, std::string_view needle, std::size_t from) {
  // An empty needle matches at from, as std::string_view::find does.
  if (needle.empty()) return from <= text.size() ? from : std::string_view::npos;
  if (needle.size() > text.size()) return std::string_view::npos;
  // Only a character equal to the needle's first in either case can start
  // an occurrence.
  const char lower = LowerChar(needle[0]);
  const char upper = UpperChar(needle[0]);
  // When from is past the end or the needle is longer than what remains, the loop does not run and
  // npos is returned.
  for (std::size_t i = from; i + needle.size() <= text.size(); ++i) {
    if ((text[i] == lower || text[i] == upper) && EqualsIgnoreCase(text.substr(i, needle.size()), needle)) {
      return i;
    }
  }
  return std::string_view::npos;
}

bool ContainsIgnoreCase(std::string_view text, std::string_view needle) {
  return FindIgnoreCase(text, needle) != std::string_view::npos;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  // An empty pattern would match at every position and never advance, so the text is returned
  // unchanged.
  if (from.empty()) return std::string(text);
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (true) {
    const std::size_t hit = text.find(from, pos);
    if (hit == std::string_view::npos) break;
    out.append(text.substr(pos, hit - pos));
    out.append(to);
    // The search resumes after the match, so replacement text is never scanned again; "aaa" with
    // "aa" replaced once gives to followed by "a".
    pos = hit + from.size();
  }
  out.append(text.substr(pos));
  return out;
}

std::string ReplaceAllIgnoreCase(std::string_view text, std::string_view from, std::string_view to) {
  if (from.empty()) return std::string(text);
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (true) {
    const std::size_t hit = FindIgnoreCase(text, from, pos);
    if (hit == std::string_view::npos) break;
    out.append(text.substr(pos, hit - pos));
    out.append(to);
    pos = hit + from.size();
  }
  out.append(text.substr(pos));
  return out;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  ForEachLine(text, [&](std::string_view line) { lines.push_back(line); });
  // The last line is empty only after a last line break or in the empty
  // text.
  if (lines.back().empty()) lines.pop_back();
  return lines;
}

std::string NormalizeLineBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r') {
      // A CR LF pair is one break and gives one native line ending.
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out.append(kLineEnding);
    } else if (c == '\n') {
      out.append(kLineEnding);
    } else {
      out.push_back(c);
    }
  }
  return out;
}

std::string LineBreaksToBlanks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      out.push_back(' ');
      ++i;
    } else if (c == '\r' || c == '\n') {
      out.push_back(' ');
    } else {
      out.push_back(c);
    }
  }
  return out;
}

std::string_view StripByteOrderMark(std::string_view text) {
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  // The mark is removed only at the very start of the text.
  if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
  return text;
}

namespace {
// UTF-8 continuation bytes have the bit pattern 10xxxxxx, so only lead and ASCII bytes are
// counted.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

std::size_t CharCount(std::string_view text) {
  std::size_t count = 0;
  for (char c : text) {
    if (!IsContinuationByte(c)) ++count;
  }
  return count;
}

std::string_view CharPrefix(std::string_view text, std::size_t count) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!IsContinuationByte(text[i])) {
      // The cut falls at the next lead byte, so continuation bytes stay with their character: for
      // "é1" (bytes C3 A9 31) a count of 1 gives the two bytes of "é".
      if (seen == count) return text.substr(0, i);
      ++seen;
    }
  }
  return text;
}

std::string_view CharSuffixFrom(std::string_view text, std::size_t start) {
  // For example, "d13" from index 1 gives "13".
  return text.substr(CharPrefix(text, start).size());
}

std::string CutWithEllipsis(std::string_view text, std::size_t count) {
  const std::string_view kept = CharPrefix(text, count);
  std::string cut(kept);
  // "..." is added only when something was actually cut.
  if (kept.size() < text.size()) cut += "...";
  return cut;
}

std::string IntToText(std::int64_t value) { return std::to_string(value); }

}  // namespace q7m
