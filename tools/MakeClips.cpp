/*
 * Makes the audio clips that the content files refer to and writes clips/manifest.json, which maps
 * each text to its file. MakeClips first plans a clip for each distinct text, speech through flite
 * or an effect through sox, then makes the files that are not there or not readable, and last
 * deletes unused WAV files and writes the manifest. File names carry a hash of the text or effect
 * behind the clip, so an unchanged one finds its existing file and a changed one gets a new name.
 */
#include "tools/MakeClips.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "content/rules/SharedRules.hpp"
#include "engine/audio/WavInfo.hpp"
#include "engine/resource/StableHash.hpp"
#include "engine/resource/ContentRules.hpp"
#include "tools/ContentPaths.hpp"
#include "tools/RunProgram.hpp"

namespace tools {

namespace {

namespace fs = std::filesystem;

// Part of the hash in PlanClip, so another voice gives new file names and all speech is made
// again.
constexpr const char* kVoice = "slt";
constexpr const char* kEffectRate = "22050";


// Splits at white space with no quoting, so "synth 1 sine 440" gives four arguments and none can
// hold a space.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

/// One clip to make: where it is named, its file, and the command that writes it, which is
/// `head`, the output file, then `tail` (sox takes its effects after the output).
struct Plan {
    engine::ClipReference reference;
    std::string file;
    std::vector<std::string> head;
    std::vector<std::string> tail;
};

Plan PlanClip(const engine::ClipReference& reference, const engine::ContentFile& effects) {
    const std::string prefix = engine::kEffectPrefix;
    if (reference.text.rfind(prefix, 0) != 0)
        return {reference,
                "clips/voice-" + engine::StableHash(std::string(kVoice) + "\n" + reference.text) + ".wav",
                {"flite", "-voice", kVoice, "-t", reference.text, "-o"},
                {}};

    const std::string name = reference.text.substr(prefix.size());
    // Thrown while planning, so a wrong effect name stops the run before any clip is made.
    if (!effects.Has(name))
        throw reference.record.Error(reference.field,
                                     "\"" + reference.text + "\" names no effect of " + kEffectsFile);
    const std::string sox = effects.String(name);
    return {reference,
            "clips/fx-" + engine::StableHash(name + "\n" + sox) + ".wav",
            {"sox", "-V1", "-n", "-r", kEffectRate, "-c", "1", "-b", "16"},
            Words(sox)};
}

/// Writes the clip to a temporary name first, so a failed run never leaves a file that looks made.
void MakeFile(const Plan& plan, const engine::Resources& data) {
    const std::string output = data.Path(plan.file);
    // The name still ends in .wav because sox takes the output format from the extension; a
    // leftover is also cleared by RemoveStale.
    const std::string partial = output + ".part.wav";
    std::vector<std::string> command = plan.head;
    command.push_back(partial);
    command.insert(command.end(), plan.tail.begin(), plan.tail.end());

    std::string problem;
    try {
        const int status = RunProgram(command);
        if (status != 0)
            problem = command[0] + " exited with status " + std::to_string(status);
        else if (!engine::WavInfo::Read(partial))
            problem = command[0] + " wrote no readable WAV file";
    } catch (const std::runtime_error& error) {
        problem = error.what();
    }
    if (!problem.empty()) {
        fs::remove(partial);
        throw plan.reference.record.Error(plan.reference.field,
                                          "cannot make the clip for \"" + plan.reference.text + "\": " + problem);
    }
    fs::rename(partial, output);
}

void RemoveStale(const fs::path& folder, const std::map<std::string, std::string>& manifest,
                 const engine::Resources& data) {
    std::vector<fs::path> needed;
    for (const auto& entry : manifest) needed.push_back(fs::path(data.Path(entry.second)));
    for (const auto& entry : fs::directory_iterator(folder)) {
        const bool wav = entry.path().extension() == ".wav";
        // The paths are compared as written, not resolved, so both sides must be built from
        // data.Path with the same folder.
        if (wav && std::find(needed.begin(), needed.end(), entry.path()) == needed.end()) fs::remove(entry.path());
    }
}

void WriteManifest(const std::map<std::string, std::string>& manifest, const engine::Resources& data) {
    const std::string path = data.Path("clips/manifest.json");
    const std::string partial = path + ".part";
    // The unnamed stream is closed at the end of this statement, so its content is written out
    // before the rename.
    std::ofstream(partial) << nlohmann::json(manifest).dump(2) << "\n";
    fs::rename(partial, path);
}

}  // namespace

void MakeClips(const engine::Resources& data) {
    const auto effects = engine::ContentFile::Load(data, kEffectsFile);
    std::map<std::string, Plan> plans;
    for (const auto& path : ContentPaths(data))
        for (const auto& reference : engine::ClipReferences(engine::ContentFile::Load(data, path), kEffectsFile))
            if (plans.count(reference.text) == 0) plans.emplace(reference.text, PlanClip(reference, effects));

    const fs::path folder = data.Path("clips");
    fs::create_directories(folder);
    std::map<std::string, std::string> manifest;
    int made = 0;
    for (const auto& [text, plan] : plans) {
        if (!engine::WavInfo::Read(data.Path(plan.file))) {
            MakeFile(plan, data);
            ++made;
        }
        manifest[text] = plan.file;
    }
    // Reached only when each planned clip is there; a failure above throws before old clips are
    // deleted or the manifest is replaced.
    RemoveStale(folder, manifest, data);
    WriteManifest(manifest, data);
    std::printf("quellmoor_content: %zu clips in %s (%d made now)\n", manifest.size(), folder.c_str(), made);
}

}  // namespace tools
