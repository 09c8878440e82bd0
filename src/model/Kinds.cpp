/*
 * Lookups over the kKinds table. Code to Kind goes through a hash map built once from the table,
 * and Kind to row goes by index, which the static_assert ties to the enumeration order.
 */
#include "model/Kinds.h"

#include <string>
#include <unordered_map>

#include "model/TextUtil.h"

namespace q7m {

namespace {

// A row out of order would make InfoOf return another kind's row; the build fails instead.
static_assert(
    [] {
      for (std::size_t i = 0; i < kKinds.size(); ++i) {
        if (static_cast<std::size_t>(kKinds[i].kind) != i) return false;
      }
      return true;
    }(),
    "the kind table follows the order of the Kind enumeration");

// Keyed by the codes of the table itself, so that a lookup copies nothing.
const std::unordered_map<std::string_view, Kind>& KindsByCode() {
  // Built on first use; the initialization of a function-local static runs once, even with several
  // threads.
  static const std::unordered_map<std::string_view, Kind> byCode = [] {
    std::unordered_map<std::string_view, Kind> map;
    for (const KindInfo& info : kKinds) map.emplace(info.code, info.kind);
    return map;
  }();
  return byCode;
}

// The longest code, "INCLUDE_PRELOOP_FILE", has 20 characters. Any longer text is rejected before
// a lookup or an upper-case copy.
constexpr std::size_t kLongestCode = [] {
  std::size_t longest = 0;
  for (const KindInfo& info : kKinds) longest = info.code.size() > longest ? info.code.size() : longest;
  return longest;
}();

}  // namespace

Kind KindFromCode(std::string_view code) {
  // "include_file" passes the length test, misses the exact lookup and is found once upper-cased.
  if (code.size() > kLongestCode) return Kind::Unknown;
  const auto& byCode = KindsByCode();
  auto it = byCode.find(code);
  if (it == byCode.end()) {
    // Codes are stored upper-case; only a code in other letter case gets here.
    const std::string upper = ToUpperAscii(code);
    it = byCode.find(upper);
    if (it == byCode.end()) return Kind::Unknown;
  }
  return it->second;
}

// Kind::Unknown is index 40, past the 40 rows, so at() throws std::out_of_range. CodeOf and
// IsContact test for Unknown first.
const KindInfo& InfoOf(Kind kind) { return kKinds.at(static_cast<std::size_t>(kind)); }

std::string_view CodeOf(Kind kind) { return kind == Kind::Unknown ? std::string_view() : InfoOf(kind).code; }

bool IsContact(std::string_view code) {
  const Kind kind = KindFromCode(code);
  return kind != Kind::Unknown && InfoOf(kind).contact;
}

}  // namespace q7m
