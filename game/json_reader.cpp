/*
 * Turns JSON text into checked values in two stages. parseJson drives nlohmann's SAX parser
 * through PathTrackingSax, which builds the document and tracks where it is, so that a parse fault
 * can be reported with a path; readJsonFile feeds it a file's bytes. JsonReader then takes single
 * fields out of the parsed document. Its methods share ok_ and error_: after the first fault later
 * reads do nothing, so a caller can read a whole record and check ok() once at the end.
 */
#include "game/json_reader.h"

#include <cmath>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <vector>

namespace pv {

namespace {

/// Builds the document as nlohmann's own parser does, keeping the path of the value being
/// read, so that a fault inside a number (1e400) can name its field.
class PathTrackingSax : public nlohmann::detail::json_sax_dom_parser<Json> {
 public:
  using Base = nlohmann::detail::json_sax_dom_parser<Json>;
  explicit PathTrackingSax(Json& doc) : Base(doc, false) {}

  // In the scalar handlers value() runs first, so the enclosing list's index is updated before the
  // base stores the element. It returns true, which leaves the result to the base.
  bool null() { return value() && Base::null(); }
  bool boolean(bool v) { return value() && Base::boolean(v); }
  bool number_integer(Json::number_integer_t v) { return value() && Base::number_integer(v); }
  bool number_unsigned(Json::number_unsigned_t v) { return value() && Base::number_unsigned(v); }
  bool number_float(Json::number_float_t v, const std::string& s) { return value() && Base::number_float(v, s); }
  bool string(std::string& v) { return value() && Base::string(v); }
  bool binary(Json::binary_t& v) { return value() && Base::binary(v); }
  bool start_object(std::size_t n) {
    // Counts the object as an element of the enclosing list before its own frame is pushed;
    // afterwards back() would be the new frame.
    value();
    frames_.push_back({false, 0, ""});
    return Base::start_object(n);
  }
  bool key(std::string& k) {
    frames_.back().key = k;
    // Until the first key arrives the frame adds nothing to the path.
    frames_.back().keyed = true;
    return Base::key(k);
  }
  bool end_object() {
    frames_.pop_back();
    return Base::end_object();
  }
  bool start_array(std::size_t n) {
    value();
    frames_.push_back({true, 0, ""});
    return Base::start_array(n);
  }
  bool end_array() {
    frames_.pop_back();
    return Base::end_array();
  }
  // Takes the path while the frames are still in place, and copies the text because the exception
  // need not outlive the call. Returning false ends the parse.
  template <class Exception>
  bool parse_error(std::size_t position, const std::string& token, const Exception& ex) {
    failed_ = true;
    failedAt_ = path();
    what_ = ex.what();
    position_ = position;
    return false;
  }

  bool failed() const { return failed_; }
  const std::string& failedAt() const { return failedAt_; }
  const std::string& what() const { return what_; }

 private:
  struct Frame {
    bool array;
    std::size_t next;
    std::string key;
    bool keyed = false;
    std::size_t index = 0;
  };
  /// A value begins: in a list, it takes the next index.
  bool value() {
    // next counts the elements begun and index is the current one: the second element sets index
    // to 1 and next to 2.
    if (!frames_.empty() && frames_.back().array) frames_.back().index = frames_.back().next++;
    return true;
  }
  // Joins the open frames from the outermost inwards: key "vossiks", list index 1, then key "x"
  // give "vossiks[1].x". With no key or element read yet the result is empty.
  std::string path() const {
    std::string p;
    for (const Frame& f : frames_) {
      if (f.array) {
        if (f.next > 0) p += "[" + std::to_string(f.index) + "]";
      } else if (f.keyed) {
        p += (p.empty() ? "" : ".") + f.key;
      }
    }
    return p;
  }
  std::vector<Frame> frames_;
  bool failed_ = false;
  std::string failedAt_, what_;
  std::size_t position_ = 0;
};

std::string plainWhat(const std::string& what) {
  // "[json.exception.out_of_range.406] number overflow parsing '1e400'" -> after the tag
  const auto close = what.find("] ");
  return close == std::string::npos ? what : what.substr(close + 2);
}

}  // namespace

std::optional<Json> parseJson(const std::string& text, const std::string& source, std::string& error) {
  Json doc;
  PathTrackingSax sax(doc);
  const bool parsed = Json::sax_parse(text, &sax, nlohmann::detail::input_format_t::json, false);
  if (!parsed || sax.failed()) {
    const std::string at = sax.failedAt().empty() ? "(top)" : sax.failedAt();
    error = source + ": " + at + ": not JSON: " + plainWhat(sax.what());
    return std::nullopt;
  }
  return doc;
}

std::optional<Json> readJsonFile(const std::string& path, const std::string& source, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = source + ": cannot be read";
    return std::nullopt;
  }
  std::stringstream text;
  // An empty file gives empty text, which the parser rejects, so it ends as a "(top)" fault.
  text << in.rdbuf();
  return parseJson(text.str(), source, error);
}

