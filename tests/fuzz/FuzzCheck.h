#pragma once

#include <cstdio>
#include <cstdlib>

namespace q7m::fuzz {

// Ends the process with the rule's text when the rule does not hold, so
// that the fuzzer keeps the input as a crash and the replay fails.
inline void Require(bool holds, const char* rule) {
  if (holds) return;
  std::fprintf(stderr, "fuzz rule broken: %s\n", rule);
  std::abort();
}

}  // namespace q7m::fuzz
