#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace pvtest {

/// Writes a PCM WAV file of a quiet sawtooth lasting exactly `ms` in the given
/// format; `extraChunk` puts an odd-sized LIST chunk between "fmt " and "data", as some
/// editors do.
inline void writeWav(const std::string& path, int ms, int rate = 8000, int channels = 1, int bits = 16,
                     bool extraChunk = false) {
  const std::uint32_t blockAlign = static_cast<std::uint32_t>(channels * bits / 8);
  const std::uint32_t frames = static_cast<std::uint32_t>(static_cast<long long>(rate) * ms / 1000);
  const std::uint32_t dataSize = frames * blockAlign;
  std::vector<char> data(dataSize);
  for (std::uint32_t i = 0; i < dataSize; ++i) data[i] = static_cast<char>((i * 7) & 0x3f);

  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const std::uint32_t extraSize = 5;  // odd: followed by one pad byte
  out.write("RIFF", 4);
  u32(4 + 8 + 16 + (extraChunk ? 8 + extraSize + 1 : 0) + 8 + dataSize);
  out.write("WAVE", 4);
  out.write("fmt ", 4);
  u32(16);
  u16(1);
  u16(static_cast<std::uint16_t>(channels));
  u32(static_cast<std::uint32_t>(rate));
  u32(static_cast<std::uint32_t>(rate) * blockAlign);
  u16(static_cast<std::uint16_t>(blockAlign));
  u16(static_cast<std::uint16_t>(bits));
  if (extraChunk) {
    out.write("LIST", 4);
    u32(extraSize);
    out.write("abcde\0", 6);
  }
  out.write("data", 4);
  u32(dataSize);
  out.write(data.data(), static_cast<std::streamsize>(data.size()));
}

}  // namespace pvtest
