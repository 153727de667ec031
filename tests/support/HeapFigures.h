#pragma once

/// Whether the C library's figures of its heap tell what the program holds: the address sanitizer keeps a heap of its
/// own, and holds what is freed for a while.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELUNDER_OWN_HEAP 1
#endif
#endif
#ifdef VELUNDER_OWN_HEAP
constexpr bool kHeapFiguresTell = false;
#else
constexpr bool kHeapFiguresTell = true;
#endif
