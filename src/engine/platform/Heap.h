#pragma once

/// How the heap is kept small.
namespace engine::Heap {

/// Every thread allocates from one arena. The C library otherwise gives an arena of its own to each thread that meets
/// another in the allocator, and each keeps what was freed in it for itself: the background jobs that load and
/// rasterise leave megabytes behind that way. Called before any other thread starts.
void ShareOneArena();
/// Gives the system back the free memory that the heap holds, as after much was freed at once.
void ReturnFreed();

}  // namespace engine::Heap
