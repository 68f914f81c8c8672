#pragma once
#include <array>
#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "game/foundation/Channel.h"
#include "game/foundation/MonoSingleton.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

// The one place that plays sound: every clip under the "Audio" resource folder, keyed by its bare
// name, played on two channels (music and sound effects) that the options mute independently.
class AudioManager : public MonoSingleton<AudioManager> {
public:
    // Loads the clips, makes the channels and the listener, and keeps the manager across scene
    // changes. Once the clips are in, later calls change nothing.
    void Init() override;
    // Every clip under the audio folder, its subfolders included.
    void LoadAudioFile();
    // One child object with a source per channel, named after it.
    void CreateChannel();

    // Makes the clip the channel's current clip and starts it from the beginning; the loop flag
    // stays as it was.
    void Play(const std::string& audioName, Channel channel);
    // Background music: current clip, looping, at half volume.
    void PlayBG(const std::string& audioName, Channel channel);
    // Once, mixed over whatever the channel plays; the current clip stays.
    void PlayOneShot(const std::string& audioName, Channel channel);
    void StopAll();
    void StopChannel(Channel channel);

    // Mute switches (true = audible). Muting is not stopping: a muted channel plays on silently.
    void OnOffSound(bool onOff);  // every channel but music
    void OnOffMusic(bool onOff);
    // Pause switches (true = paused).
    void OnOffPauseAll(bool onOff);
    void OnOffPauseChannel(Channel channel, bool onOff);

    // The channel's source, or null before the channels exist.
    engine::AudioSource* source(Channel channel) const;

    std::map<std::string, engine::AudioClip*> audioDictionary;
    std::array<engine::Ref<engine::AudioSource>, 2> audioSources;

private:
    // The clip by name, or null after "No Audio".
    engine::AudioClip* Find(const std::string& audioName) const;
};
