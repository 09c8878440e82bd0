#include "codegen/arduino/LineScan.h"

#include <algorithm>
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

unsigned Mask(__m128i marks) { return static_cast<unsigned>(_mm_movemask_epi8(marks)); }

__m128i Equal(__m128i chunk, char c) { return _mm_cmpeq_epi8(chunk, _mm_set1_epi8(c)); }

// Scans the text from start on, sixteen characters at a time: to the first
// CR or LF when line breaks end the line, else to the end of the text.
ScannedLine Scan(std::string_view text, std::size_t start, bool breaksEnd) {
  // Written where the caller receives it.
  ScannedLine found;
  LineScan& scan = found.scan;
  std::size_t end = text.size();
  std::size_t first = std::string_view::npos;  // of the trimmed text, from start
  std::size_t last = 0;
  std::int64_t openings = 0;
  std::int64_t closings = 0;
  for (std::size_t at = start; at < end; at += 16) {
    const std::size_t left = text.size() - at;
    __m128i chunk;
    unsigned keep = 0xFFFFu;
    if (left >= 16) {
      chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at));
    } else {
      // The end of the text is copied, so that nothing after it is read.
      alignas(16) char tail[16] = {};
      std::memcpy(tail, text.data() + at, left);
      chunk = _mm_load_si128(reinterpret_cast<const __m128i*>(tail));
      keep = (1u << left) - 1;
    }
    if (breaksEnd) {
      const unsigned breaks = Mask(_mm_or_si128(Equal(chunk, '\n'), Equal(chunk, '\r'))) & keep;
      if (breaks != 0) {
        const int position = std::countr_zero(breaks);
        keep &= (1u << position) - 1;
        end = at + static_cast<std::size_t>(position);
      }
    }
    // White space is the blank and the characters 9 to 13.
    const __m128i control =
        _mm_and_si128(_mm_cmpgt_epi8(chunk, _mm_set1_epi8(8)), _mm_cmplt_epi8(chunk, _mm_set1_epi8(14)));
    const unsigned nonSpace = ~Mask(_mm_or_si128(control, Equal(chunk, ' '))) & keep;
    if (nonSpace != 0) {
      if (first == std::string_view::npos) first = at - start + static_cast<std::size_t>(std::countr_zero(nonSpace));
      last = at - start + static_cast<std::size_t>(std::bit_width(nonSpace));
    }
    const __m128i sigil = Equal(chunk, '$');
    const __m128i quote = Equal(chunk, '"');
    const __m128i slash = Equal(chunk, '/');
    const __m128i parenthesis = Equal(chunk, '(');
    const __m128i opening = Equal(chunk, '{');
    const __m128i closing = Equal(chunk, '}');
    const __m128i any = _mm_or_si128(_mm_or_si128(_mm_or_si128(sigil, quote), _mm_or_si128(slash, parenthesis)),
                                     _mm_or_si128(opening, closing));
    if ((Mask(any) & keep) == 0) continue;
    openings += Count(Mask(opening) & keep);
    closings += Count(Mask(closing) & keep);
    scan.sigil |= (Mask(sigil) & keep) != 0;
    scan.quote |= (Mask(quote) & keep) != 0;
    scan.slash |= (Mask(slash) & keep) != 0;
    scan.parenthesis |= (Mask(parenthesis) & keep) != 0;
  }
  found.line = text.substr(start, end - start);
  scan.trimmed = first == std::string_view::npos ? found.line.substr(found.line.size()) : found.line.substr(first, last - first);
  // Without texts and comments every brace is code.
  scan.braces = scan.quote || scan.slash ? CountCodeBraces(scan.trimmed) : CodeBraces{openings, closings};
  return found;
}

#else

ScannedLine Scan(std::string_view text, std::size_t start, bool breaksEnd) {
  std::size_t end = text.size();
  if (breaksEnd) end = std::min(text.find('\n', start), text.find('\r', start));
  if (end == std::string_view::npos) end = text.size();
  const std::string_view line = text.substr(start, end - start);
  LineScan scan;
  scan.trimmed = Trim(line);
  for (const char c : scan.trimmed) {
    scan.sigil |= c == '$';
    scan.quote |= c == '"';
    scan.slash |= c == '/';
    scan.parenthesis |= c == '(';
  }
  scan.braces = CountCodeBraces(scan.trimmed);
  return {line, scan};
}

#endif

}  // namespace

LineScan ScanLine(std::string_view line) { return Scan(line, 0, false).scan; }

ScannedLine ScanLineAt(std::string_view text, std::size_t start) { return Scan(text, start, true); }

}  // namespace q7m
