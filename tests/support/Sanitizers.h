// Whether the tests run under AddressSanitizer (the asan preset, a debug build), where the
// longest sweeps would take minutes and are cut short.
#pragma once

namespace tessaro::test {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kUnderSanitizers = true;
#elif defined(__has_feature)
inline constexpr bool kUnderSanitizers = __has_feature(address_sanitizer);
#else
inline constexpr bool kUnderSanitizers = false;
#endif

} // namespace tessaro::test
