#pragma once

#include <string_view>

namespace q7m {

// The line ending that every writer of the program uses: the host's own.
#ifdef _WIN32
inline constexpr std::string_view kLineEnding = "\r\n";
#else
inline constexpr std::string_view kLineEnding = "\n";
#endif

}  // namespace q7m
