#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/resource/Resources.hpp"

namespace engine {

/// A problem in a content file. `what()` names the place for the author, e.g.
/// `content/game01.json: record 3 of "rounds": field "palavra": expected 2 to 5 words`.
/// `record` and `field` are empty when the problem is not inside one.
class ContentError : public std::runtime_error {
public:
    ContentError(std::string file, std::string record, std::string field, const std::string& problem);
    const std::string& File() const { return file_; }
    const std::string& Record() const { return record_; }
    const std::string& Field() const { return field_; }

private:
    std::string file_;
    std::string record_;
    std::string field_;
};

/// A typed view of one JSON object in a content file: the file's top level or one of its records.
/// Every reader throws ContentError naming the file, the record and the field when the field is
/// missing or has the wrong type. Records are numbered from 1 in messages. A record keeps its
/// file's document alive, so it may outlive the ContentFile it came from.
class ContentRecord {
public:
    const std::string& File() const { return file_; }
    /// Where this record sits, e.g. `record 3 of "rounds"`; empty at the top level.
    const std::string& Place() const { return place_; }

    bool Has(const std::string& field) const;
    /// The field names, sorted.
    std::vector<std::string> Fields() const;
    std::string String(const std::string& field) const;
    std::vector<std::string> Strings(const std::string& field) const;
    int Int(const std::string& field) const;
    /// One object, read as a record whose place is `field "name"`.
    ContentRecord Record(const std::string& field) const;
    /// A list of objects, each read as a record.
    std::vector<ContentRecord> Records(const std::string& field) const;

    /// The error to throw about `field` of this record (or about the record itself when empty).
    ContentError Error(const std::string& field, const std::string& problem) const;
    /// The raw value, for tools that walk a whole file.
    const nlohmann::json& Json() const { return *node_; }

protected:
    ContentRecord(std::shared_ptr<const nlohmann::json> document, const nlohmann::json* node, std::string file,
                  std::string place);

private:
    const nlohmann::json& Value(const std::string& field) const;
    std::string Nested(const std::string& place) const;

    std::shared_ptr<const nlohmann::json> document_;
    const nlohmann::json* node_;
    std::string file_;
    std::string place_;
};

/// One content file (an object at its top level), read through the resource layer.
class ContentFile : public ContentRecord {
public:
    /// Objects and lists nest at most this deep, the top-level object counting as one.
    static constexpr int kDeepestNesting = 64;

    /// Reads and parses `path` (relative to the data folder, e.g. "content/score.json").
    /// Throws ContentError, and nothing else, when the file is missing, is malformed JSON (a number
    /// too large included), nests deeper than kDeepestNesting (each with line and column) or is not
    /// an object at its top level.
    static ContentFile Load(const Resources& resources, const std::string& path);
    /// Parses `text` as if it had been read from `path`; same errors as Load.
    static ContentFile Parse(const std::string& path, const std::string& text);

private:
    using ContentRecord::ContentRecord;
};

}  // namespace engine
