#include "engine/audio/Audio.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <span>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/Components.h"
#include "engine/Errors.h"
#include "engine/assets/AssetFiles.h"
#include "engine/assets/Fields.h"
#include "engine/audio/SoundStream.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Time.h"

namespace engine {

struct AudioClipData {
    std::string path;
    std::filesystem::path file;
    float length = 0;
    /// A short clip's, decoded on another thread when first played, so that no frame waits for it, and kept.
    std::shared_future<Mix_Chunk*> samples;
    bool broken = false;  ///< A long clip that could not be decoded, which has been reported.
};

namespace {

constexpr int kChannels = 32;
constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
/// Longer clips, the loops and the music, are decoded as they play, a little ahead of the mixer.
constexpr float kLongestDecoded = 1.5f;

/// A clip being played. It keeps its own time, so the game behaves the same with and without a device.
struct Voice {
    std::uint64_t id;
    AudioClipData* clip;
    Ref<AudioSource> source;  ///< None for a clip played once by itself.
    float volume = 1;
    float played = 0;
    std::optional<int> channel;
    bool looping = false;  ///< What the channel was last told.
    bool fresh = true;     ///< It begins now, so the time that the frame took is not its own.
    /// A long clip's, from when it is asked for until its channel is halted.
    std::shared_ptr<SoundStream> stream;
};

/// A long clip that has ended in its own time, while the mixer, which runs a little behind, still plays its last part.
struct RingingOut {
    int channel;
    std::shared_ptr<SoundStream> stream;
    float left = 0.5f;  ///< Seconds, at most: the mixer is not that far behind.
};

std::map<std::string, AudioClipData, std::less<>> clips;
std::vector<Voice> voices;
std::vector<RingingOut> ringingOut;
std::uint64_t lastVoice = 0;
bool hasDevice = false, paused = false, muted = false;
AudioClip buttonClip;
SoundFormat deviceFormat;
/// Loops on a long clip's channel, and its effect puts the stream in its place.
std::vector<Uint8> silentSamples;
Mix_Chunk* silence = nullptr;

/// From the sample rate in the first page and the sample count in the last.
std::optional<float> OggLength(const std::filesystem::path& file) {
    constexpr std::streamoff kLongestPage = 65536;
    constexpr std::string_view kFormatMark = "\x01vorbis", kPageMark = "OggS";
    constexpr size_t kRateOffset = 12, kCountOffset = 6;
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    const std::streamoff size = std::max<std::streamoff>(stream.tellg(), 0);
    std::string head(std::min<std::streamoff>(size, 128), 0), tail(std::min(size, kLongestPage), 0);
    stream.seekg(0).read(head.data(), std::ssize(head));
    stream.seekg(size - std::ssize(tail)).read(tail.data(), std::ssize(tail));
    const size_t format = head.find(kFormatMark), page = tail.rfind(kPageMark);
    std::uint32_t rate = 0;
    std::int64_t count = 0;
    if (format == head.npos || format + kRateOffset + sizeof rate > head.size()) return std::nullopt;
    if (page == tail.npos || page + kCountOffset + sizeof count > tail.size()) return std::nullopt;
    std::memcpy(&rate, &head[format + kRateOffset], sizeof rate);
    std::memcpy(&count, &tail[page + kCountOffset], sizeof count);
    return rate > 0 && count > 0 ? std::optional(static_cast<float>(count) / rate) : std::nullopt;
}

bool IsStreamed(const AudioClipData& clip) {
    return clip.length > kLongestDecoded;
}

bool IsDecoded(const AudioClipData& clip) {
    return clip.samples.valid() && clip.samples.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void ReleaseSamples(AudioClipData& clip) {
    if (clip.samples.valid()) Mix_FreeChunk(std::exchange(clip.samples, {}).get());
}

/// Halting a channel also takes its stream's effect off, under the mixer's lock.
void Silence(Voice& voice) {
    if (const std::optional<int> channel = std::exchange(voice.channel, {})) Mix_HaltChannel(*channel);
    voice.stream.reset();
}

bool IsTaken(int channel) {
    return std::ranges::find(voices, channel, &Voice::channel) != voices.end();
}

float Loudness(const Voice& voice) {
    if (muted) return 0;
    const AudioSource* source = voice.source.Get();
    if (!source) return voice.volume;
    const Ref<Camera> camera = Camera::Main();
    if (source->range <= 0 || !camera) return source->volume;
    const float distance = Distance(source->Position(), camera->ScreenToGround(Screen::Size() / 2.f));
    return source->volume * glm::smoothstep(0.f, 0.85f, 1 - distance / source->range);
}

/// SDL learns what the processor can do when first asked, and picks its sample converters by that on the first
/// conversion, unguarded in both. Two threads that first ask at once, as the rasteriser's do with their first pictures,
/// can leave it sure that the processor cannot convert sounds; two first conversions can find no converter. Each clip
/// would then fail as of no known format and stay silent for the sitting. So both are settled on the main thread before
/// the game starts any other.
void ChooseSampleConverters() {
    SDL_AudioCVT conversion;
    SDL_BuildAudioCVT(&conversion, AUDIO_S16SYS, 1, kSampleRate / 2, AUDIO_S16SYS, 2, kSampleRate);
}

/// On a thread of its own.
Mix_Chunk* Decode(const std::filesystem::path& file) {
    Mix_Chunk* samples = Mix_LoadWAV(file.c_str());
    if (!samples) Errors::Report(file.string(), Mix_GetError());
    return samples;
}

/// On the mixer's thread.
void PlayStream(int /*channel*/, void* samples, int bytes, void* stream) {
    static_cast<SoundStream*>(stream)->Read(
        std::span(static_cast<std::int16_t*>(samples), static_cast<size_t>(bytes) / sizeof(std::int16_t)));
}

/// The mixer runs a little behind the voices' own time, so a channel whose voice has ended is the last choice.
std::optional<int> FreeChannel() {
    std::optional<int> ringing;
    for (int channel = 0; channel < kChannels; ++channel) {
        if (IsTaken(channel)) continue;
        if (!Mix_Playing(channel)) return channel;
        ringing = channel;
    }
    if (ringing) {
        Mix_HaltChannel(*ringing);
        std::erase_if(ringingOut, [&](const RingingOut& stream) { return stream.channel == *ringing; });
    }
    return ringing;
}

/// None while the clip is being decoded, or when every channel is busy.
std::optional<int> StartPlaying(AudioClipData& clip, int volume, bool loop) {
    if (!clip.samples.valid()) {
        clip.samples = std::async(std::launch::async, Decode, clip.file);
    }
    const std::optional<int> channel = IsDecoded(clip) && clip.samples.get() ? FreeChannel() : std::nullopt;
    if (!channel) return std::nullopt;
    Mix_Volume(*channel, volume);
    Mix_PlayChannel(*channel, clip.samples.get(), loop ? -1 : 0);
    return channel;
}

/// None until its stream has been decoded a little way, or when every channel is busy.
std::optional<int> StartStreaming(Voice& voice, int volume, bool loop) {
    AudioClipData& clip = *voice.clip;
    if (!voice.stream) {
        voice.stream = std::make_shared<SoundStream>(clip.file, deviceFormat, voice.played, loop);
        SoundStreams::Add(voice.stream);
    }
    if (!voice.stream->IsReady()) return std::nullopt;
    if (const std::string failure = voice.stream->Failure(); !failure.empty()) {
        Errors::Report(clip.file.string(), failure);
        clip.broken = true;
        voice.stream.reset();
        return std::nullopt;
    }
    const std::optional<int> channel = FreeChannel();
    if (!channel) return std::nullopt;
    Mix_UnregisterAllEffects(*channel);
    Mix_RegisterEffect(*channel, PlayStream, nullptr, voice.stream.get());
    Mix_Volume(*channel, volume);
    Mix_PlayChannel(*channel, silence, -1);
    return channel;
}

/// Gives a voice that can be heard a channel, and takes it from a loop that cannot.
void Sound(Voice& voice) {
    constexpr float kLatestStart = 0.5f;
    const bool loop = voice.source && voice.source->loop;
    const int volume = static_cast<int>(std::clamp(Loudness(voice), 0.f, 1.f) * MIX_MAX_VOLUME);
    if (voice.stream) {
        voice.stream->loop = voice.looping = loop;
    } else if (loop && !voice.looping) {
        Silence(voice);
    }
    if (loop && volume == 0) Silence(voice);
    if (voice.channel) {
        Mix_Volume(*voice.channel, volume);
        return;
    }
    if (!loop && voice.played > kLatestStart) return voice.stream.reset();
    if (volume == 0 || voice.clip->broken) return;

    if (IsStreamed(*voice.clip)) {
        // It starts where its own time has come to, and waits there until it can be heard.
        voice.channel = StartStreaming(voice, volume, loop);
        voice.looping = loop;
        if (!voice.channel) voice.fresh = voice.stream && !voice.stream->IsReady();
        return;
    }
    voice.channel = StartPlaying(*voice.clip, volume, loop);
    if (voice.channel) {
        voice.played = 0;
        voice.looping = loop;
    } else if (!IsDecoded(*voice.clip)) {
        voice.played = 0;
        voice.fresh = true;
    }
}

/// False once it has ended.
bool Advance(Voice& voice) {
    // A source that was deactivated before it was ever enabled had no OnDisable.
    if (voice.source && !voice.source->Owner().IsActive()) return false;
    if (!std::exchange(voice.fresh, false)) voice.played += Time::RealDelta();
    if (voice.played < voice.clip->length) return true;
    voice.played = std::fmod(voice.played, voice.clip->length);
    return voice.source && voice.source->loop;
}

/// A voice that has ended in its own time lets the mixer play out what it has of a long clip.
void End(Voice& voice) {
    const bool cut = voice.source && !voice.source->Owner().IsActive();
    if (voice.stream && voice.channel && !cut) {
        voice.stream->loop = false;
        ringingOut.push_back({*voice.channel, std::move(voice.stream)});
    } else if (voice.looping || voice.stream) {
        Silence(voice);
    }
}

}  // namespace

AudioClip AudioClip::Load(std::string_view path) {
    if (const auto found = clips.find(path); found != clips.end()) return AudioClip(&found->second);
    const std::optional<std::filesystem::path> file = AssetFiles::Find(path, ".ogg");
    const std::optional<float> length = file ? OggLength(*file) : std::nullopt;
    if (!length) throw AssetError("assets/" + std::string(path) + (file ? ".ogg: not a sound" : ".ogg: no such file"));
    return AudioClip(&clips.emplace(path, AudioClipData{std::string(path), *file, *length}).first->second);
}

const std::string& AudioClip::Path() const {
    static const std::string kNone;
    return data ? data->path : kNone;
}

float AudioClip::Length() const {
    return data ? data->length : 0;
}

void AudioSource::Bind(Fields& field) {
    field("clip", clip);
    field("loop", loop);
    field("volume", volume);
    field("range", range);
    field("playOnEnable", playOnEnable);
    field.State("playing", IsPlaying());
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Play() {
    Stop();
    if (clip && IsEnabled() && Owner().IsActive()) voices.push_back({voice = ++lastVoice, clip.Data(), this});
}

void AudioSource::Stop() {
    const auto found = std::ranges::find(voices, voice, &Voice::id);
    if (found == voices.end()) return;
    Silence(*found);
    voices.erase(found);
}

bool AudioSource::IsPlaying() const {
    return std::ranges::find(voices, voice, &Voice::id) != voices.end();
}

void Audio::SetPaused(bool value) {
    paused = value;
    if (hasDevice) paused ? Mix_Pause(-1) : Mix_Resume(-1);
}

bool Audio::IsPaused() {
    return paused;
}

void Audio::SetMuted(bool value) {
    muted = value;
}

void Audio::SetButtonClip(AudioClip clip) {
    buttonClip = clip;
}

AudioClip Audio::ButtonClip() {
    return buttonClip;
}

void Audio::PlayOnce(AudioClip clip, float volume) {
    if (clip) voices.push_back({.id = ++lastVoice, .clip = clip.Data(), .volume = volume});
}

Audio::Usage Audio::InUse() {
    if (!hasDevice) return {};
    return {Mix_Playing(-1), SoundStreams::Count()};
}

void Audio::Open(bool device) {
    paused = muted = false;
    if (!device || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    ChooseSampleConverters();
    Mix_Init(MIX_INIT_OGG);
    hasDevice = Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0;
    if (!hasDevice) return;
    Mix_AllocateChannels(kChannels);
    // The device may have taken another rate or number of channels; the format stays.
    Uint16 format = 0;
    Mix_QuerySpec(&deviceFormat.rate, &format, &deviceFormat.channels);
    silentSamples.assign(kBufferSamples * deviceFormat.channels * sizeof(std::int16_t), 0);
    silence = Mix_QuickLoad_RAW(silentSamples.data(), static_cast<Uint32>(silentSamples.size()));
    SoundStreams::Start();
}

void Audio::Update() {
    if (paused) return;
    std::erase_if(voices, [](Voice& voice) {
        if (Advance(voice)) return false;
        End(voice);
        return true;
    });
    if (!hasDevice) return;
    for (Voice& voice : voices) Sound(voice);
    std::erase_if(ringingOut, [](RingingOut& stream) {
        if (!stream.stream->HasEnded() && (stream.left -= Time::RealDelta()) > 0) return false;
        Mix_HaltChannel(stream.channel);
        return true;
    });
}

void Audio::Close() {
    // The mixer reads the streams until their channels are halted.
    if (hasDevice) Mix_HaltChannel(-1);
    voices.clear();
    ringingOut.clear();
    buttonClip = {};
    if (!std::exchange(hasDevice, false)) return;
    SoundStreams::Stop();
    for (auto& [path, clip] : clips) {
        ReleaseSamples(clip);
        clip.broken = false;
    }
    Mix_FreeChunk(std::exchange(silence, nullptr));
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void RegisterAudioComponents(ComponentRegistry& registry) {
    registry.Add<AudioSource>();
}

}  // namespace engine
