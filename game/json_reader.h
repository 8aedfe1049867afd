#pragma once

#include <initializer_list>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace pv {

using Json = nlohmann::json;

/// The bounds a number of a data file must keep. Every number is finite as well.
struct NumberRange {
  double lo, hi;
};

/// The ranges that the game's data files share, generous enough for any level.
namespace ranges {
/// Points, layout coordinates: every world's play area lies within 2000 points of the
/// origin; ten times that leaves room for the logs a level parks out of play.
inline constexpr NumberRange kPosition{-20000, 20000};
inline constexpr NumberRange kAngle{-36000, 36000};       ///< degrees
inline constexpr NumberRange kSpeed{-2000, 2000};         ///< points or degrees per second, either way
inline constexpr NumberRange kForwardSpeed{0, 2000};      ///< points per second, a mover's or drifter's pace
inline constexpr NumberRange kShapePoint{-5000, 5000};    ///< points, a shape-set coordinate before scaling
inline constexpr NumberRange kSize{0.001, 10000};         ///< points, a picture's width or height
inline constexpr NumberRange kScale{0.001, 100};          ///< a scale factor
inline constexpr NumberRange kVolume{0, 1};               ///< a channel's volume
inline constexpr NumberRange kMaterial{0, 1000};          ///< a material value without a range of its own
inline constexpr NumberRange kDensity{0, 100};            ///< a fixture's density (and above 0)
inline constexpr NumberRange kFriction{0, 1};             ///< a fixture's friction
inline constexpr NumberRange kBounce{0, 1};               ///< a fixture's bounce: 1 returns a rebound in full
inline constexpr NumberRange kCounter{0, 1000000};        ///< frames, ticks, counts
inline constexpr NumberRange kChannel{1, 32};             ///< an audio channel
inline constexpr NumberRange kAlpha{0, 1};                ///< opacity
}  // namespace ranges

/// Parses JSON text. On a fault returns nothing and sets `error` to one line naming the
/// source and, where it can, the field: "level05.json: vossiks[3].x: not JSON: number overflow parsing '1e400'".
std::optional<Json> parseJson(const std::string& text, const std::string& source, std::string& error);
/// Reads and parses a file; `source` names it in messages.
std::optional<Json> readJsonFile(const std::string& path, const std::string& source, std::string& error);

/// Reads the fields of a parsed data file and keeps the first fault, with the file and the
/// field's path ("banana.x"). Every reader of the game's data files goes through it, so each
/// number is checked in one place: finite and within its field's range.
class JsonReader {
 public:
  JsonReader(std::string source, std::string& error) : source_(std::move(source)), error_(error) {}

  bool ok() const { return ok_; }
  const std::string& source() const { return source_; }
  /// Records a fault at a field (the first one wins); returns false.
  bool fault(const std::string& field, const std::string& what);

  /// A number field of object `o` at path prefix `at` ("vossiks[2]." or "").
  void number(const Json& o, const std::string& at, const char* key, double& out, NumberRange range, bool required);
  /// A whole-number field.
  void whole(const Json& o, const std::string& at, const char* key, int& out, NumberRange range, bool required);
  void boolean(const Json& o, const std::string& at, const char* key, bool& out, bool required = false);
  void text(const Json& o, const std::string& at, const char* key, std::string& out, bool required = false);
  /// A number standing on its own (a list element) at `field`.
  bool numberAt(const Json& v, const std::string& field, double& out, NumberRange range);
  /// Whether `o` is an object; a fault at `at` if not.
  bool object(const Json& o, const std::string& at);
  /// Whether `o[key]` is a list of at most `most` entries; missing is fine unless required.
  bool list(const Json& o, const std::string& at, const char* key, std::size_t most, bool required = false);
  /// Every key of o must be one of `known`: a misspelt field is a fault, not a silent default.
  /// `record` names what the file holds in the message ("a course").
  void onlyKeys(const Json& o, const std::string& at, std::initializer_list<const char*> known,
                const char* record = "this record");

 private:
  std::string source_;
  std::string& error_;
  bool ok_ = true;
};

}  // namespace pv
