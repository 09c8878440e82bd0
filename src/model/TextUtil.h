#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Text helpers for the system's conventions: ASCII letter case, trimming,
// line breaks and character counts of UTF-8 text.
namespace q7m {

inline constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);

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
// ignored; kNotFound when there is none.
std::size_t FindIgnoreCase(std::string_view text, std::string_view needle, std::size_t from = 0);
bool ContainsIgnoreCase(std::string_view text, std::string_view needle);

// Replaces every occurrence of from (exact match), scanning left to right.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// Replaces every occurrence of from, letter case ignored.
std::string ReplaceAllIgnoreCase(std::string_view text, std::string_view from, std::string_view to);
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);

// Splits text into lines: CR LF, a lone CR and a lone LF each end one line.
// A text ending in a line break gives no empty last line; the empty text
// gives no lines.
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
