/*
 * Decodes Ogg Vorbis files a little ahead of playback, on one background thread that goes round
 * the streams handed to Add. Each lap calls Fill, which opens the file the first time and then
 * moves samples, through a converter where one is needed, into the stream's ring until that is
 * full or the file ends. Read empties the ring from the playing side without a lock, because only
 * the filling side advances `written` and only the reading side `taken`. Start must come before
 * Add, since it drops the streams already listed.
 */
#include "engine/audio/SoundStream.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include <SDL.h>
#include <vorbis/vorbisfile.h>

namespace engine {

namespace {

/// A third of a second ahead: enough for a decoding thread that is kept waiting on a busy machine.
constexpr size_t kBufferedFrames = 16384;
/// What is decoded at a time.
constexpr size_t kPieceFrames = 1024;
// Makes ov_read give samples in the machine's own byte order, which AUDIO_S16SYS and the 16-bit
// copies rely on.
constexpr int kBigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN;

std::atomic<int> existing = 0;

/// Copies into a ring at `at`, or out of it, in at most two pieces.
template <typename Copy>
void InTwoPieces(size_t at, size_t count, size_t size, Copy copy) {
    // With a size of 32768, 20 samples at 32760 go as 8 to the end of the ring and 12 from its
    // beginning. When all fit before the end, the second copy has a count of 0.
    const size_t start = at % size, first = std::min(count, size - start);
    copy(start, 0, first);
    copy(0, first, count - first);
}

}  // namespace

struct SoundStream::Decoder {
    OggVorbis_File file{};
    bool open = false;
    int channels = 0;
    long rate = 0;
    /// Only where the file's rate or channels differ from the mixer's, and mono is not simply doubled.
    SDL_AudioStream* converter = nullptr;
    // The converter gives up its last samples only when flushed, and this keeps that to once.
    bool flushed = false;
    // The decoder has reached the end; the stream's `atEnd` follows only when the converter is
    // empty too.
    bool atFileEnd = false;
    bool decodedSinceSeek = false;
    std::vector<std::int16_t> decoded, converted;

    ~Decoder() {
        if (converter) SDL_FreeAudioStream(converter);
        if (open) ov_clear(&file);
    }
};

SoundStream::SoundStream(std::filesystem::path file, SoundFormat format, float start, bool loop)
    : loop(loop), file(std::move(file)), format(format), start(start), buffer(kBufferedFrames * format.channels) {
    ++existing;
}

SoundStream::~SoundStream() {
    --existing;
}

void SoundStream::Fill() {
    // A failure is final: every later lap returns here.
    if (failed || (!decoder && !Open())) return;
    // Until the buffer is full, or the file has ended or failed.
    for (bool more = true; more && !failed;) more = TakeConverted() || (KeepsOn() && DecodePiece());
    ready = true;
}

// The text is stored before `failed`, so whoever sees `failed` can read it. Setting `ready` as
// well keeps a caller that waits for IsReady from waiting forever.
bool SoundStream::Fail(std::string why) {
    failure = std::move(why);
    failed = ready = true;
    return false;
}

bool SoundStream::Open() {
    decoder = std::make_unique<Decoder>();
    Decoder& d = *decoder;
    if (ov_fopen(file.c_str(), &d.file) != 0) return Fail("not an Ogg Vorbis file");
    d.open = true;
    const vorbis_info* info = ov_info(&d.file, -1);
    d.channels = info->channels;
    d.rate = info->rate;
    const ogg_int64_t length = ov_pcm_total(&d.file, -1);
    ogg_int64_t first = std::llround(static_cast<double>(start) * d.rate);
    // A start of 5 s in a 3 s loop at 44100 Hz is frame 220500, which wraps to 88200, or 2 s in.
    // Without a loop, a start past the end leaves nothing to decode.
    if (loop && length > 0) first %= length;
    if (length > 0 && first >= length) {
        d.atFileEnd = true;
    } else if (first > 0 && ov_pcm_seek(&d.file, first) != 0) {
        return Fail("cannot seek");
    }
    const bool doubled = d.channels == 1 && format.channels == 2;
    if (d.rate != format.rate || (d.channels != format.channels && !doubled)) {
        d.converter = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(d.channels), static_cast<int>(d.rate),
                                         AUDIO_S16SYS, static_cast<Uint8>(format.channels), format.rate);
        if (!d.converter) return Fail(SDL_GetError());
    }
    d.decoded.resize(kPieceFrames * d.channels);
    d.converted.resize(kPieceFrames * format.channels);
    return true;
}

bool SoundStream::TakeConverted() {
    Decoder& d = *decoder;
    if (!d.converter) return false;
    const size_t frame = format.channels;
    const size_t holds = static_cast<size_t>(SDL_AudioStreamAvailable(d.converter)) / sizeof(std::int16_t);
    // Rounded down to whole frames, so that left and right never change places in the ring.
    const size_t count = std::min({holds, Space(), d.converted.size()}) / frame * frame;
    if (count == 0) return false;
    const int got = SDL_AudioStreamGet(d.converter, d.converted.data(), static_cast<int>(count * sizeof(std::int16_t)));
    if (got < 0) return Fail(SDL_GetError());
    Write(std::span(d.converted).first(static_cast<size_t>(got) / sizeof(std::int16_t)));
    return true;
}

