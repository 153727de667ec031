#pragma once

/// Whether the C library's figures of its heap tell what the program holds: the address and thread sanitizers keep a
/// heap of their own, and hold what is freed for a while.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define VELUNDER_OWN_HEAP 1
#endif
#endif
#ifdef VELUNDER_OWN_HEAP
constexpr bool kHeapFiguresTell = false;
#else
constexpr bool kHeapFiguresTell = true;
#endif
