/*
 * Tests how sounds are streamed, decoded and mixed, by comparing samples. DecodeWhole reads a clip
 * directly with vorbisfile as the reference, and ReadStream draws the same clip through
 * SoundStream; FirstDifference and Sounding compare the two. Faults that depend on the first use
 * of a library are sought in forked processes, since a process has only one first time. HeardTest
 * runs the engine with SDL's disk driver, so that what the mixer played can be read back from a
 * file.
 */
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <thread>

#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vorbis/vorbisfile.h>

#include "engine/Engine.h"
#include "engine/Errors.h"
#include "engine/assets/AssetFiles.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SoundStream.h"
#include "engine/scene/Scenes.h"
#include "support/TempFolder.h"

namespace {

using Samples = std::vector<std::int16_t>;

// Throws if the clip does not exist, which fails the test at once.
std::filesystem::path ClipFile(std::string_view clip) {
    return engine::AssetFiles::Find(clip, ".ogg").value();
}

/// The whole file at once, each frame spread over two channels as the mixer has them.
Samples DecodeWhole(const std::filesystem::path& file) {
    OggVorbis_File ogg;
    // An unreadable file gives no samples, so callers check the size before they rely on it.
    if (ov_fopen(file.c_str(), &ogg) != 0) return {};
    const int channels = ov_info(&ogg, -1)->channels;
    // 4096 samples of two bytes each are the 8192 bytes that ov_read is allowed to write.
    Samples whole, piece(4096);
    int section = 0;
    while (const long bytes = ov_read(&ogg, reinterpret_cast<char*>(piece.data()), 8192, 0, 2, 1, &section)) {
        // A negative result is an error in the data; what was decoded until then is returned.
        if (bytes < 0) break;
        for (long i = 0; i < bytes / 2; ++i) {
            whole.push_back(piece[i]);
            // A mono sample is written twice, so that a frame is two samples whatever the file
            // has.
            if (channels == 1) whole.push_back(piece[i]);
        }
    }
    ov_clear(&ogg);
    return whole;
}

/// Reads the way the mixer does, whole frames in pieces of uneven size, while the stream is kept filled.
Samples ReadStream(engine::SoundStream& stream, size_t frames) {
    Samples read, piece;
    // The sizes run 1, 8, 57, 400, 762 and so on, up to 2039 at most, so reads fall at shifting
    // places relative to the stream's own blocks.
    for (size_t size = 1; read.size() < 2 * frames; size = size * 7 % 2039 + 1) {
        // Filling before each read, on the same thread, is what entitles the tests to expect that
        // the stream never starved.
        stream.Fill();
        // Counted in samples, two a frame, and cut at the end so that exactly the frames asked for
        // are read.
        piece.resize(std::min(2 * size, 2 * frames - read.size()));
        stream.Read(piece);
        read.insert(read.end(), piece.begin(), piece.end());
    }
    return read;
}

/// Where two runs of samples first differ, or their length.
size_t FirstDifference(const Samples& got, const Samples& whole, size_t from) {
    for (size_t i = 0; i < got.size(); ++i) {
        // The index wraps round, so a looping stream can be compared over several laps. Here
        // "from" counts samples, not frames, and "whole" must not be empty when there is something
        // to compare.
        if (got[i] != whole[(from + i) % whole.size()]) return i;
    }
    return got.size();
}

/// Without the frames that are silent on both sides, such as those of a pause.
Samples Sounding(const Samples& samples, size_t from = 0) {
    Samples sounding;
    for (size_t i = from; i + 1 < samples.size(); i += 2) {
        // Frames are dropped whole, never one side alone, so left and right stay in step.
        if (samples[i] == 0 && samples[i + 1] == 0) continue;
        sounding.insert(sounding.end(), {samples[i], samples[i + 1]});
    }
    return sounding;
}

TEST(SoundStreamTest, GivesTheSamplesOfAWholeDecodeAndLoopsOverTheEndWithoutASeam) {
    const struct {
        std::string_view clip;  // Mono and stereo.
        float start;
    } kCases[] = {{"Audio/Ambience/rain", 0}, {"Audio/Music/flute1", 0}, {"Audio/Ambience/rain", 7.5f}};
    for (const auto& [clip, start] : kCases) {
        SCOPED_TRACE(std::string(clip) + " from " + std::to_string(start));
        const Samples whole = DecodeWhole(ClipFile(clip));
        ASSERT_GT(whole.size(), 44100u);
        // Seconds to samples: 7.5 s is frame 330,750, which is sample 661,500 with two samples a
        // frame.
        const size_t first = 2 * static_cast<size_t>(start * 44100);
        engine::SoundStream stream(ClipFile(clip), {}, start, true);
        // The size counts samples but the stream is asked for frames. Three quarters of the size
        // is thus one and a half laps, which crosses the seam at least once.
        const Samples read = ReadStream(stream, whole.size() * 3 / 4);
        EXPECT_EQ(FirstDifference(read, whole, first), read.size());
        EXPECT_EQ(stream.Starved(), 0u);
        EXPECT_FALSE(stream.HasEnded());
    }
}

TEST(SoundStreamTest, AShippedLoopJoinsItsEndToItsStartAsSmoothlyAsItGoesOn) {
    std::vector<std::string> loops = {"Audio/Ambience/rain", "Audio/Ambience/wind", "Audio/World/fire",
                                      "Audio/World/boil",    "Audio/World/sizzle",  "Audio/Music/menu"};
    // Clips named for day or night are found by listing the folder, so a new one is tested without
    // being added above.
    for (const std::string& clip : engine::AssetFiles::List("Audio/Ambience", ".ogg")) {
        if (clip.ends_with("Day") || clip.ends_with("Night")) loops.push_back(clip);
    }
    for (const std::string& clip : loops) {
        const Samples whole = DecodeWhole(ClipFile(clip));
        ASSERT_FALSE(whole.empty()) << clip;
        // The channels are interleaved, so neighbours within one channel lie two samples apart.
        for (const size_t channel : {0, 1}) {
            std::vector<int> steps;
            for (size_t i = channel + 2; i < whole.size(); i += 2) steps.push_back(std::abs(whole[i] - whole[i - 2]));
            std::ranges::sort(steps);
            const int seam = std::abs(whole[channel] - whole[whole.size() - 2 + channel]);
            // The jump from the last sample to the first may be no larger than 99.9 percent of the
            // jumps inside the clip: with 100,000 steps, it is held against the one at index
            // 99,900. A click at the seam would stand out above that.
            EXPECT_LE(seam, steps[steps.size() * 999 / 1000]) << clip;
        }
    }
}

TEST(SoundStreamTest, WithoutALoopItEndsInSilence) {
    const Samples whole = DecodeWhole(ClipFile("Audio/Music/flute1"));
    engine::SoundStream stream(ClipFile("Audio/Music/flute1"), {}, 0, false);
    // Half the size is the clip's length in frames; the 10,000 after it have to be pure silence.
    const Samples read = ReadStream(stream, whole.size() / 2 + 10000);
    EXPECT_EQ(FirstDifference(Samples(read.begin(), read.begin() + std::ssize(whole)), whole, 0), whole.size());
    EXPECT_TRUE(std::all_of(read.begin() + std::ssize(whole), read.end(), [](std::int16_t s) { return s == 0; }));
    EXPECT_TRUE(stream.HasEnded());
    EXPECT_EQ(stream.Starved(), 0u);
}

TEST(SoundStreamTest, ForAMixerOfAnotherRateItIsConvertedAndStillEndsOrLoopsWhole) {
    const Samples whole = DecodeWhole(ClipFile("Audio/Ambience/rain"));
    // Multiplied before it is divided, to keep the integer arithmetic exact: 44,100 frames become
    // 48,000.
    const size_t frames = whole.size() / 2 * 48000 / 44100;
    engine::SoundStream once(ClipFile("Audio/Ambience/rain"), {.rate = 48000}, 0, false);
    // A tenth of a second more than the clip needs, so the end is certain to lie inside what was
    // read.
    const Samples read = ReadStream(once, frames + 4800);
    // Looks backwards for the last sample that is not silent. Its distance from the front is the
    // length that was really heard.
    const auto sounding = std::ranges::find_if(read.rbegin(), read.rend(), [](std::int16_t s) { return s != 0; });
    // The resampler keeps a few milliseconds to itself.
    EXPECT_NEAR(static_cast<double>(read.rend() - sounding), 2.0 * frames, 2 * 480);
    EXPECT_TRUE(once.HasEnded());

    engine::SoundStream looped(ClipFile("Audio/Ambience/rain"), {.rate = 48000}, 0, true);
    const Samples lapped = ReadStream(looped, frames * 3 / 2);
    // One and a half laps with at most one percent of silence: if the resampler were drained or
    // restarted at the seam, silent frames there would count against this.
    EXPECT_GT(Sounding(lapped).size(), lapped.size() * 99 / 100) << "a gap where it goes round";
    EXPECT_EQ(looped.Starved(), 0u);
}

TEST(SoundStreamTest, AFileThatIsNoSoundFails) {
    TempFolder folder;
    folder.Write("noise.ogg", "OggS, but no more");
    engine::SoundStream stream(folder.Path() / "noise.ogg", {});
    stream.Fill();
    // A stream that failed still reports ready and ended, so that whoever waits for either goes
    // on; only Failure tells it from a sound that finished.
    EXPECT_TRUE(stream.IsReady());
    EXPECT_TRUE(stream.HasEnded());
    EXPECT_NE(stream.Failure(), "");
}

/// In a process of its own, as a sitting begins: two short clips asked for in one frame, which are decoded side by
/// side. Whether both came to play, with no fault reported.
bool BothPlay(const TempFolder& assets) {
    // The forked process inherits the errors counted so far, which must not be charged to this
    // sitting.
    engine::Errors::Clear();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Engine game(engine::Engine::Options{.sound = true, .extraAssetFolders = {assets.Path()}});
    engine::Instantiate("Two");
    // Decoding takes real time, so the loop sleeps between frames. It gives up after 100 frames,
    // about two seconds.
    for (int frame = 0; frame < 100 && engine::Audio::InUse().channels < 2; ++frame) {
        game.Advance(0.02f);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return engine::Audio::InUse().channels == 2 && engine::Errors::Count() == 0;
}

/// How many of these sittings, each in a process of its own, failed.
int FailedSittings(int sittings, const std::function<bool()>& sitting) {
    int failed = 0;
    for (int i = 0; i < sittings; ++i) {
        const pid_t child = fork();
        // _exit leaves without running destructors or exit handlers. The child holds copies of the
        // test's objects, and a normal exit path could remove the temporary folder that later
        // sittings still read.
        if (child == 0) _exit(sitting() ? 0 : 1);
        int status = 0;
        waitpid(child, &status, 0);
        // A child killed by a signal has no exit code, so a crash counts as a failed sitting too.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failed;
    }
    return failed;
}

/// The first decodes side by side would now and then fail, one sitting in a few.
TEST(ClipTest, TwoClipsFirstAskedForInOneFrameBothPlay) {
    TempFolder assets;
    assets.Write("Two.yaml",
                 "children:\n"
                 "  Tap: {AudioSource: {clip: Audio/Interface/buttonTap, playOnEnable: true}}\n"
                 "  Bag: {AudioSource: {clip: Audio/Interface/bagOpen, playOnEnable: true}}\n");
    EXPECT_EQ(FailedSittings(30, [&] { return BothPlay(assets); }), 0) << "sittings of 30";
}

/// SDL learns what the processor can do when first asked, and two threads that ask at once, as the rasteriser's do with
/// their first pictures, can leave it thinking the processor has none of what it needs to convert sounds. No clip could
/// then be decoded for the rest of the sitting: one sitting in some twelve.
TEST(ClipTest, ClipsPlayAfterThreadsFirstMadePicturesSideBySide) {
    const auto sitting = [] {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::Errors::Clear();
        // Opens the audio alone, without an engine, so that the painters below are the ones to
        // make the first pictures.
        engine::Audio::Open(true);
        constexpr int kThreads = 4;
        std::atomic<int> ready = 0;
        std::vector<std::jthread> painters;
        for (int i = 0; i < kThreads; ++i) {
            painters.emplace_back([&] {
                // A starting gate: each thread counts itself in and spins until all four have.
                // Without it the first could be done before the last had begun, and they would not
                // meet inside SDL.
                for (++ready; ready < kThreads;) {
                }
                SDL_FreeSurface(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32));
            });
        }
        // Destroying a jthread joins it, so the pictures are finished before the first clip is
        // loaded.
        painters.clear();
        engine::Audio::PlayOnce(engine::AudioClip::Load("Audio/Interface/buttonTap"));
        for (int lap = 0; lap < 500 && engine::Audio::InUse().channels < 1; ++lap) {
            engine::Audio::Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return engine::Audio::InUse().channels == 1 && engine::Errors::Count() == 0;
    };
    // At about one failure in twelve, 150 sittings would show some twelve of them, so a clean run
    // is hardly luck.
    EXPECT_EQ(FailedSittings(150, sitting), 0) << "sittings of 150";
}

/// A real mixer that writes what it plays to a file, in real time.
class HeardTest : public testing::Test {
protected:
    HeardTest() {
        // Cleared before the engine starts, so that faults during its start count against the
        // test.
        engine::Errors::Clear();
        game.emplace(engine::Engine::Options{.sound = true, .extraAssetFolders = {assets.Path()}});
    }
    ~HeardTest() override {
        // The engine is shut down before the count is read, so that errors raised while closing
        // are seen as well.
        game.reset();
        EXPECT_EQ(engine::Errors::Count(), 0) << engine::Errors::Last();
    }

    engine::Ref<engine::AudioSource> Make(std::string_view yaml) {
        // A fresh name for each object, Made1, Made2 and so on, so that a second template does not
        // overwrite the first.
        const std::string path = "Made" + std::to_string(++made);
        assets.Write(path + ".yaml", yaml);
        return engine::Instantiate(path)->Get<engine::AudioSource>();
    }

    /// Frames in real time, until the condition holds.
    bool RealSeconds(float seconds, const std::function<bool()>& until = {}) {
        constexpr float kFrame = 0.02f;
        for (float waited = 0; waited < seconds; waited += kFrame) {
            game->Advance(kFrame);
            if (until && until()) return true;
            // Sleeps as long as the frame claims to last, because the mixer runs by the real clock
            // and game time has to keep pace with it.
            std::this_thread::sleep_for(std::chrono::duration<float>(kFrame));
        }
        // Running out of time is success when there was no condition to wait for, and failure when
        // there was.
        return !until;
    }

    Samples Recording() {
        // Closes the engine, and with it the device, so that the file is complete before it is
        // read. The game is gone afterwards, so this must be the last step of a test.
        game.reset();
        std::ifstream file(assets.Path() / "mix.raw", std::ios::binary | std::ios::ate);
        // The file was opened at its end, so the position is its size in bytes; half of that is
        // the number of samples.
        Samples recorded(static_cast<size_t>(file.tellg()) / 2);
        file.seekg(0).read(reinterpret_cast<char*>(recorded.data()), std::ssize(recorded) * 2);
        return recorded;
    }

    TempFolder assets;
    // Sets SDL's environment as a member is initialised, after the folder it points to exists and
    // before the constructor's body starts the engine. SDL reads these variables when it opens the
    // audio, so setting them later would have no effect.
    struct Device {
        explicit Device(const TempFolder& folder) {
            setenv("SDL_AUDIODRIVER", "disk", 1);
            setenv("SDL_DISKAUDIOFILE", (folder.Path() / "mix.raw").c_str(), 1);
        }
    } device{assets};
    // Optional, so that it can start after the device is set up and be ended early by Recording.
    std::optional<engine::Engine> game;

private:
    int made = 0;
};

TEST_F(HeardTest, AStreamedLoopReachesTheMixerSampleForSampleAndPausesWhereItIs) {
    Make("AudioSource: {clip: Audio/Ambience/rain, loop: true, playOnEnable: true}");
    // One channel in use, and one stream. Waiting for this keeps the time needed to start the clip
    // out of the spans measured below.
    ASSERT_TRUE(RealSeconds(2, [] { return engine::Audio::InUse() == engine::Audio::Usage{1, 1}; }));
    RealSeconds(0.4f);
    engine::Audio::SetPaused(true);
    RealSeconds(0.4f);
    engine::Audio::SetPaused(false);
    RealSeconds(0.4f);
    const Samples recorded = Recording();
    // Dropping silent frames joins what was heard before the pause to what came after it. A sample
    // lost or repeated at the pause would then show up as a difference from the file.
    const Samples heard = Sounding(recorded);
    ASSERT_GT(heard.size(), 2 * 44100u / 2) << "less than half a second was heard";
    // The pause lasts 0.4 s, and at least a quarter of a second of it must be found as silence.
    EXPECT_GT(recorded.size() - heard.size(), 2 * 44100u / 4) << "the pause was not silent";
    // Filtered in the same way, since silent frames of the clip itself are missing from the
    // recording too.
    const Samples whole = Sounding(DecodeWhole(ClipFile("Audio/Ambience/rain")));
    EXPECT_EQ(FirstDifference(heard, whole, 0), heard.size());
}

TEST_F(HeardTest, AStoppedOrDestroyedSourceGivesItsChannelBack) {
    using Usage = engine::Audio::Usage;
    const auto nothing = [] { return engine::Audio::InUse() == Usage{}; };
    // Three ways for a source to fall silent: stopped itself, its object switched off, or its
    // object destroyed. Each has to free both the channel and the stream.
    const std::function<void(engine::AudioSource&)> kEndings[] = {
        [](engine::AudioSource& source) { source.Stop(); },
        [](engine::AudioSource& source) { source.Owner().SetActive(false); },
        [](engine::AudioSource& source) { source.Owner().Destroy(); },
    };
    for (size_t ending = 0; ending < std::size(kEndings); ++ending) {
        SCOPED_TRACE(ending);
        const auto rain = Make("AudioSource: {clip: Audio/Ambience/rain, loop: true, playOnEnable: true}");
        const auto wind = Make("AudioSource: {clip: Audio/Ambience/wind, loop: true, playOnEnable: true}");
        const auto tap = Make("AudioSource: {clip: Audio/Interface/buttonTap, loop: true, playOnEnable: true}");
        // Three channels but two streams: the short tap takes a channel without being streamed, so
        // both kinds of clip are covered.
        ASSERT_TRUE(RealSeconds(2, [] { return engine::Audio::InUse() == Usage{3, 2}; }));
        kEndings[ending](*rain);
        kEndings[ending](*wind);
        kEndings[ending](*tap);
        // The channels need not be free at once; they have up to a second of frames to come back,
        // and the next round starts from none in use.
        EXPECT_TRUE(RealSeconds(1, nothing)) << engine::Audio::InUse().channels;
    }

    // A long clip played once rings out in the mixer after its own time has ended.
    const engine::AudioClip owl = engine::AudioClip::Load("Audio/Ambience/owl");
    engine::Audio::PlayOnce(owl);
    ASSERT_TRUE(RealSeconds(1, [] { return engine::Audio::InUse() == Usage{1, 1}; }));
    // Waits for the clip's whole length and a second more, as the mixer still has to play out what
    // it was given.
    EXPECT_TRUE(RealSeconds(owl.Length() + 1, nothing));
}

}  // namespace
