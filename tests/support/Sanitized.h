#pragma once

// Whether this build runs under AddressSanitizer (scripts/test --sanitize, with GCC or clang). Its checks
// slow every call by a factor that differs from call to call, and its allocator pads every block and holds
// freed memory back for a while, so a bound on time or memory measured against another piece of work does
// not hold there; what a test checks of the result does.
namespace braidmere::test {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif
#else
inline constexpr bool kSanitized = false;
#endif

} // namespace braidmere::test
