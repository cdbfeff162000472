/*
 * Loads a manifest of references to file paths, then turns a reference into a clip with its full
 * path and length. Lengths are read on first request and remembered.
 */
#include "engine/audio/ClipLibrary.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/audio/WavInfo.hpp"

namespace engine {

namespace {
constexpr const char* kManifest = "clips/manifest.json";
}

ClipLibrary ClipLibrary::Load(const Resources& resources, Log& log) {
    ClipLibrary library(resources, log);
    const auto text = resources.ReadText(kManifest);
    if (!text) {
        log.Error(std::string("clip manifest ") + resources.Path(kManifest) +
                  " is missing: the game plays without sound");
        return library;
    }
    // With exceptions turned off, malformed text yields a discarded value, which is not an object
    // and so fails the check below.
    const auto manifest = nlohmann::json::parse(*text, nullptr, false);
    // One entry that is not a string rejects the whole manifest, so the conversion to string below
    // cannot throw. An empty object passes and gives an empty library.
    const bool valid = manifest.is_object() && std::all_of(manifest.begin(), manifest.end(),
                                                           [](const nlohmann::json& file) { return file.is_string(); });
    if (!valid) {
        log.Error(std::string("clip manifest ") + resources.Path(kManifest) +
                  " is damaged: the game plays without sound");
        return library;
    }
    for (const auto& item : manifest.items()) library.files_[item.key()] = item.value().get<std::string>();
    return library;
}

SoundClip ClipLibrary::Get(const std::string& reference) const {
    const auto file = files_.find(reference);
    if (file == files_.end()) {
        log_->Warning("no clip for \"" + reference + "\" in the clip manifest");
        return {};
    }
    const std::string path = resources_.Path(file->second);
    auto length = lengths_.find(reference);
    if (length == lengths_.end()) {
        const auto info = WavInfo::Read(path);
        if (!info) log_->Warning("clip file " + path + " for \"" + reference + "\" is missing or damaged");
        // A failed read is remembered as 0 seconds, so the file is not read again and its warning
        // appears once per reference.
        length = lengths_.emplace(reference, info ? info->seconds : 0.0).first;
    }
    return {reference, path, length->second};
}

}  // namespace engine
