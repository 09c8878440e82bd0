// Fuzz target: any project text is loaded and saved, and the saved text is
// loaded and saved again. Nothing may crash, and the second save must equal
// the first: a project the editor has saved once stays as it is.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzEditor.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  q7m::fuzz::RequireStableRoundTrip(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
