#include "game/foundation/AudioManager.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "game/GameData/StaticData.h"

REGISTER_COMPONENT(AudioManager, "AudioManager")

using engine::AudioClip;
using engine::AudioSource;
using engine::Log;
using engine::Resources;

namespace {

constexpr std::array<Channel, 2> kChannels = {Channel::Music, Channel::Sound};

const char* ChannelName(Channel channel) {
    return channel == Channel::Music ? "Music" : "Sound";
}

// The folder and every folder below it, as resource paths, the folder first and subfolders in
// name order, so the clips load in the same order on every machine.
void CollectFolders(const std::filesystem::path& dir, const std::string& folder,
                    std::vector<std::string>& out) {
    out.push_back(folder);
    std::vector<std::string> subfolders;
    std::error_code ec;
    for (auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.is_directory(ec)) subfolders.push_back(entry.path().filename().string());
    std::sort(subfolders.begin(), subfolders.end());
    for (const auto& name : subfolders) CollectFolders(dir / name, folder + "/" + name, out);
}

}  // namespace

void AudioManager::Init() {
    MonoSingleton::Init();
    // The channels count too: without any clip the dictionary stays empty, and a second call must
    // still not make a second pair of channels and a second listener.
    if (!audioDictionary.empty() || audioSources[0]) return;
    LoadAudioFile();
    CreateChannel();
    gameObject()->AddComponent<engine::AudioListener>();
    engine::DontDestroyOnLoad(gameObject());
}

void AudioManager::LoadAudioFile() {
    // Resources lists one folder level at a time; the clips sit in "Audio/Sound" and "Audio/Music"
    // (and may sit deeper), so walk the tree.
    std::vector<std::string> folders;
    const std::filesystem::path root = std::filesystem::path(Resources::root()) / StaticData::Path_Audio;
    std::error_code ec;
    if (!std::filesystem::is_directory(root, ec)) {
        Log::Error("No Audio folder : " + StaticData::Path_Audio);
        return;
    }
    CollectFolders(root, StaticData::Path_Audio, folders);
    for (const auto& folder : folders)
        for (AudioClip* clip : Resources::LoadAll<AudioClip>(folder))
            if (!audioDictionary.emplace(clip->name(), clip).second)
                Log::Error("Same audio name twice : " + clip->path());
}

void AudioManager::CreateChannel() {
    for (Channel channel : kChannels) {
        engine::GameObject* child = engine::GameObject::Create(ChannelName(channel), gameObject());
        auto* src = child->AddComponent<AudioSource>();
        // Channels play only when told to, also when their object is switched on again.
        src->SetPlayOnAwake(false);
        audioSources[static_cast<size_t>(channel)] = src;
    }
}

AudioSource* AudioManager::source(Channel channel) const {
    const auto index = static_cast<size_t>(channel);
    return index < audioSources.size() ? audioSources[index].get() : nullptr;
}

AudioClip* AudioManager::Find(const std::string& audioName) const {
    auto it = audioDictionary.find(audioName);
    if (it != audioDictionary.end()) return it->second;
    Log::Error("No Audio");
    return nullptr;
}

void AudioManager::Play(const std::string& audioName, Channel channel) {
    if (!audioDictionary.contains(audioName)) Log::Info(audioName);
    AudioClip* clip = Find(audioName);
    AudioSource* src = source(channel);
    if (!clip || !src) return;
    src->SetClip(clip);
    src->Play();
}

void AudioManager::PlayBG(const std::string& audioName, Channel channel) {
    AudioClip* clip = Find(audioName);
    AudioSource* src = source(channel);
    if (!clip || !src) return;
    src->SetClip(clip);
    src->SetLoop(true);
    src->SetVolume(0.5f);
    src->Play();
}

void AudioManager::PlayOneShot(const std::string& audioName, Channel channel) {
    AudioClip* clip = Find(audioName);
    AudioSource* src = source(channel);
    if (!clip || !src) return;
    src->PlayOneShot(clip);
}

void AudioManager::StopAll() {
    for (Channel channel : kChannels) StopChannel(channel);
}

void AudioManager::StopChannel(Channel channel) {
    if (AudioSource* src = source(channel)) src->Stop();
}

void AudioManager::OnOffSound(bool onOff) {
    for (Channel channel : kChannels)
        if (channel != Channel::Music)
            if (AudioSource* src = source(channel)) src->SetMute(!onOff);
}

void AudioManager::OnOffMusic(bool onOff) {
    if (AudioSource* src = source(Channel::Music)) src->SetMute(!onOff);
}

void AudioManager::OnOffPauseAll(bool onOff) {
    for (Channel channel : kChannels) OnOffPauseChannel(channel, onOff);
}

void AudioManager::OnOffPauseChannel(Channel channel, bool onOff) {
    AudioSource* src = source(channel);
    if (!src) return;
    if (onOff)
        src->Pause();
    else
        src->UnPause();
}
