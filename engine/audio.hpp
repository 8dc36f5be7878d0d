#pragma once
// The audio model: named clips, sources on nodes, and the mixer. The front end turns the
// queued play/stop commands into sound; headless, the model alone answers what is playing.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene.hpp"

namespace engine {

struct AudioClip {
    std::string name;
    float length = 0.5f;  // seconds; the front end sets the synthesised length
};

struct AudioCommand {
    enum class Kind { Play, PlayOneShot, Stop, Volume } kind;
    int sourceId = 0;
    std::string clip;
    float volume = 1;
    bool loop = false;
    std::string mixer = {};  // the mixer the source plays through (plays only); empty: none
};

// A mixer that sources play through, with exposed parameters; "vol" is its level in decibels
// (0 full, -80 or less silent) and starts at 0.
class AudioMixer {
public:
    explicit AudioMixer(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    void SetFloat(const std::string& parameter, float value) { parameters_[parameter] = value; }
    bool GetFloat(const std::string& parameter, float& value) const;

private:
    std::string name_;
    std::map<std::string, float> parameters_{{"vol", 0.0f}};
};

// Clip registry ("resources") plus the mixers and the command queue the front end drains.
class AudioSystem {
public:
    // Loads a clip by name. Unknown names are registered on first use with a default length,
    // so every named sound exists; Register sets the real length.
    const AudioClip* Load(const std::string& name);
    void Register(const std::string& name, float lengthSeconds);

    // The mixer of that name, made on first use; it lives as long as the audio system.
    AudioMixer& Mixer(const std::string& name);
    const std::map<std::string, std::unique_ptr<AudioMixer>, std::less<>>& mixers() const { return mixers_; }

    void Push(AudioCommand c) { commands_.push_back(std::move(c)); }
    std::vector<AudioCommand> Drain() { return std::exchange(commands_, {}); }

private:
    std::map<std::string, std::unique_ptr<AudioClip>> clips_;
    std::map<std::string, std::unique_ptr<AudioMixer>, std::less<>> mixers_;
    std::vector<AudioCommand> commands_;
};

class AudioSource : public Component {
public:
    const AudioClip* clip = nullptr;
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;
    AudioMixer* output = nullptr;  // the mixer it plays through; none: straight out at full level

    float volume() const { return volume_; }
    void SetVolume(float v);  // clamped 0..1

    void Play();                       // its own clip, from the start, replacing what it played
    void PlayDelayed(float seconds);   // scaled time
    void PlayOneShot(const AudioClip* c, float volumeScale = 1);  // overlaps what plays
    void Stop();                       // stops its clip and its one-shots
    bool isPlaying() const;            // its clip or any one-shot still sounds
    float time() const { return time_; }  // seconds into its own clip

    void Awake() override;
    void Update() override;
    void OnDestroy() override;  // the front end stops what it still plays

private:
    std::string MixerName() const { return output ? output->name() : std::string(); }
    float volume_ = 1;
    bool playing_ = false;
    float time_ = 0;
    float delay_ = -1;
    std::vector<float> oneShotsLeft_;
};

}  // namespace engine
