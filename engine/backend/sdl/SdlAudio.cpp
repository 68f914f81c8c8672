/*
 * Plays voices on mixer channels and keeps the books that tie the two together. Start picks the
 * samples, gets a channel from Play and records the voice in voices_ and, by channel, in
 * onChannel_; later calls look the voice up and push its state to the mixer through Apply. A voice
 * counts as holding its channel while onChannel_ still names it. Update must run regularly,
 * because it restarts loops the mixer cannot carry on by itself. Open comes before any sound, and
 * until it succeeds starts are dropped.
 */
#include "engine/backend/sdl/SdlAudio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

constexpr int kFirstChannels = 16;
constexpr int kMaxChannels = 256;
constexpr int kRate = 22050;

// Maps 0..1 to the mixer's 0..128, clamping first: 0.5 gives 64 and 1.7 gives 128.
int MixVolume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

SdlAudio::~SdlAudio() {
    Close();
}

bool SdlAudio::Open() {
    if (open_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("No sound device: playing silently (") + SDL_GetError() + ")");
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    // The game's clips are baked at this rate and layout; mixing at it keeps each clip as it is on
    // disk instead of converted to several times its size (a minute of music is megabytes).
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 1, 512) != 0) {
        Log::Info(std::string("No sound device: playing silently (") + Mix_GetError() + ")");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    open_ = true;
    channels_ = Mix_AllocateChannels(kFirstChannels);
    // onChannel_ has one entry per mixer channel and must grow with channels_, since channel
    // numbers index it unchecked; 0 means no voice.
    onChannel_.assign(static_cast<size_t>(channels_), 0);
    // SetListener may have been called before the device opened, so the stored volume is applied
    // now.
    Mix_MasterVolume(MixVolume(listenerVolume_));
    return true;
}

