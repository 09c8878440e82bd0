#include "codegen/arduino/CompressedSketch.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "codegen/arduino/ArduinoExport.h"
#include "codegen/arduino/ArduinoSketch.h"
#include "codegen/c/Q7MCProjectText.h"
#include "model/Document.h"
#include "model/LineEnding.h"
#include "model/TextUtil.h"

namespace q7m {

namespace {

// What the squeezing does with a character outside double-quoted texts.
enum class CharKind : unsigned char {
  Ordinary,   // copied as it stands
  Blank,      // blank or tab: a run of white space becomes one blank
  LineBreak,  // CR or LF
  Quote,      // opens or closes a text
  Slash,      // two of them start a comment
  Hash,       // starts a directive at the beginning of a line
  Tight,      // "{", "}", ";", "(", ")" or ",": no blank stands before it
};

constexpr std::array<CharKind, 256> kKinds = [] {
  std::array<CharKind, 256> kinds{};
  kinds.fill(CharKind::Ordinary);
  kinds[' '] = kinds['\t'] = CharKind::Blank;
  kinds['\r'] = kinds['\n'] = CharKind::LineBreak;
  kinds['"'] = CharKind::Quote;
  kinds['/'] = CharKind::Slash;
  kinds['#'] = CharKind::Hash;
  for (const unsigned char c : std::string_view("{};(),")) kinds[c] = CharKind::Tight;
  return kinds;
}();

CharKind KindOf(char c) { return kKinds[static_cast<unsigned char>(c)]; }
bool IsBlank(char c) { return KindOf(c) == CharKind::Blank; }
bool IsTight(char c) { return KindOf(c) == CharKind::Tight; }

// The characters that a stretch of code copies as they stand: all but white
// space, the quote and the slash.
constexpr std::array<bool, 256> kStretchChars = [] {
  std::array<bool, 256> stretch{};
  for (std::size_t c = 0; c < stretch.size(); ++c) {
    const CharKind kind = kKinds[c];
    stretch[c] = kind == CharKind::Ordinary || kind == CharKind::Tight || kind == CharKind::Hash;
  }
  return stretch;
}();

bool IsStretchChar(char c) { return kStretchChars[static_cast<unsigned char>(c)]; }

// Long stretches and runs of blanks are scanned eight characters at a time,
// as one word whose first character is its lowest byte.
constexpr bool kScansWords = std::endian::native == std::endian::little;
constexpr std::uint64_t kEachByte = 0x0101010101010101;
constexpr std::uint64_t kHighBits = kEachByte * 0x80;

std::uint64_t EightAt(const char* from) {
  std::uint64_t eight = 0;
  std::memcpy(&eight, from, sizeof eight);
  return eight;
}

// A mask that holds the high bit of the first of the eight characters that
// may end a stretch: one below "#" (white space and the quote are) or a
// slash. The bits after the first mean nothing.
std::uint64_t FirstMaybeStretchEnd(std::uint64_t eight) {
  const std::uint64_t belowHash = eight - kEachByte * '#';
  const std::uint64_t slash = (eight ^ (kEachByte * '/')) - kEachByte;
  return (belowHash | slash) & ~eight & kHighBits;
}

// The first character at or after from that ends a stretch, or end: white
// space, a quote or a slash, but not a blank that goesOn(blank) lets the
// stretch pass.
template <typename GoesOn>
const char* FindStretchEnd(const char* from, const char* end, GoesOn goesOn) {
  while (true) {
    if (kScansWords && end - from >= 16) {
      std::uint64_t maybe = FirstMaybeStretchEnd(EightAt(from));
      if (maybe == 0) {
        from += 8;
        maybe = FirstMaybeStretchEnd(EightAt(from));
      }
      if (maybe == 0) {
        from += 8;
        continue;
      }
      from += std::countr_zero(maybe) / 8;
    } else {
      while (from != end && IsStretchChar(*from)) ++from;
      if (from == end) return from;
    }
    if (*from == ' ') {
      if (!goesOn(from)) return from;
    } else if (!IsStretchChar(*from)) {
      return from;
    }
    ++from;
  }
}

const char* SkipBlanks(const char* from, const char* end) {
  if constexpr (kScansWords) {
    while (end - from >= 8) {
      const std::uint64_t other = EightAt(from) ^ (kEachByte * ' ');
      if (other != 0) {
        from += std::countr_zero(other) / 8;
        break;
      }
      from += 8;
    }
  }
  while (from != end && IsBlank(*from)) ++from;
  return from;
}

// The end of the blanks and line breaks that start at from.
const char* SkipWhiteSpace(const char* from, const char* end) {
  while (true) {
    from = SkipBlanks(from, end);
    if (from == end || KindOf(*from) != CharKind::LineBreak) return from;
    ++from;
  }
}

// The clean-ups, applied in this order, each to the first occurrence of its
// pattern only (in the whole text, double-quoted texts and block comments
// included, directives left out): each pattern loses its blank.
constexpr std::array<std::string_view, 12> kCleanUps = {
    " {", "{ ", " }", "} ", " ;", "; ", " (", "( ", " )", ") ", " ,", ", ",
};

// The places in kCleanUps of the patterns of each tight character.
struct CleanUpsOfTight {
  unsigned char blankBefore = 0;
  unsigned char blankAfter = 0;
};

constexpr std::array<CleanUpsOfTight, 256> kCleanUpsOfTight = [] {
  std::array<CleanUpsOfTight, 256> places{};
  for (std::size_t i = 0; i < kCleanUps.size(); ++i) {
    const std::string_view pattern = kCleanUps[i];
    if (pattern[0] == ' ') {
      places[static_cast<unsigned char>(pattern[1])].blankBefore = static_cast<unsigned char>(i);
    } else {
      places[static_cast<unsigned char>(pattern[0])].blankAfter = static_cast<unsigned char>(i);
    }
  }
  return places;
}();

// The clean-up of a blank before (or after) the tight character c.
std::size_t CleanUpOf(char c, bool blankBefore) {
  const CleanUpsOfTight& places = kCleanUpsOfTight[static_cast<unsigned char>(c)];
  return blankBefore ? places.blankBefore : places.blankAfter;
}

// The first occurrences of each clean-up pattern in the squeezed text outside
// directives, noted by the position of their blank as the text is written.
// Outside texts a blank never stands before a tight character, so there only
// blanks after one are noted. Taking a blank away makes no occurrence of a
// later pattern and ends only the occurrence that shares the blank, so
// keeping as many occurrences of each pattern as there are clean-ups leaves
// each clean-up one that no earlier clean-up has taken.
class CleanUpCandidates {
 public:
  bool Wants(std::size_t cleanUp) const { return count_[cleanUp] < kKept; }

