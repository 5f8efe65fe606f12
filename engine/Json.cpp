/*
 * Reads whole files, turns JSON text into documents and converts numbers to and from text.
 * ParseJson feeds its text through a SAX builder that stops the parse at the depth limit;
 * ReadFileText can supply that text, within its size limit. Both report failure by their return
 * value and put a sentence in `reason`, which they leave alone on success. JsonNumber goes through
 * FormatFloat, so a fraction in a document prints like one written as plain text. No function
 * keeps state between calls.
 */
#include "engine/Json.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

namespace trackside::engine {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Builds the document as the library's own parser does, but refuses nesting past kMaxJsonDepth
// (later steps walk documents recursively) and keeps where a failure happened.
class BoundedBuilder : public nlohmann::json_sax<json> {
  public:
    json root;
    std::optional<size_t> errorByte;
    std::string error;

    bool null() override { return Insert(nullptr) != nullptr; }
    bool boolean(bool v) override { return Insert(v) != nullptr; }
    bool number_integer(number_integer_t v) override { return Insert(v) != nullptr; }
    bool number_unsigned(number_unsigned_t v) override { return Insert(v) != nullptr; }
    bool number_float(number_float_t v, const string_t&) override { return Insert(v) != nullptr; }
    bool string(string_t& v) override { return Insert(std::move(v)) != nullptr; }
    bool binary(binary_t& v) override { return Insert(json::binary(std::move(v))) != nullptr; }
    bool start_object(std::size_t) override { return Open(json::object()); }
    bool key(string_t& k) override {
        key_ = std::move(k);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(json::array()); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t byte, const std::string&, const json::exception& e) override {
        errorByte = byte;
        error = e.what();
        // The library's "[json.exception...]" tag does not help a reader.
        if (const size_t tagEnd = error.find("] "); tagEnd != std::string::npos)
            error.erase(0, tagEnd + 2);
        return false;
    }

  private:
    // Puts the value where the parse stands: as the root, at the end of the open array, or under
    // the last key read. A repeated key overwrites the earlier value, so the last one wins. Gives
    // the address of the stored value, which Open needs.
    json* Insert(json&& v) {
        if (stack_.empty()) {
            root = std::move(v);
            return &root;
        }
        json& top = *stack_.back();
        if (top.is_array()) {
            top.push_back(std::move(v));
            return &top.back();
        }
        json& slot = top[key_];
        slot = std::move(v);
        return &slot;
    }
    bool Open(json&& container) {
        // Checked before the container is stored: with 256 already open, the 257th is refused, and
        // returning false ends the parse.
        if (stack_.size() >= static_cast<size_t>(kMaxJsonDepth)) {
            error = "arrays and objects nested deeper than " + std::to_string(kMaxJsonDepth) +
                    " levels";
            return false;
        }
        stack_.push_back(Insert(std::move(container)));
        return true;
    }
    bool Close() {
        stack_.pop_back();
        return true;
    }

