#include "codegen/arduino/LineScan.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "model/TextUtil.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace q7m {

namespace {

#if defined(__SSE2__)

// The number of positions in a mask; braces are few.
std::int64_t Count(unsigned mask) {
  std::int64_t n = 0;
  for (; mask != 0; mask &= mask - 1) ++n;
  return n;
}

#endif

}  // namespace

LineScan ScanLine(std::string_view line) { return ScanLine(line, line.size()); }

LineScan ScanLine(std::string_view line, [[maybe_unused]] std::size_t readable) {
  LineScan scan;
#if defined(__SSE2__)
  std::size_t first = line.size();
  std::size_t last = 0;
  std::int64_t openings = 0;
  std::int64_t closings = 0;
  // Takes the sixteen characters at p, of which those in keep count, with
  // positions counted from at.
  const auto take = [&](const char* p, unsigned keep, std::size_t at) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    // White space is the blank and the characters 9 to 13.
    const __m128i control =
        _mm_and_si128(_mm_cmpgt_epi8(chunk, _mm_set1_epi8(8)), _mm_cmplt_epi8(chunk, _mm_set1_epi8(14)));
    const unsigned space = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_or_si128(control, _mm_cmpeq_epi8(chunk, _mm_set1_epi8(' ')))));
    const unsigned nonSpace = ~space & keep;
    if (nonSpace != 0) {
      if (first == line.size()) first = at + static_cast<std::size_t>(std::countr_zero(nonSpace));
      last = at + static_cast<std::size_t>(std::bit_width(nonSpace));
    }
    const __m128i sigil = _mm_cmpeq_epi8(chunk, _mm_set1_epi8('$'));
    const __m128i quote = _mm_cmpeq_epi8(chunk, _mm_set1_epi8('"'));
    const __m128i slash = _mm_cmpeq_epi8(chunk, _mm_set1_epi8('/'));
    const __m128i parenthesis = _mm_cmpeq_epi8(chunk, _mm_set1_epi8('('));
    const __m128i opening = _mm_cmpeq_epi8(chunk, _mm_set1_epi8('{'));
    const __m128i closing = _mm_cmpeq_epi8(chunk, _mm_set1_epi8('}'));
    const __m128i any = _mm_or_si128(_mm_or_si128(_mm_or_si128(sigil, quote), _mm_or_si128(slash, parenthesis)),
                                     _mm_or_si128(opening, closing));
    if ((static_cast<unsigned>(_mm_movemask_epi8(any)) & keep) == 0) return;
    const auto marks = [keep](__m128i m) { return static_cast<unsigned>(_mm_movemask_epi8(m)) & keep; };
    openings += Count(marks(opening));
    closings += Count(marks(closing));
    scan.sigil |= marks(sigil) != 0;
    scan.quote |= marks(quote) != 0;
    scan.slash |= marks(slash) != 0;
    scan.parenthesis |= marks(parenthesis) != 0;
  };
  if (line.size() < 16 && readable >= 16) {
    take(line.data(), (1u << line.size()) - 1, 0);
  } else if (line.size() < 16) {
    // A short line at the end of its text is copied, so that nothing after
    // the text is read.
    alignas(16) char copy[16] = {};
    std::memcpy(copy, line.data(), line.size());
    take(copy, (1u << line.size()) - 1, 0);
  } else {
    std::size_t at = 0;
    for (; at + 16 <= line.size(); at += 16) take(line.data() + at, 0xFFFFu, at);
    if (at < line.size()) {
      // The last sixteen characters, of which those already taken are left
      // out.
      const std::size_t start = line.size() - 16;
      take(line.data() + start, 0xFFFFu & ~((1u << (at - start)) - 1), start);
    }
  }
  scan.trimmed = first < last ? line.substr(first, last - first) : line.substr(line.size());
  // Without texts and comments every brace is code.
  scan.braces = scan.quote || scan.slash ? CountCodeBraces(scan.trimmed) : CodeBraces{openings, closings};
#else
  scan.trimmed = Trim(line);
  for (const char c : scan.trimmed) {
    scan.sigil |= c == '$';
    scan.quote |= c == '"';
    scan.slash |= c == '/';
    scan.parenthesis |= c == '(';
  }
  scan.braces = CountCodeBraces(scan.trimmed);
#endif
  return scan;
}

}  // namespace q7m
