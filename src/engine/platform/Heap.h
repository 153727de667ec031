#pragma once

/// How the heap is kept small.
namespace engine::Heap {

/// Every thread allocates from one arena. The C library otherwise gives an arena of its own to each thread that meets
/// another in the allocator, and each keeps what was freed in it for itself: the background jobs that load and
/// rasterise leave megabytes behind that way. Called before any other thread starts.
void ShareOneArena();
/// Gives the system back the free memory that the heap holds, as after much was freed at once.
void ReturnFreed();
/// The same, once a second of frames, called once a frame with its length. What frames free, as pictures and objects
/// come and go along a walk, lies in pages between blocks still in use, which the heap keeps until it is told to give
/// them back; that takes it well under a millisecond. Counted in the frames' own time, so that the driver, which plays
/// far faster than real time, gives the heap back as often per frame as a sitting does.
void ReturnFreedNowAndThen(float frameSeconds);

}  // namespace engine::Heap