bool SoundStream::KeepsOn() {
    Decoder& d = *decoder;
    // What the converter holds must go first, and there is no room for it.
    if (d.converter && SDL_AudioStreamAvailable(d.converter) > 0) return false;
    if (!d.atFileEnd) return true;
    if (!loop) {
        // The flush frees the converter's tail, and true lets Fill come round again to take it. A
        // loop skips this, so that the converter runs on over the seam.
        if (d.converter && !std::exchange(d.flushed, true)) {
            SDL_AudioStreamFlush(d.converter);
            return true;
        }
        atEnd = true;
        return false;
    }
    // A file that yields nothing between two ends would otherwise be rewound forever within one
    // Fill.
    if (!d.decodedSinceSeek) return Fail("no samples");
    if (ov_pcm_seek(&d.file, 0) != 0) return Fail("cannot loop");
    d.atFileEnd = d.decodedSinceSeek = false;
    atEnd = false;
    return true;
}

bool SoundStream::DecodePiece() {
    Decoder& d = *decoder;
    const size_t frame = format.channels;
    // The most that fits once doubled; a converter takes any amount.
    const size_t frames = d.converter ? kPieceFrames : std::min(kPieceFrames, Space() / frame);
    if (frames == 0) return false;
    int section = 0;
    const long bytes =
        ov_read(&d.file, reinterpret_cast<char*>(d.decoded.data()),
                static_cast<int>(frames * d.channels * sizeof(std::int16_t)), kBigEndian, 2, 1, &section);
    // A gap in the data is skipped, and decoding goes on behind it.
    if (bytes == OV_HOLE) return true;
    if (bytes < 0) return Fail("damaged at " + std::to_string(ov_pcm_tell(&d.file)));
    if (bytes == 0) {
        d.atFileEnd = true;
        return true;
    }
    d.decodedSinceSeek = true;
    const auto samples = std::span(d.decoded).first(static_cast<size_t>(bytes) / sizeof(std::int16_t));
    if (d.converter) {
        if (SDL_AudioStreamPut(d.converter, samples.data(), static_cast<int>(bytes)) != 0) return Fail(SDL_GetError());
    } else if (d.channels == format.channels) {
        Write(samples);
    } else {
        for (size_t i = 0; i < samples.size(); ++i) d.converted[2 * i] = d.converted[2 * i + 1] = samples[i];
        Write(std::span(d.converted).first(2 * samples.size()));
    }
    return true;
}

void SoundStream::Write(std::span<const std::int16_t> samples) {
    const std::uint64_t at = written;
    InTwoPieces(at, samples.size(), buffer.size(), [&](size_t to, size_t from, size_t count) {
        std::memcpy(buffer.data() + to, samples.data() + from, count * sizeof(std::int16_t));
    });
    // Advanced only after the copy, so the reader never counts samples that are not there yet.
    written = at + samples.size();
}

void SoundStream::Read(std::span<std::int16_t> samples) {
    const std::uint64_t at = taken;
    const size_t frame = format.channels;
    // `written` may grow meanwhile, which only means that this read takes less than it could. If
    // 2048 samples are wanted and 1500 wait, 1500 are copied, 548 become silence and `starved`
    // grows by 548.
    const size_t count = std::min<size_t>(written - at, samples.size()) / frame * frame;
    InTwoPieces(at, count, buffer.size(), [&](size_t from, size_t to, size_t part) {
        std::memcpy(samples.data() + to, buffer.data() + from, part * sizeof(std::int16_t));
    });
    std::fill(samples.begin() + static_cast<std::ptrdiff_t>(count), samples.end(), std::int16_t{0});
    taken = at + count;
    if (count < samples.size() && !atEnd && !failed) starved += samples.size() - count;
}

bool SoundStream::HasEnded() const {
    // A failure ends the stream at once, even with samples left in the ring.
    return failed || (atEnd && written == taken);
}

std::string SoundStream::Failure() const {
    return failed ? failure : std::string();
}

namespace {

// Guards `streams`, `stopping` and `added` while the thread runs.
std::mutex mutex;
std::condition_variable wake;
std::vector<std::shared_ptr<SoundStream>> streams;
std::thread filler;
bool stopping = false, added = false;

void FillStreams() {
    // Often enough that each lap decodes only a little, so that a new stream starts soon.
    constexpr auto kLap = std::chrono::milliseconds(10);
    std::vector<std::shared_ptr<SoundStream>> lap;
    std::unique_lock lock(mutex);
    while (!stopping) {
        // A count of 1 means that only this list still holds the stream, so it is destroyed here,
        // on the filling thread.
        std::erase_if(streams, [](const std::shared_ptr<SoundStream>& stream) { return stream.use_count() == 1; });
        lap = streams;
        // Cleared before the lap, so that an Add during it cuts the wait below short.
        added = false;
        // Decoding runs unlocked, on the copied list, so Add need not wait for it.
        lock.unlock();
        for (const std::shared_ptr<SoundStream>& stream : lap) stream->Fill();
        // These copies must go before the next look at use_count, or no stream would ever count as
        // dropped.
        lap.clear();
        lock.lock();
        const auto due = [] { return stopping || added; };
        // With nothing to fill it sleeps until there is.
        if (streams.empty()) {
            wake.wait(lock, due);
        } else {
            wake.wait_for(lock, kLap, due);
        }
    }
}

}  // namespace

void SoundStreams::Start() {
    // Assigning to a thread that is still joinable would end the program. Stop also leaves
    // `stopping` set, hence the order.
    Stop();
    stopping = false;
    filler = std::thread(FillStreams);
}

void SoundStreams::Add(std::shared_ptr<SoundStream> stream) {
    {
        const std::lock_guard lock(mutex);
        streams.push_back(std::move(stream));
        added = true;
    }
    wake.notify_one();
}

void SoundStreams::Stop() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_one();
    if (filler.joinable()) filler.join();
    // No lock is needed once the thread has been joined. Streams held elsewhere live on but are no
    // longer filled.
    streams.clear();
}

int SoundStreams::Count() {
    return existing;
}

}  // namespace engine
