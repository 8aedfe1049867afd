/*
 * Recognises a picture format by its first bytes and reads the claimed width and height without
 * decoding. readPictureHeader() loads up to 32 bytes and hands them to the parser for that format;
 * the JPEG parser gets the stream instead, since its frame header can lie far into the file. Sizes
 * end up in sized(), which turns zero or negative ones into Damaged.
 */
#include "engine/render/picture_header.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace engine {

namespace {

using Kind = PictureHeader::Kind;

// Bytes are combined by shifts, so the result does not depend on the machine's byte order or on
// alignment: 01 02 gives 258 here and 513 in le16().
std::uint32_t be16(const unsigned char* p) { return (std::uint32_t(p[0]) << 8) | p[1]; }
std::uint32_t be32(const unsigned char* p) { return (be16(p) << 16) | be16(p + 2); }
std::uint32_t le16(const unsigned char* p) { return (std::uint32_t(p[1]) << 8) | p[0]; }
std::uint32_t le32(const unsigned char* p) { return (le16(p + 2) << 16) | le16(p); }

PictureHeader sized(long long w, long long h) {
  if (w <= 0 || h <= 0) return PictureHeader{Kind::Damaged, {}};
  return PictureHeader{Kind::Sized, {w, h}};
}

PictureHeader png(const unsigned char* b, std::streamsize n) {
  // signature, then the IHDR chunk: length 13, "IHDR", width, height
  if (n < 24 || std::memcmp(b + 12, "IHDR", 4) != 0) return PictureHeader{Kind::Damaged, {}};
  return sized(be32(b + 16), be32(b + 20));
}

PictureHeader gif(const unsigned char* b, std::streamsize n) {
  if (n < 10) return PictureHeader{Kind::Damaged, {}};
  return sized(le16(b + 6), le16(b + 8));
}

PictureHeader bmp(const unsigned char* b, std::streamsize n) {
  if (n < 26) return PictureHeader{Kind::Damaged, {}};
  const std::uint32_t infoSize = le32(b + 14);
  if (infoSize == 12) return sized(le16(b + 18), le16(b + 20));  // the old OS/2 header
  if (infoSize < 40) return PictureHeader{Kind::Damaged, {}};
  // Held as long long so that even the lowest 32-bit value has a positive counterpart in llabs();
  // a stored -200 becomes a height of 200.
  const long long h = static_cast<std::int32_t>(le32(b + 22));  // negative: stored top-down
  return sized(static_cast<std::int32_t>(le32(b + 18)), std::llabs(h));
}

/// Walks the markers after SOI up to the first start-of-frame.
PictureHeader jpeg(std::ifstream& in) {
  // A file shorter than the 32-byte read leaves the stream failed, and seekg() would then do
  // nothing. Offset 2 is just past the SOI marker.
  in.clear();
  in.seekg(2);
  unsigned char m[2];
  // The cap bounds the work on a file made of endless tiny segments.
  for (int markers = 0; markers < 10000; ++markers) {
    int c = in.get();
    if (c != 0xFF) return PictureHeader{Kind::Damaged, {}};
    while (c == 0xFF) c = in.get();  // fill bytes
    if (c == EOF) return PictureHeader{Kind::Damaged, {}};
    const int marker = c;
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
    if (marker == 0xD9 || marker == 0xDA) return PictureHeader{Kind::Damaged, {}};  // image data before a frame
    if (!in.read(reinterpret_cast<char*>(m), 2)) return PictureHeader{Kind::Damaged, {}};
    const std::uint32_t length = be16(m);
    if (length < 2) return PictureHeader{Kind::Damaged, {}};
    // C4, C8 and CC lie inside the start-of-frame range but mark other segments, so their bytes
    // must not be taken for a size.
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      unsigned char f[5];
      // The length counts its own two bytes, so the five read here need at least 7.
      if (length < 7 || !in.read(reinterpret_cast<char*>(f), 5)) return PictureHeader{Kind::Damaged, {}};
      return sized(be16(f + 3), be16(f + 1));  // precision, height, width
    }
    // Two bytes of the length are already consumed: a length of 16 skips 14. If the skip lands
    // past the end of the file, the next get() returns EOF, which is not 0xFF, and the walk ends
    // as Damaged.
    in.seekg(length - 2, std::ios::cur);
    if (!in) return PictureHeader{Kind::Damaged, {}};
  }
  return PictureHeader{Kind::Damaged, {}};
}

}  // namespace

PictureHeader readPictureHeader(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  unsigned char b[32] = {};
  in.read(reinterpret_cast<char*>(b), sizeof b);
  // Each test below checks n first, so a short file is never matched on the zeros that pad the
  // buffer.
  const std::streamsize n = in.gcount();
  if (n >= 8 && std::memcmp(b, "\x89PNG\r\n\x1a\n", 8) == 0) return png(b, n);
  if (n >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) return jpeg(in);
  if (n >= 6 && (std::memcmp(b, "GIF87a", 6) == 0 || std::memcmp(b, "GIF89a", 6) == 0)) return gif(b, n);
  if (n >= 2 && b[0] == 'B' && b[1] == 'M') return bmp(b, n);
  return {};
}

}  // namespace engine
