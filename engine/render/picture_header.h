#pragma once

#include <optional>
#include <string>

namespace engine {

/// The size a picture file claims in its header, read without decoding it.
struct PictureSize {
  long long width = 0, height = 0;
};

/// The largest picture the game decodes, on either side: a bigger one is refused before it
/// is decoded (a tiny file can claim a size whose pixels would not fit in memory).
inline constexpr long long kMaxPictureSide = 4096;

/// What the header of the file at `path` says.
struct PictureHeader {
  enum class Kind {
    Sized,      // a PNG, JPEG, GIF or BMP whose size was read
    Damaged,    // one of those formats, but its header ends early or makes no sense
    Unknown,    // another format (or no file): the decoder decides
  };
  Kind kind = Kind::Unknown;
  PictureSize size;
};

/// Reads the size from a PNG's IHDR, a JPEG's first start-of-frame, a GIF's logical screen
/// or a BMP's info header; reads a few hundred bytes at most for all but JPEG, whose
/// markers are skipped by their lengths.
PictureHeader readPictureHeader(const std::string& path);

}  // namespace engine