    // The open containers, outermost first, pointing into `root`. Only the innermost one grows, so
    // an array that reallocates its elements never moves a container still on the stack.
    std::vector<json*> stack_;
    std::string key_;
};

std::string LineAndColumn(std::string_view text, size_t byte) {
    byte = std::min(byte, text.size());
    size_t line = 1, lineStart = 0;
    for (size_t i = 0; i < byte; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(byte - lineStart);
}

// Stops soon after `out` passes `limit`, so a huge value costs little. The overshoot is
// deliberate: it tells JsonExcerpt that the text has to be cut.
void AppendExcerpt(const json& value, size_t limit, std::string& out) {
    if (out.size() > limit) return;
    auto quoted = [&](const std::string& text) {
        // One character past the limit is enough to show that the string was too long. The cut can
        // split a UTF-8 sequence, which dump would throw on without the replace handler.
        out += json(text.substr(0, limit + 1)).dump(-1, ' ', false, json::error_handler_t::replace);
    };
    switch (value.type()) {
        case json::value_t::array: {
            out += '[';
            for (size_t i = 0; i < value.size() && out.size() <= limit; ++i) {
                if (i > 0) out += ',';
                AppendExcerpt(value[i], limit, out);
            }
            out += ']';
            break;
        }
        case json::value_t::object: {
            out += '{';
            bool first = true;
            for (auto it = value.begin(); it != value.end() && out.size() <= limit; ++it) {
                if (!first) out += ',';
                first = false;
                quoted(it.key());
                out += ':';
                AppendExcerpt(it.value(), limit, out);
            }
            out += '}';
            break;
        }
        case json::value_t::string:
            quoted(value.get_ref<const std::string&>());
            break;
        default:
            out += value.dump();
    }
}

}  // namespace

bool ReadFileText(const fs::path& file, std::string& text, std::string& reason) {
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (!fs::exists(status)) {
        reason = ec && ec != std::errc::no_such_file_or_directory
                     ? "cannot open the file: " + ec.message()
                     : std::string("cannot open the file: it does not exist");
        return false;
    }
    if (!fs::is_regular_file(status)) {
        reason = "not a regular file";
        return false;
    }
    const std::uintmax_t size = fs::file_size(file, ec);
    if (ec) {
        reason = "cannot open the file: " + ec.message();
        return false;
    }
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (size > kMaxReadFileBytes) {
        reason = "larger than the " + std::to_string(kMaxReadFileBytes / (1024 * 1024)) +
                 " MiB a file may have";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        reason = "cannot open the file";
        return false;
    }
    text.assign(static_cast<size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(size));
    // Only bad() counts as failure: a file that shrank since its size was taken sets eof and fail,
    // and is kept at the length actually read.
    if (in.bad()) {
        reason = "cannot read the file";
        return false;
    }
    text.resize(static_cast<size_t>(in.gcount()));
    return true;
}

std::optional<json> ParseJson(std::string_view text, std::string& reason) {
    BoundedBuilder builder;
    if (json::sax_parse(text, &builder)) return std::move(builder.root);
    std::string why = std::move(builder.error);
    // Library messages of syntax errors say where already; the others do not.
    if (builder.errorByte && why.rfind("parse error at ", 0) != 0)
        why = LineAndColumn(text, *builder.errorByte) + ": " + why;
    // An overflowing number is quoted whole; a few hundred digits say enough.
    constexpr size_t kLongestReason = 200;
    if (why.size() > kLongestReason) why = why.substr(0, kLongestReason) + "...";
    reason = "not valid JSON: " + why;
    return std::nullopt;
}

std::string JsonExcerpt(const json& value, size_t limit) {
    std::string out;
    AppendExcerpt(value, limit, out);
    // With limit 40, a string of 1000 letters arrives here as 43 characters, quotes included, and
    // leaves as 37 plus the dots.
    if (out.size() > limit) out = out.substr(0, limit - 3) + "...";
    return out;
}

// to_chars without a precision gives the shortest text that reads back to the same float. It
// writes no terminator, so the length comes from r.ptr.
std::string FormatFloat(float value) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

std::string FormatDouble(double value) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

std::optional<float> ParseFloat(std::string_view text) {
    float v = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    // Text left over, as in "1.5x", is refused, and so are "inf" and "nan", which from_chars
    // itself accepts.
    if (r.ec != std::errc() || r.ptr != text.data() + text.size() || text.empty() ||
        !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<int> ParseInt(std::string_view text) {
    int v = 0;
    // from_chars takes a minus sign but no plus, so "+7" needs its sign dropped first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size() || text.empty())
        return std::nullopt;
    return v;
}

// NaN and infinities become null, as JSON has no number for them. Whole values below 1e9 in size
// become integers, so 3.0f prints as 3.
nlohmann::json JsonNumber(float value) {
    if (!std::isfinite(value)) return nullptr;
    if (value == std::floor(value) && std::fabs(value) < 1e9f) return static_cast<long long>(value);
    // The double nearest to the float's shortest text prints as that text.
    const std::string text = FormatFloat(value);
    // Casting 0.1f straight to double would print 0.10000000149011612; going through the text
    // "0.1" gives the double that prints as 0.1.
    double d = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), d);
    return d;
}

nlohmann::json JsonTime(double value) {
    double rounded = std::round(value * 1e6) / 1e6;
    // A sum such as 2.0000000001 rounds to 2 and is stored as an integer; the 1e12 bound keeps the
    // cast within range.
    if (rounded == std::floor(rounded) && std::fabs(rounded) < 1e12)
        return static_cast<long long>(rounded);
    return rounded;
}

}  // namespace trackside::engine
