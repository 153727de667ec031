#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// What the mixer plays: signed 16-bit samples, interleaved.
struct SoundFormat {
    int rate = 44100;
    int channels = 2;
};

/// An Ogg file decoded a little ahead of a mixer channel, so that a long clip needs no more memory than that.
/// One thread fills it and another reads it; a loop goes on over its end without a seam.
class SoundStream {
public:
    /// Opens nothing yet: the first Fill does. Starts this many seconds in, wrapped round a loop's length.
    SoundStream(std::filesystem::path file, SoundFormat format, float start = 0, bool loop = false);
    ~SoundStream();
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;

    /// May be changed while it plays: it then ends, or goes on, at the next end of the file.
    std::atomic<bool> loop;

    /// Decodes until the buffer is full or the file has ended. Not on the reading thread.
    void Fill();
    /// Copies what is decoded into `samples`, and silence where nothing is yet. Never waits, opens or allocates.
    void Read(std::span<std::int16_t> samples);

    /// Enough is decoded to start a channel, or it has failed.
    bool IsReady() const { return ready; }
    /// The file has ended, without a loop, and all of it has been read.
    bool HasEnded() const;
    /// Why the file could not be decoded; empty while it can.
    std::string Failure() const;
    /// Samples that a read wanted before the decoder had them, other than after the end.
    std::uint64_t Starved() const { return starved; }

private:
    struct Decoder;

    /// Reports why it cannot go on, and gives false for its caller to return.
    bool Fail(std::string why);
    /// False when it has failed.
    bool Open();
    /// Moves what the converter has finished into the buffer; false when there was nothing or no room.
    bool TakeConverted();
    /// Whether more is to be decoded now: not while the converter still holds some, nor after the end, unless it loops.
    bool KeepsOn();
    /// Decodes a piece into the buffer or the converter; false when there is no room.
    bool DecodePiece();
    void Write(std::span<const std::int16_t> samples);
    size_t Space() const { return buffer.size() - (written - taken); }

    std::filesystem::path file;
    SoundFormat format;
    float start;
    std::unique_ptr<Decoder> decoder;
    /// A ring of samples: `written` and `taken` only grow, and their difference is what waits to be read.
    std::vector<std::int16_t> buffer;
    std::atomic<std::uint64_t> written = 0, taken = 0, starved = 0;
    std::atomic<bool> ready = false, atEnd = false, failed = false;
    std::string failure;  ///< Written before `failed` is set.
};

/// A thread that keeps streams filled for as long as anything else holds them.
namespace SoundStreams {

void Start();
void Add(std::shared_ptr<SoundStream> stream);
/// Drops every stream.
void Stop();
/// Streams that have not been destroyed, held by the thread or not.
int Count();

}  // namespace SoundStreams
}  // namespace engine