// Writes the caller's error string for the first fault only. The constant false lets a check fail
// with "return fault(...)".
bool JsonReader::fault(const std::string& field, const std::string& what) {
  if (ok_) error_ = source_ + ": " + (field.empty() ? "(top)" : field) + ": " + what;
  ok_ = false;
  return false;
}

namespace {
std::string shown(double v) {
  std::ostringstream s;
  s << std::setprecision(10) << v;  // 2147483647 in full, 1e+300 short
  return s.str();
}
}  // namespace

bool JsonReader::numberAt(const Json& v, const std::string& field, double& out, NumberRange range) {
  if (!ok_) return false;
  if (!v.is_number()) return fault(field, "is not a number");
  const double d = v.get<double>();
  // NaN compares false with both bounds, so the range test below would let it through.
  if (!std::isfinite(d)) return fault(field, "is not a finite number");
  // Both bounds are allowed. With kAngle, 36000 passes and 40000 gives "40000 is out of range
  // (-36000 to 36000)"; out keeps its old value on a fault.
  if (d < range.lo || d > range.hi)
    return fault(field, shown(d) + " is out of range (" + shown(range.lo) + " to " + shown(range.hi) + ")");
  out = d;
  return true;
}

void JsonReader::number(const Json& o, const std::string& at, const char* key, double& out, NumberRange range,
                        bool required) {
  if (!ok_) return;
  // Must come before o[key]: on a const object, nlohmann leaves operator[] with a missing key
  // undefined. An absent optional field leaves out at the caller's default.
  if (!o.contains(key)) {
    if (required) fault(at + key, "missing");
    return;
  }
  numberAt(o[key], at + key, out, range);
}

void JsonReader::whole(const Json& o, const std::string& at, const char* key, int& out, NumberRange range,
                       bool required) {
  if (!ok_) return;
  // Reads into a local double, so that a fraction such as 3.5 is refused before it can reach out;
  // 3.0 passes as 3.
  double v = out;
  number(o, at, key, v, range, required);
  if (!ok_ || !o.contains(key)) return;
  if (v != std::floor(v)) {
    fault(at + key, "is not a whole number");
    return;
  }
  // The cast is defined only while the caller's range lies within int.
  out = static_cast<int>(v);
}

void JsonReader::boolean(const Json& o, const std::string& at, const char* key, bool& out, bool required) {
  if (!ok_) return;
  if (!o.contains(key)) {
    if (required) fault(at + key, "missing");
    return;
  }
  if (!o[key].is_boolean()) {
    fault(at + key, "is not true or false");
    return;
  }
  out = o[key].get<bool>();
}

void JsonReader::text(const Json& o, const std::string& at, const char* key, std::string& out, bool required) {
  if (!ok_) return;
  if (!o.contains(key)) {
    if (required) fault(at + key, "missing");
    return;
  }
  if (!o[key].is_string()) {
    fault(at + key, "is not a text");
    return;
  }
  out = o[key].get<std::string>();
}

bool JsonReader::object(const Json& o, const std::string& at) {
  if (!ok_) return false;
  if (!o.is_object()) return fault(at, "is not an object");
  return true;
}

// False can also mean that an optional list is absent, with ok() still true; only true allows the
// caller to walk o[key].
bool JsonReader::list(const Json& o, const std::string& at, const char* key, std::size_t most, bool required) {
  if (!ok_) return false;
  if (!o.contains(key)) {
    if (required) fault(at + key, "missing");
    return false;
  }
  if (!o[key].is_array()) return fault(at + key, "is not a list");
  if (o[key].size() > most) return fault(at + key, "has more than " + std::to_string(most) + " entries");
  return true;
}

void JsonReader::onlyKeys(const Json& o, const std::string& at, std::initializer_list<const char*> known,
                          const char* record) {
  if (!ok_) return;
  for (const auto& [k, v] : o.items()) {
    bool found = false;
    // Compares contents, not pointers, since k is a std::string.
    for (const char* key : known) found = found || k == key;
    if (!found) {
      fault(at + k, std::string("is not a field of ") + record);
      return;
    }
  }
}

}  // namespace pv
