#pragma once

#include <system_error>

// Reading a double from its decimal text, as std::from_chars does. Where the standard library has
// no from_chars for double (libc++ before LLVM 20, as in WebAssembly builds), fast_float's serves:
// the library the standard libraries' own came from, which reads the same texts the same way and
// reports a number out of range as they do. The build chooses, in calc/CMakeLists.txt.
#ifdef VELNOR_FAST_FLOAT_HEADER
#include VELNOR_FAST_FLOAT_HEADER
#else
#include <charconv>
#endif

namespace velnor {

struct DecimalRead {
  const char* end;
  std::errc ec;
};

inline DecimalRead ReadDecimal(const char* first, const char* last, double& value) {
#ifdef VELNOR_FAST_FLOAT_HEADER
  const auto result = fast_float::from_chars(first, last, value);
#else
  const auto result = std::from_chars(first, last, value);
#endif
  return {result.ptr, result.ec};
}

}  // namespace velnor
