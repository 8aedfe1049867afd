/*
 * Rumbles the first haptic device and hands web pages to the desktop. The constructor sets up
 * haptics or leaves the device pointer null, which turns later vibrations into nothing. URLs are
 * checked before they are opened, and their control characters are masked before they reach
 * stderr.
 */
#include "engine/device/sdl_device_output.h"

#include <SDL.h>

#include <cstdio>
#include <string_view>

namespace engine {

namespace {

constexpr float kRumbleStrength = 0.5f;
constexpr Uint32 kRumbleMs = 100;

// Only s is lowered, so the prefix must be given in lower case; the size test keeps s[i] in range.
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = s[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

/// The URL as one printable line, whatever it holds.
std::string printable(const std::string& url) {
  std::string out = url;
  for (char& c : out)
    if (static_cast<unsigned char>(c) < ' ' || c == 0x7f) c = '?';
  return out;
}

}  // namespace

SdlDeviceOutput::SdlDeviceOutput() {
  if (SDL_WasInit(SDL_INIT_HAPTIC) == 0) {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;  // no haptics on this machine
    ownsHapticSubsystem_ = true;
  }
  if (SDL_NumHaptics() < 1) return;
  haptic_ = SDL_HapticOpen(0);
  // An opened device that cannot rumble is closed again, so a non-null pointer means rumble is
  // ready.
  if (haptic_ && SDL_HapticRumbleInit(haptic_) != 0) {
    SDL_HapticClose(haptic_);
    haptic_ = nullptr;
  }
}

SdlDeviceOutput::~SdlDeviceOutput() {
  // The device must be closed before its subsystem goes away.
  if (haptic_) SDL_HapticClose(haptic_);
  if (ownsHapticSubsystem_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlDeviceOutput::vibrate() {
  if (haptic_) SDL_HapticRumblePlay(haptic_, kRumbleStrength, kRumbleMs);
}

bool SdlDeviceOutput::isWebUrl(const std::string& url) {
  std::size_t rest = 0;
  if (startsWithNoCase(url, "https://"))
    rest = 8;
  else if (startsWithNoCase(url, "http://"))
    rest = 7;
  else
    return false;
  if (url.size() == rest) return false;
  // The bytes are read as unsigned, so UTF-8 above 0x7f passes instead of comparing as negative.
  for (unsigned char c : url)
    if (c <= ' ' || c == 0x7f) return false;
  return true;
}

void SdlDeviceOutput::openUrl(const std::string& url) {
  if (!isWebUrl(url)) {
    std::fprintf(stderr, "pimlet-vossik: not opening \"%s\": only http:// and https:// pages are opened\n",
                 printable(url).c_str());
    return;
  }
  if (SDL_OpenURL(url.c_str()) != 0)
    std::fprintf(stderr, "pimlet-vossik: cannot open %s (%s)\n", printable(url).c_str(), SDL_GetError());
}

}  // namespace engine