  void Note(std::size_t cleanUp, std::size_t blankAt) {
    if (Wants(cleanUp)) blanks_[cleanUp][count_[cleanUp]++] = blankAt;
  }

  // The occurrences in the stretch [from, to) of a written text.
  void NoteWithin(const char* text, std::size_t from, std::size_t to) {
    for (std::size_t at = from; at < to; ++at) {
      const auto* blank = static_cast<const char*>(std::memchr(text + at, ' ', to - at));
      if (blank == nullptr) return;
      at = static_cast<std::size_t>(blank - text);
      if (at + 1 < to && IsTight(text[at + 1])) Note(CleanUpOf(text[at + 1], true), at);
      if (at > from && IsTight(text[at - 1])) Note(CleanUpOf(text[at - 1], false), at);
    }
  }

  // The positions of the blanks that the clean-ups take away, in order.
  std::vector<std::size_t> BlanksTaken() const {
    std::vector<std::size_t> taken;
    for (std::size_t cleanUp = 0; cleanUp < kCleanUps.size(); ++cleanUp) {
      const auto first = blanks_[cleanUp].begin();
      const auto last = first + static_cast<std::ptrdiff_t>(count_[cleanUp]);
      const auto found = std::find_if(first, last, [&](std::size_t blank) {
        return std::find(taken.begin(), taken.end(), blank) == taken.end();
      });
      if (found != last) taken.push_back(*found);
    }
    std::sort(taken.begin(), taken.end());
    return taken;
  }

 private:
  static constexpr std::size_t kKept = kCleanUps.size();
  std::array<std::array<std::size_t, kKept>, kCleanUps.size()> blanks_{};
  std::array<std::size_t, kCleanUps.size()> count_{};
};

// Squeezes the code into a buffer sized once and written through a pointer.
// A copy of the code makes the buffer, and the squeezed text is written over
// it from its start: the text written and the code still to read always fit
// in it (only a line ending longer than the line break it stands for makes
// it grow).
//
// Blanks are written late: a run of white space leaves one blank waiting,
// which the next character kept writes first; before a tight character
// outside a directive, at the start of a directive and at the end of a
// directive's line it goes instead.
//
// Given the code's own buffer, the squeezer writes over the code it has
// read: the text written never passes the code still to read as long as a
// line ending takes one character, as every line break it stands for does.
class Squeezer {
 public:
  explicit Squeezer(std::string_view code)
      : in_(code.data()), end_(code.data() + code.size()), text_(code), out_(text_.data()) {}
  explicit Squeezer(std::string&& code)
      : in_(nullptr), end_(nullptr), text_(std::move(code)), out_(text_.data()), inPlace_(true) {
    in_ = text_.data();
    end_ = in_ + text_.size();
  }

