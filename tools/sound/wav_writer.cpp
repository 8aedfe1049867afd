/*
 * Builds a complete WAV image in memory, then writes it with one call. The put helpers append
 * header fields and samples low byte first, as RIFF requires, whatever the host's byte order.
 */
#include "wav_writer.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace synth {

namespace {

void put32(std::vector<unsigned char>& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back((v >> (8 * i)) & 0xFF);
}
void put16(std::vector<unsigned char>& b, std::uint16_t v) {
  b.push_back(v & 0xFF);
  b.push_back(v >> 8);
}
void putTag(std::vector<unsigned char>& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

}  // namespace

short toPcm16(float x) {
  const double c = std::clamp(double(x), -1.0, 1.0);
  return short(std::lround(c * 32767.0));
}

bool writeWav(const std::string& path, const Sound& s, std::string& error) {
  const std::uint32_t dataBytes = std::uint32_t(s.samples.size() * 2);
  std::vector<unsigned char> b;
  b.reserve(44 + dataBytes);
  putTag(b, "RIFF");
  // The RIFF size excludes its own tag and size field: 44 - 8 = 36, plus the data.
  put32(b, 36 + dataBytes);
  putTag(b, "WAVE");
  putTag(b, "fmt ");
  put32(b, 16);
  put16(b, 1);  // PCM
  put16(b, std::uint16_t(s.channels));
  put32(b, kRate);
  put32(b, std::uint32_t(kRate * s.channels * 2));
  put16(b, std::uint16_t(s.channels * 2));
  put16(b, 16);
  putTag(b, "data");
  put32(b, dataBytes);
  for (float x : s.samples) put16(b, std::uint16_t(toPcm16(x)));

  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    error = std::string("cannot open for writing: ") + std::strerror(errno);
    return false;
  }
  const bool wrote = std::fwrite(b.data(), 1, b.size(), f) == b.size();
  // Closes even after a short write; buffered bytes can still fail to reach the disk here.
  const bool closed = std::fclose(f) == 0;
  if (!wrote || !closed) {
    error = "cannot write the whole file";
    return false;
  }
  return true;
}

}  // namespace synth
