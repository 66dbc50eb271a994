#pragma once

// CAVEKEY_ASAN is 1 in builds under the address sanitizer, whichever compiler made them
// (GCC says so with a macro, clang only through __has_feature).
#if defined(__SANITIZE_ADDRESS__)
#define CAVEKEY_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CAVEKEY_ASAN 1
#endif
#endif
#ifndef CAVEKEY_ASAN
#define CAVEKEY_ASAN 0
#endif
