#include "engine/audio/sdl_mixer_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdio>

namespace engine {

namespace {

/// 1 to 10 are the game's channels; -1 means every channel where a call allows it.
bool gameChannel(int c) { return c >= 1 && c <= Audio::kChannels; }

}  // namespace

SdlMixerOutput::SdlMixerOutput(bool ownsAudioSubsystem) : ownsAudioSubsystem_(ownsAudioSubsystem) {
  // Channel 0 is allocated and left idle, so the game's channel numbers are the mixer's.
  Mix_AllocateChannels(Audio::kChannels + 1);
}

SdlMixerOutput::~SdlMixerOutput() {
  Mix_HaltChannel(-1);
  for (Mix_Chunk* chunk : chunks_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
  if (ownsAudioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlMixerOutput::load(const std::string& path) {
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) {
    std::fprintf(stderr, "pimlet-vossik: cannot decode sound %s (%s); it stays silent\n", path.c_str(),
                 Mix_GetError());
    return -1;
  }
  chunks_.push_back(chunk);
  return static_cast<int>(chunks_.size()) - 1;
}

void SdlMixerOutput::unload(int id) {
  if (id < 0 || static_cast<std::size_t>(id) >= chunks_.size()) return;
  // SDL_mixer halts any channel still playing the chunk before freeing it.
  Mix_FreeChunk(chunks_[static_cast<std::size_t>(id)]);
  chunks_[static_cast<std::size_t>(id)] = nullptr;
}

void SdlMixerOutput::play(int id, int channel, int loops, int fadeInMs) {
  if (id < 0 || static_cast<std::size_t>(id) >= chunks_.size() || !gameChannel(channel)) return;
  Mix_Chunk* chunk = chunks_[static_cast<std::size_t>(id)];
  if (!chunk) return;
  if (loops < -1) loops = -1;
  if (fadeInMs > 0)
    Mix_FadeInChannel(channel, chunk, loops, fadeInMs);
  else
    Mix_PlayChannel(channel, chunk, loops);
}

void SdlMixerOutput::stop(int channel) {
  if (channel == -1 || gameChannel(channel)) Mix_HaltChannel(channel);
}

void SdlMixerOutput::fadeOut(int channel, int ms) {
  if (channel != -1 && !gameChannel(channel)) return;
  if (ms > 0)
    Mix_FadeOutChannel(channel, ms);
  else
    Mix_HaltChannel(channel);
}

void SdlMixerOutput::setVolume(int channel, double volume) {
  if (channel != -1 && !gameChannel(channel)) return;
  if (!(volume > 0)) volume = 0;  // NaN too
  if (volume > 1) volume = 1;
  Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

std::unique_ptr<AudioOutput> openSdlMixerOutput() {
  const bool startAudio = SDL_WasInit(SDL_INIT_AUDIO) == 0;
  if (startAudio && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "pimlet-vossik: no audio device (%s); playing silently\n", SDL_GetError());
    return nullptr;
  }
  // The OGG and MP3 decoders; a missing one shows up as a file that cannot be decoded.
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    std::fprintf(stderr, "pimlet-vossik: no audio device (%s); playing silently\n", Mix_GetError());
    Mix_Quit();
    if (startAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return std::make_unique<SdlMixerOutput>(startAudio);
}

}  // namespace engine
