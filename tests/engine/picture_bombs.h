#pragma once

#include <cstdint>
#include <string>

namespace pvtest {

/// CRC-32 as PNG chunks carry it.
inline std::uint32_t pngCrc(const std::string& bytes) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : bytes) {
    c ^= b;
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
  }
  return c ^ 0xFFFFFFFFu;
}

inline std::string be32(std::uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

inline std::string pngChunk(const std::string& type, const std::string& data) {
  return be32(static_cast<std::uint32_t>(data.size())) + type + data + be32(pngCrc(type + data));
}

/// A well-formed 69-byte PNG that claims to be width x height RGBA pixels: its header,
/// a scrap of compressed data and its end, every checksum right.
inline std::string pngBomb(std::uint32_t width, std::uint32_t height) {
  const std::string ihdr = be32(width) + be32(height) + std::string("\x08\x06\x00\x00\x00", 5);
  const std::string idat("\x78\x9c\xed\xc1\x01\x0d\x00\x00\x00\xc2\xa0\xf7", 12);
  return std::string("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", ihdr) + pngChunk("IDAT", idat) + pngChunk("IEND", "");
}

/// The start of a baseline JPEG whose frame claims width x height.
inline std::string jpegBomb(std::uint16_t width, std::uint16_t height) {
  std::string s("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 20);
  s += std::string("\xFF\xC0\x00\x11\x08", 5);
  s += static_cast<char>(height >> 8);
  s += static_cast<char>(height);
  s += static_cast<char>(width >> 8);
  s += static_cast<char>(width);
  s += std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01\xFF\xD9", 12);
  return s;
}

}  // namespace pvtest