  std::string Run() && {
    while (in_ != end_) {
      if (inText_) {
        CopyText();
        continue;
      }
      switch (KindOf(*in_)) {
        case CharKind::Ordinary:
        case CharKind::Tight:
        case CharKind::Hash:
          if (inDirective_ || (atLineStart_ && *in_ == '#')) {
            KeepOne();
          } else {
            CopyStretches();
          }
          break;
        case CharKind::Blank:
          WhiteSpace();
          in_ = SkipBlanks(in_ + 1, end_);
          break;
        case CharKind::LineBreak:
          LineBreak();
          break;
        case CharKind::Quote:
          KeepOne();
          inText_ = true;
          break;
        case CharKind::Slash:
          if (end_ - in_ >= 2 && in_[1] == '/') {
            SkipComment();
          } else {
            KeepOne();
          }
          break;
      }
    }
    Flush();
    TakeCleanedUpBlanks();
    TrimInPlace(text_);
    return std::move(text_);
  }

 private:
  std::size_t Written() const { return static_cast<std::size_t>(out_ - text_.data()); }

  // Writes the blank that waits, if any, at out; returns the end of the
  // text. A blank after a tight character outside directives is an
  // occurrence of a clean-up pattern.
  char* WriteWaitingBlank(char* out) {
    if (!blankWaits_) return out;
    blankWaits_ = false;
    if (!inDirective_ && out != text_.data() && IsTight(out[-1])) {
      candidates_.Note(CleanUpOf(out[-1], false), static_cast<std::size_t>(out - text_.data()));
    }
    *out = ' ';
    return out + 1;
  }

  // Copies the code [from, to) to out; returns the end of the text.
  char* Copy(char* out, const char* from, const char* to) const {
    const auto size = static_cast<std::size_t>(to - from);
    // Short pieces go as one or two moves of 16 characters: the code has
    // them, and the buffer has room for as much as the code still holds.
    // Squeezing in place, the moves must end before the code they copy, so
    // as not to write over code still to read.
    if (size <= 32 && end_ - from >= 32 && (!inPlace_ || out + 32 <= from)) {
      std::memcpy(out, from, 16);
      std::memcpy(out + 16, from + 16, 16);
    } else if (inPlace_) {
      std::memmove(out, from, size);
    } else {
      std::memcpy(out, from, size);
    }
    return out + size;
  }

  void Flush() { out_ = WriteWaitingBlank(out_); }

  void Keep(const char* from, const char* to) { out_ = Copy(WriteWaitingBlank(out_), from, to); }

  void WhiteSpace() {
    if (afterBlank_) return;
    blankWaits_ = true;
    afterBlank_ = true;
  }

  void WriteLineEnding() {
    // Keeps room for the rest of the code after the line ending.
    const std::size_t written = Written();
    const std::size_t needed = written + kLineEnding.size() + static_cast<std::size_t>(end_ - in_);
    if (needed > text_.size()) {
      text_.resize(needed);
      out_ = text_.data() + written;
    }
    std::memcpy(out_, kLineEnding.data(), kLineEnding.size());
    out_ += kLineEnding.size();
  }

  // Code outside directives, in stretches up to the next white space, quote
  // or slash, each as it stands: its single blanks between two ordinary
  // characters stay, and no blank stands before its tight characters but
  // the one that waits before its first. A blank after a tight character
  // ends the stretch while that clean-up pattern wants occurrences. The
  // white space from a line break on waits as one blank before the next
  // stretch, when the next line starts with no directive, quote or slash.
  void CopyStretches() {
    // The positions live in locals here: as far as the compiler knows, a
    // write to the text could change the members.
    const char* const end = end_;
    const char* in = in_;
    char* out = out_;
    while (true) {
      if (IsTight(*in)) blankWaits_ = false;
      const char* const stretchEnd = FindStretchEnd(in + 1, end, [this, end](const char* blank) {
        return end - blank >= 2 && KindOf(blank[1]) == CharKind::Ordinary &&
               !(IsTight(blank[-1]) && candidates_.Wants(CleanUpOf(blank[-1], false)));
      });
      out = Copy(WriteWaitingBlank(out), in, stretchEnd);
      in = stretchEnd;
      if (in == end || KindOf(*in) != CharKind::LineBreak) break;
      blankWaits_ = true;
      in = SkipWhiteSpace(in + 1, end);
      if (in == end || !IsStretchChar(*in) || *in == '#') {
        in_ = in;
        out_ = out;
        atLineStart_ = true;
        afterBlank_ = true;
        return;
      }
    }
    in_ = in;
    out_ = out;
    atLineStart_ = false;
    afterBlank_ = false;
  }


