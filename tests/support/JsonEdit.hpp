#pragma once
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

/// `file` with the value at the JSON pointer `pointer` replaced by (or set to) `value`: a content file
/// with one fault, for the tests of a reader or a rule.
inline nlohmann::json With(nlohmann::json file, const std::string& pointer, nlohmann::json value) {
    file[nlohmann::json::json_pointer(pointer)] = std::move(value);
    return file;
}

/// `file` with `field` taken out of the object at `pointer`.
inline nlohmann::json Without(nlohmann::json file, const std::string& pointer, const std::string& field) {
    file[nlohmann::json::json_pointer(pointer)].erase(field);
    return file;
}