void SdlAudio::Close() {
    if (!open_) return;
    // Channels stop before any samples are freed. Tails go before the cached chunks because they
    // point into the chunks' sample memory.
    Mix_HaltChannel(-1);
    for (auto& [id, v] : voices_)
        if (v.tail) Mix_FreeChunk(v.tail);
    voices_.clear();
    for (auto& [file, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    chunks_.clear();
    onChannel_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

Mix_Chunk* SdlAudio::ChunkFor(const std::string& file) {
    if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
    Mix_Chunk* c = Mix_LoadWAV(file.c_str());
    if (!c) Log::Error("Cannot decode sound " + file);
    // A failed load is stored too, so a bad file is tried and logged once rather than at every
    // start.
    chunks_.emplace(file, c);
    return c;
}

int SdlAudio::Play(Mix_Chunk* chunk, int loops, int channel) {
    int ch = Mix_PlayChannel(channel, chunk, loops);
    // Doubles the channels, 16 to 32 and so on up to 256, until one is free. A request for a
    // particular channel is not retried elsewhere.
    while (ch < 0 && channel < 0 && channels_ < kMaxChannels) {
        channels_ = Mix_AllocateChannels(std::min(channels_ * 2, kMaxChannels));
        onChannel_.resize(static_cast<size_t>(channels_), 0);
        ch = Mix_PlayChannel(-1, chunk, loops);
    }
    return ch;
}

void SdlAudio::Apply(const Voice& v) const {
    if (v.channel < 0) return;
    Mix_Volume(v.channel, v.muted ? 0 : MixVolume(v.volume));
    // The two pauses are kept apart, so resuming the listener leaves a voice paused on its own
    // still paused.
    if (v.paused || listenerPaused_)
        Mix_Pause(v.channel);
    else
        Mix_Resume(v.channel);
}

void SdlAudio::Start(const VoiceStart& start, bool loop) {
    if (!open_ || !start.clip || start.clip->file().empty())
        return;  // clips made at run time have no samples
    Mix_Chunk* chunk = ChunkFor(start.clip->file());
    if (!chunk) return;

    Voice v;
    v.chunk = chunk;
    v.loop = loop;
    v.volume = start.volume;
    v.muted = start.muted;
    Mix_Chunk* first = chunk;
    if (start.offset > 0) {
        int freq = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&freq, &format, &channels);
        // Bytes per sample frame: 16-bit mono gives 16 / 8 * 1 = 2, so an offset of 0.5 s at 22050
        // Hz is frame 11025, byte 22050.
        const Uint32 frame = static_cast<Uint32>(SDL_AUDIO_BITSIZE(format) / 8 * channels);
        const Uint32 frames = frame ? chunk->alen / frame : 0;
        Uint32 at = static_cast<Uint32>(static_cast<double>(start.offset) * freq);
        // A loop wraps its offset: 3.5 s into a 2 s clip is frame 77175 % 44100 = 33075, which is
        // 1.5 s in.
        if (loop && frames) at %= frames;
        if (at >= frames) return;  // past the end: nothing left to hear
        if (at > 0) {
            // The tail borrows the clip's samples instead of copying them, so the cached chunk
            // must outlive it. If it cannot be made, the whole clip plays from its start.
            v.tail = Mix_QuickLoad_RAW(chunk->abuf + at * frame, chunk->alen - at * frame);
            if (v.tail) first = v.tail;
        }
    }
    // Loops whose pass just ended take their channels back first, so no new voice takes them.
    Update();
    // A voice that starts part-way in plays its rest once; Update loops it from the start.
    const int ch = Play(first, loop && first == chunk ? -1 : 0);
    if (ch < 0) {
        if (v.tail) Mix_FreeChunk(v.tail);
        Log::Error("Sound: no free mixer channel");
        return;
    }
    // The channel's previous voice ended on its own; it is gone now.
    if (VoiceId old = onChannel_[static_cast<size_t>(ch)]; old && old != start.voice) {
        // An ended voice stays in voices_ until it is stopped, its channel is passed on here, or
        // the device closes; its tail is released with it.
        auto it = voices_.find(old);
        if (it != voices_.end() && it->second.channel == ch) {
            if (it->second.tail) Mix_FreeChunk(it->second.tail);
            voices_.erase(it);
        }
    }
    v.channel = ch;
    onChannel_[static_cast<size_t>(ch)] = start.voice;
    Apply(v);
    voices_[start.voice] = v;
}

void SdlAudio::StartVoice(const VoiceStart& start) {
    Start(start, start.loop);
}

void SdlAudio::StartOneShot(const VoiceStart& start) {
    Start(start, false);
}

void SdlAudio::Forget(VoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    Voice& v = it->second;
    // Halts the channel only while it still belongs to this voice; otherwise another voice's sound
    // would be cut.
    if (v.channel >= 0 && onChannel_[static_cast<size_t>(v.channel)] == voice) {
        Mix_HaltChannel(v.channel);
        onChannel_[static_cast<size_t>(v.channel)] = 0;
    }
    if (v.tail) Mix_FreeChunk(v.tail);
    voices_.erase(it);
}

void SdlAudio::StopVoice(VoiceId voice) {
    Forget(voice);
}

void SdlAudio::PauseVoice(VoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    it->second.paused = true;
    Apply(it->second);
}

void SdlAudio::ResumeVoice(VoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    it->second.paused = false;
    Apply(it->second);
}

void SdlAudio::SetVoiceVolume(VoiceId voice, float volume, bool muted) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    it->second.volume = volume;
    it->second.muted = muted;
    Apply(it->second);
}

void SdlAudio::SetVoiceLoop(VoiceId voice, bool loop) {
    // Switched off, the pass under way runs out and the engine's clock stops the voice at its end.
    auto it = voices_.find(voice);
    if (it != voices_.end()) it->second.loop = loop;
}

void SdlAudio::SetVoicePitch(VoiceId, float) {}

void SdlAudio::SetListener(float volume, bool paused) {
    // Stored even while closed, so that Open and later starts pick the values up.
    listenerVolume_ = volume;
    listenerPaused_ = paused;
    if (!open_) return;
    Mix_MasterVolume(MixVolume(volume));
    for (auto& [id, v] : voices_) Apply(v);
}

void SdlAudio::Update() {
    if (!open_ || listenerPaused_) return;
    for (auto& [id, v] : voices_) {
        if (!v.loop || v.paused || v.channel < 0 || onChannel_[static_cast<size_t>(v.channel)] != id)
            continue;
        // Voices the mixer loops itself, and paused channels, count as playing and are left alone.
        if (Mix_Playing(v.channel)) continue;
        if (Play(v.chunk, -1, v.channel) < 0) continue;
        // Freed once the channel has moved on to the whole clip, and cleared so that Forget or
        // Close does not free it again.
        if (v.tail) {
            Mix_FreeChunk(v.tail);
            v.tail = nullptr;
        }
        Apply(v);
    }
}

const SdlAudio::Voice* SdlAudio::Find(VoiceId voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end() || it->second.channel < 0) return nullptr;
    // A voice whose channel went to another must not report that other voice's state.
    if (onChannel_[static_cast<size_t>(it->second.channel)] != voice) return nullptr;
    return &it->second;
}

bool SdlAudio::IsSounding(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v && Mix_Playing(v->channel);
}

bool SdlAudio::IsPaused(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v && Mix_Paused(v->channel);
}

int SdlAudio::ChannelVolume(VoiceId voice) const {
    const Voice* v = Find(voice);
    // A volume of -1 asks the mixer for the current value without changing it.
    return v ? Mix_Volume(v->channel, -1) : -1;
}

}  // namespace engine