  // One character other than white space; in a directive every such
  // character goes by itself.
  void KeepOne() {
    const char c = *in_;
    if (atLineStart_ && c == '#') {
      // A directive starts a line of its own.
      blankWaits_ = false;
      if (out_ != text_.data() && out_[-1] != '\n' && out_[-1] != '\r') WriteLineEnding();
      inDirective_ = true;
    }
    // In a directive a blank before "(" tells an object-like macro from a
    // function-like one, so directives keep their blanks.
    if (!inDirective_ && IsTight(c)) blankWaits_ = false;
    Keep(in_, in_ + 1);
    ++in_;
    atLineStart_ = false;
    afterBlank_ = false;
  }

  // The text up to and including its closing quote, as it stands; an
  // unclosed text runs to the end of the code.
  void CopyText() {
    const auto* quote = static_cast<const char*>(std::memchr(in_, '"', static_cast<std::size_t>(end_ - in_)));
    const std::size_t from = Written();
    Keep(in_, quote != nullptr ? quote : end_);
    if (!inDirective_) candidates_.NoteWithin(text_.data(), from, Written());
    if (quote == nullptr) {
      in_ = end_;
      return;
    }
    in_ = quote;
    KeepOne();
    inText_ = false;
  }

  // The first c at or after in_, or the end; looked for again only once
  // passed, so that code without it is searched once.
  const char* Next(char c, const char*& found) const {
    if (found == nullptr || found < in_) {
      const auto* at = static_cast<const char*>(std::memchr(in_, c, static_cast<std::size_t>(end_ - in_)));
      found = at != nullptr ? at : end_;
    }
    return found;
  }

  // A comment up to, not including, its line break.
  void SkipComment() {
    in_ = std::min(Next('\n', nextLineFeed_), Next('\r', nextCarriageReturn_));
    atLineStart_ = false;
  }

  void LineBreak() {
    const char c = *in_++;
    if (inDirective_) {
      // A directive ends with its line, unless a backslash continues it;
      // a continuation line keeps one blank before its first character.
      blankWaits_ = false;
      inDirective_ = out_ != text_.data() && out_[-1] == '\\';
      WriteLineEnding();
      afterBlank_ = !inDirective_;
      if (c == '\r' && in_ != end_ && *in_ == '\n') ++in_;
    } else {
      // The blanks and line breaks that follow add nothing more.
      WhiteSpace();
      in_ = SkipWhiteSpace(in_, end_);
    }
    atLineStart_ = !inDirective_;
  }

  // Takes the blanks of the clean-ups out of the written text and sets its
  // size.
  void TakeCleanedUpBlanks() {
    char* const text = text_.data();
    std::size_t kept = 0;
    std::size_t from = 0;
    for (const std::size_t blank : candidates_.BlanksTaken()) {
      std::memmove(text + kept, text + from, blank - from);
      kept += blank - from;
      from = blank + 1;
    }
    const std::size_t written = Written();
    std::memmove(text + kept, text + from, written - from);
    text_.resize(kept + written - from);
  }

  const char* in_;
  const char* end_;
  std::string text_;
  char* out_;
  // Whether the code is read from the text's own buffer.
  bool inPlace_ = false;
  bool inText_ = false;
  bool inDirective_ = false;
  // Whether the line's first character other than blanks is still to come.
  bool atLineStart_ = true;
  // Whether more white space adds nothing: after a blank or a directive.
  bool afterBlank_ = false;
  bool blankWaits_ = false;
  // The first line feed and carriage return at or after the last comment.
  const char* nextLineFeed_ = nullptr;
  const char* nextCarriageReturn_ = nullptr;
  CleanUpCandidates candidates_;
};

}  // namespace

std::string ArduinoCompressCode(std::string_view code) { return Squeezer(code).Run(); }

std::string ArduinoCompressCode(std::string&& code) {
  if constexpr (kLineEnding.size() == 1) {
    return Squeezer(std::move(code)).Run();
  } else {
    return Squeezer(std::string_view(code)).Run();
  }
}

std::string BuildArduinoInoExportCompressed(Document& doc) {
  return ArduinoCompressCode(
      ArduinoSketchOfDocument(doc, ArduinoCopyrightHeader(), SketchLines::Layout::AsGiven));
}

void ExportArduinoCompressedButton_Pressed(Document& doc) {
  const std::string sketch = BuildArduinoInoExportCompressed(doc);
  if (SaveArduinoInoText(doc, sketch, "Q7M_Ladder_Arduino_Compressed.ino") == SaveOutcome::Saved) {
    doc.Services().ShowMessage(std::string(kArduinoCompressedExportedMessage));
  }
}

void ExportArduinoCompressed(Document& doc) {
  SaveArduinoInoText(doc, BuildArduinoInoExportCompressed(doc), "ladder_export_compressed.ino");
}

}  // namespace q7m
