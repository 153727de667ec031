#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {

struct AudioClipData;

/// A cheap handle to an Ogg file. Default-constructed, it is none and plays nothing.
class AudioClip {
public:
    /// "Audio/Player/eat". Cached; throws AssetError.
    static AudioClip Load(std::string_view path);

    AudioClip() = default;
    explicit operator bool() const { return data != nullptr; }
    bool operator==(const AudioClip&) const = default;

    const std::string& Path() const;
    /// Seconds; known without a sound device.
    float Length() const;

    /// For the mixer.
    AudioClipData* Data() const { return data; }

private:
    explicit AudioClip(AudioClipData* data) : data(data) {}

    AudioClipData* data = nullptr;
};

/// Plays one clip at a time, on real time, and stops when its object is deactivated. Without a sound device it is
/// silent but otherwise the same.
class AudioSource : public Component {
public:
    void Bind(Fields& field) override;
    void OnEnable() override;
    void OnDisable() override;

    /// From the beginning.
    void Play();
    void Stop();
    bool IsPlaying() const;

    /// `loop` and `volume` may be changed while it plays.
    AudioClip clip;
    bool loop = false;
    float volume = 1;
    /// It fades to silence at this distance from the middle of the view; 0 is heard everywhere.
    float range = 0;
    bool playOnEnable = false;

private:
    std::uint64_t voice = 0;
};

namespace Audio {

void SetPaused(bool paused);
bool IsPaused();
/// Silences everything, also what is already playing.
void SetMuted(bool muted);
/// The sound that every interface button makes unless it has its own.
void SetButtonClip(AudioClip clip);
AudioClip ButtonClip();
/// Plays a clip once, heard everywhere, whatever becomes of the caller.
void PlayOnce(AudioClip clip, float volume = 1);

/// Mixer channels that play, and long clips being decoded as they play; none without a device.
struct Usage {
    int channels = 0;
    int streams = 0;
    bool operator==(const Usage&) const = default;
};
Usage InUse();

// For the Engine.
void Open(bool device);
void Update();
void Close();

}  // namespace Audio
}  // namespace engine
