/*
 * Turns JSON text into a tree that records read by field, and turns everything wrong with it into
 * a ContentError that says where. Parse builds the tree once, and each record holds a shared
 * pointer to the whole tree plus a plain pointer to its own object inside it. Record and Records
 * hand both on with a longer place name. The typed readers fetch through Value, which reports a
 * missing field, then check the type themselves before converting, so the JSON library's own type
 * errors are not reached.
 */
#include "engine/resource/ContentFile.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

namespace engine {

namespace {

// Empty parts are left out together with their separators: file "a.json", no record, field "n" and
// problem "is missing" give `a.json: field "n": is missing`.
std::string Describe(const std::string& file, const std::string& record, const std::string& field,
                     const std::string& problem) {
    std::string text = file + ": ";
    if (!record.empty()) text += record + ": ";
    if (!field.empty()) text += "field \"" + field + "\": ";
    return text + problem;
}

/// "line L, column C" of the byte at `offset` of `text`, counted from 1.
std::string LineAndColumn(const std::string& text, std::size_t offset) {
    offset = std::min(offset, text.size());
    const std::size_t lineStart = offset == 0 ? std::string::npos : text.rfind('\n', offset - 1);
    const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n');
    const std::size_t column = lineStart == std::string::npos ? offset + 1 : offset - lineStart;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

/// The parser's message without its error code and position: what it saw.
std::string WhatTheParserSaw(const nlohmann::json::exception& error) {
    std::string detail = error.what();
    const std::size_t code = detail.find("] ");
    if (code != std::string::npos) detail = detail.substr(code + 2);
    const std::size_t position = detail.find(": ", detail.find("parse error"));
    // Only messages that open with "parse error" carry a position to cut; others, such as a number
    // overflow, keep all their text.
    if (detail.rfind("parse error", 0) == 0 && position != std::string::npos) detail = detail.substr(position + 2);
    return detail;
}

/// Thrown by the parser's callback when an object or a list opens inside ContentFile::kDeepestNesting others.
struct TooDeep {};

}  // namespace

// The base class is initialised before the members, so Describe still sees the three strings whole
// before they are moved.
ContentError::ContentError(std::string file, std::string record, std::string field, const std::string& problem)
    : std::runtime_error(Describe(file, record, field, problem)),
      file_(std::move(file)),
      record_(std::move(record)),
      field_(std::move(field)) {}

ContentRecord::ContentRecord(std::shared_ptr<const nlohmann::json> document, const nlohmann::json* node,
                             std::string file, std::string place)
    : document_(std::move(document)), node_(node), file_(std::move(file)), place_(std::move(place)) {}

// True for a field that holds null too; the typed readers then refuse it as the wrong type.
bool ContentRecord::Has(const std::string& field) const { return node_->contains(field); }

std::vector<std::string> ContentRecord::Fields() const {
    std::vector<std::string> names;
    for (const auto& item : node_->items()) names.push_back(item.key());
    return names;
}

ContentError ContentRecord::Error(const std::string& field, const std::string& problem) const {
    return ContentError(file_, place_, field, problem);
}

const nlohmann::json& ContentRecord::Value(const std::string& field) const {
    const auto found = node_->find(field);
    if (found == node_->end()) throw Error(field, "is missing");
    return *found;
}

std::string ContentRecord::String(const std::string& field) const {
    const auto& value = Value(field);
    if (!value.is_string()) throw Error(field, "expected a text");
    return value.get<std::string>();
}

std::vector<std::string> ContentRecord::Strings(const std::string& field) const {
    const auto& value = Value(field);
    // The list check must come first: the library iterates a lone text as a single element, which
    // would pass all_of. An empty list passes and gives an empty vector.
    const bool texts = value.is_array() && std::all_of(value.begin(), value.end(),
                                                       [](const nlohmann::json& item) { return item.is_string(); });
    if (!texts) throw Error(field, "expected a list of texts");
    return value.get<std::vector<std::string>>();
}

// Takes only numbers written without a fraction or exponent, so 3.0 is refused as not whole. The
// range is checked on the widest stored type before narrowing: 3000000000 is stored unsigned and
// found too large, -3000000000 is stored signed and found too small.
int ContentRecord::Int(const std::string& field) const {
    const auto& value = Value(field);
    constexpr int kLeast = std::numeric_limits<int>::min(), kMost = std::numeric_limits<int>::max();
    // Digits past what 64 bits hold are read as a float: a whole number all the same, and far too large.
    const bool huge = value.is_number_float() && std::fabs(value.get<double>()) >= 0x1p63;
    if (!value.is_number_integer() && !huge) throw Error(field, "expected a whole number");
    const bool tooLarge = value.is_number_unsigned() ? value.get<std::uint64_t>() > static_cast<std::uint64_t>(kMost)
                          : value.is_number_integer() ? value.get<std::int64_t>() > kMost
                                                      : value.get<double>() > 0;
    // For a huge value `huge` decides alone, so the float is not converted to a 64-bit integer,
    // which could not hold it.
    const bool tooSmall = !tooLarge && (huge || (!value.is_number_unsigned() && value.get<std::int64_t>() < kLeast));
    if (tooLarge) throw Error(field, "number too large (at most " + std::to_string(kMost) + ")");
    if (tooSmall) throw Error(field, "number too small (at least " + std::to_string(kLeast) + ")");
    return value.get<int>();
}

ContentRecord ContentRecord::Record(const std::string& field) const {
    const auto& value = Value(field);
    if (!value.is_object()) throw Error(field, "expected a record (an object with fields)");
    // The pointer into the tree stays valid because the new record shares ownership of the
    // document, which is const and so never reallocates its values.
    return ContentRecord(document_, &value, file_, Nested("field \"" + field + "\""));
}

std::vector<ContentRecord> ContentRecord::Records(const std::string& field) const {
    const auto& value = Value(field);
    if (!value.is_array()) throw Error(field, "expected a list of records");
    std::vector<ContentRecord> records;
    for (std::size_t i = 0; i < value.size(); ++i) {
        std::string place = Nested("record " + std::to_string(i + 1) + " of \"" + field + "\"");
        // The failing entry is named as the record, with no field, so the message points at the
        // entry and not at the whole list.
        if (!value[i].is_object()) throw ContentError(file_, place, "", "expected a record (an object with fields)");
        records.push_back(ContentRecord(document_, &value[i], file_, std::move(place)));
    }
    return records;
}

std::string ContentRecord::Nested(const std::string& place) const {
    return place_.empty() ? place : place_ + ", " + place;
}

ContentFile ContentFile::Load(const Resources& resources, const std::string& path) {
    const auto text = resources.ReadText(path);
    if (!text) throw ContentError(path, "", "", "file is missing");
    return Parse(path, *text);
}

ContentFile ContentFile::Parse(const std::string& path, const std::string& text) {
    // The parser reads from a stream so that an error it reports without a place (a value nested too
    // deep, a number too large) is placed where it stopped reading. Nesting is refused as it opens, so
    // no deep tree is ever built and nothing that walks the tree can run out of stack.
    std::istringstream in(text);
    const auto stoppedAt = [&in] {
        const auto read = in.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in);
        // The buffer's position is the count of bytes read, so the last byte read lies one before
        // it. Nothing read, or a failed seek (-1), gives offset 0.
        return read <= 0 ? std::size_t{0} : static_cast<std::size_t>(read) - 1;
    };
    const nlohmann::json::parser_callback_t refuseDeepNesting = [](int depth, nlohmann::json::parse_event_t event,
                                                                   nlohmann::json&) {
        const bool opens = event == nlohmann::json::parse_event_t::object_start ||
                           event == nlohmann::json::parse_event_t::array_start;
        // Depth counts the values already open around this one: the top level opens at 0, the 64th
        // level at 63 and passes, the 65th at 64 and is refused.
        if (opens && depth >= kDeepestNesting) throw TooDeep{};
        return true;
    };
    std::shared_ptr<const nlohmann::json> document;
    try {
        document = std::make_shared<const nlohmann::json>(nlohmann::json::parse(in, refuseDeepNesting));
    } catch (const TooDeep&) {
        throw ContentError(path, "", "", LineAndColumn(text, stoppedAt()) + ": values nested deeper than " +
                                             std::to_string(kDeepestNesting) + " levels");
    } catch (const nlohmann::json::parse_error& error) {
        // The library counts bytes from 1 and uses 0 for an unknown place, hence the shift and the
        // guard against wrapping below zero. This handler must stand before the one for the base
        // exception, which would otherwise catch parse errors too.
        throw ContentError(path, "", "", LineAndColumn(text, error.byte == 0 ? 0 : error.byte - 1) + ": malformed JSON (" +
                                             WhatTheParserSaw(error) + ")");
    } catch (const nlohmann::json::exception& error) {
        throw ContentError(path, "", "", LineAndColumn(text, stoppedAt()) + ": malformed JSON (" + WhatTheParserSaw(error) + ")");
    }
    // Valid JSON such as a bare list stops here, which keeps the rule that every record's node is
    // an object.
    if (!document->is_object()) throw ContentError(path, "", "", "expected an object at the top level");
    // Taken before the call, since the order in which arguments are evaluated is not fixed and the
    // move may empty `document` first.
    const nlohmann::json* top = document.get();
    return ContentFile(std::move(document), top, path, "");
}

}  // namespace engine
