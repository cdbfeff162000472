/*
 * Brings the data folder's clips in line with the content: plans one clip per distinct reference,
 * makes those that neither the data folder nor the cache holds, places them, removes stale WAV
 * files and writes the manifest. A file's name carries a hash of what the clip is made from, so a
 * readable file under the planned name counts as up to date. Files are written under a partial
 * name and renamed when complete, and the manifest comes last, after the clips it names are in
 * place.
 */
#include "tools/MakeClips.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>

#include "content/rules/SharedRules.hpp"
#include "engine/audio/WavInfo.hpp"
#include "engine/resource/ContentRules.hpp"
#include "engine/resource/StableHash.hpp"
#include "tools/ClipCache.hpp"
#include "tools/ContentPaths.hpp"
#include "tools/InParallel.hpp"
#include "tools/RunProgram.hpp"
#include "tools/Voices.hpp"

namespace tools {

namespace {

namespace fs = std::filesystem;

constexpr const char* kEffectRate = "22050";

// Splits at white space only, with no quoting, so one sox argument cannot contain a space.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

/// One clip to make: where it is named, its file's name (the same in the cache and under clips/), and
/// either the voice and text that say it or the sox effects that make it.
struct Plan {
    engine::ClipReference reference;
    std::string file;
    // Null for an effect; MakeIntoCache chooses between speech and sox by this pointer.
    const Voice* voice = nullptr;
    std::string text;
    std::vector<std::string> effects;
};

// Problems in a reference are thrown as errors of the record and field that name it, before any
// clip is made.
Plan PlanClip(const engine::ClipReference& reference, const engine::ContentFile& effects) {
    const std::string prefix = engine::kEffectPrefix;
    if (reference.text.rfind(prefix, 0) != 0) {
        SpokenLine line;
        try {
            line = SplitVoice(reference.text);
        } catch (const std::invalid_argument& error) {
            throw reference.record.Error(reference.field, error.what());
        }
        const Voice* voice = FindVoice(line.voice);
        // The hash covers the voice's settings as well as the text, so changing either gives a new
        // file name and thus a new clip.
        return {reference, "voice-" + engine::StableHash(voice->Settings() + "\n" + line.text) + ".wav", voice,
                line.text, {}};
    }
    const std::string name = reference.text.substr(prefix.size());
    if (!effects.Has(name))
        throw reference.record.Error(reference.field,
                                     "\"" + reference.text + "\" names no effect of " + kEffectsFile);
    const std::string sox = effects.String(name);
    // Editing an effect's sox arguments changes the hash, so the effect is made again under
    // another name.
    return {reference, "fx-" + engine::StableHash(name + "\n" + sox) + ".wav", nullptr, "", Words(sox)};
}

/// Runs `command`; the problem in words, or "" when it wrote a readable WAV file at `output`.
std::string Run(const std::vector<std::string>& command, const std::string& output, double* seconds = nullptr) {
    try {
        const int status = RunProgram(command);
        if (status != 0) return command[0] + " exited with status " + std::to_string(status);
        const auto wav = engine::WavInfo::Read(output);
        if (!wav || wav->seconds <= 0) return command[0] + " wrote no readable WAV file";
        // Written only on success; after a failure the caller's value is untouched.
        if (seconds) *seconds = wav->seconds;
        return "";
    } catch (const std::runtime_error& error) {
        // A thrown runtime error becomes a returned text too, so callers have one kind of failure
        // to handle and can clean up their files first.
        return error.what();
    }
}

/// Says the line at the voice's own pace, and again slower while it comes out faster than kMaxPace
/// words a second. The problem in words, or "".
std::string Say(const Plan& plan, const std::string& partial) {
    const std::string input = partial + ".txt";
    // The temporary stream closes at the end of this statement, so the text is on file before the
    // voice program reads it.
    std::ofstream(input) << plan.text << "\n";
    const double words = static_cast<double>(CountWords(plan.text));
    double rate = 1;
    std::string problem;
    // At most three runs, each overwriting the partial file; the third is kept whatever its pace.
    for (int attempt = 0; attempt < 3 && problem.empty(); ++attempt) {
        double seconds = 0;
        problem = Run(plan.voice->Command(input, partial, rate), partial, &seconds);
        // A failed run leaves seconds at 0; the lower bound avoids dividing by it.
        const double pace = words / std::max(seconds, 0.01);
        if (!problem.empty() || pace <= kMaxPace + 0.05 || rate <= kSlowest) break;
        // Slows in proportion to the excess: at rate 1, a line spoken at 1.25 times kMaxPace is
        // tried again at 0.8, or at kSlowest if that is higher.
        rate = std::max(kSlowest, rate * kMaxPace / pace);
    }
    fs::remove(input);
    return problem;
}

/// Makes the clip into the cache, under a temporary name first, so that a failed run, or another
/// build making the same clip at the same time, never leaves a file that looks made.
void MakeIntoCache(const Plan& plan, const fs::path& cache) {
    // The name ends in ".wav" because sox tells the output format from the extension.
    const std::string partial = PartialName(cache.string(), plan.file) + ".wav";
    std::vector<std::string> command{"sox", "-V1", "-n", "-r", kEffectRate, "-c", "1", "-b", "16", partial};
    // In a sox command the effects follow the output file, so they must be appended last.
    command.insert(command.end(), plan.effects.begin(), plan.effects.end());
    const std::string problem = plan.voice ? Say(plan, partial) : Run(command, partial);
    if (!problem.empty()) {
        fs::remove(partial);
        throw plan.reference.record.Error(plan.reference.field,
                                          "cannot make the clip for \"" + plan.reference.text + "\": " + problem);
    }
    // The partial file lies in the cache folder itself, so this is a rename within one folder and
    // readers never see a half-written clip.
    fs::rename(partial, cache / plan.file);
}

/// The cached clip in the data folder: a hard link where the two share a file system, else a copy.
void Place(const fs::path& cached, const fs::path& placed) {
    // Linked or copied beside its final place first, so the rename can replace an unreadable file
    // already there in one step.
    const fs::path partial = PartialName(placed.parent_path().string(), placed.filename().string()) + ".wav";
    std::error_code linked;
    fs::create_hard_link(cached, partial, linked);
    if (linked) fs::copy_file(cached, partial);
    fs::rename(partial, placed);
}

// Leftover partial clips end in ".wav" and are not in the manifest, so they go as well; files with
// other extensions, such as the manifest, stay.
void RemoveStale(const fs::path& folder, const std::map<std::string, std::string>& manifest) {
    std::set<std::string> needed;
    for (const auto& entry : manifest) needed.insert(fs::path(entry.second).filename().string());
    for (const auto& entry : fs::directory_iterator(folder)) {
        const bool wav = entry.path().extension() == ".wav";
        if (wav && needed.count(entry.path().filename().string()) == 0) fs::remove(entry.path());
    }
}

void WriteManifest(const std::map<std::string, std::string>& manifest, const engine::Resources& data) {
    const std::string path = data.Path("clips/manifest.json");
    const std::string partial = path + ".part";
    // The stream is closed before the rename below, and the map's sorted keys keep the entries in
    // a steady order.
    std::ofstream(partial) << nlohmann::json(manifest).dump(2) << "\n";
    fs::rename(partial, path);
}

}  // namespace

ClipsMade MakeClips(const engine::Resources& data, const std::string& cache) {
    const auto effects = engine::ContentFile::Load(data, kEffectsFile);
    // Keyed by reference text, so a line named in several places is made once, and an error in
    // making it points to the first place.
    std::map<std::string, Plan> plans;
    for (const auto& path : ContentPaths(data))
        for (const auto& reference : engine::ClipReferences(engine::ContentFile::Load(data, path), kEffectsFile))
            if (plans.count(reference.text) == 0) plans.emplace(reference.text, PlanClip(reference, effects));

    const fs::path folder = data.Path("clips");
    fs::create_directories(folder);
    std::error_code cannot;
    fs::create_directories(cache, cannot);
    if (cannot)
        throw std::runtime_error("cannot make the clip cache " + cache + " (" + cannot.message() + "); set " +
                                 kClipCacheVariable + " to a folder that can be written");

    // These point into plans, which must not change from here on.
    std::vector<const Plan*> missing, unplaced;
    std::map<std::string, std::string> manifest;
    for (const auto& [text, plan] : plans) {
        manifest[text] = "clips/" + plan.file;
        // A readable clip already in the data folder needs nothing more, even if the cache lacks
        // it.
        if (engine::WavInfo::Read((folder / plan.file).string())) continue;
        unplaced.push_back(&plan);
        if (!engine::WavInfo::Read((fs::path(cache) / plan.file).string())) missing.push_back(&plan);
    }
    // Errors are rethrown only after all the work has run, so clips that succeeded stay in the
    // cache for the next run, while nothing is placed and the old manifest remains.
    InParallel(missing.size(), [&](std::size_t i) { MakeIntoCache(*missing[i], cache); });
    for (const Plan* plan : unplaced) Place(fs::path(cache) / plan->file, folder / plan->file);
    RemoveStale(folder, manifest);
    WriteManifest(manifest, data);
    // Unplaced clips include the missing ones, so the difference is what the cache already had: 10
    // unplaced with 4 missing means 6 from the cache.
    std::printf("quellmoor_content: %zu clips in %s (%zu made now, %zu from the clip cache %s)\n", manifest.size(),
                folder.c_str(), missing.size(), unplaced.size() - missing.size(), cache.c_str());
    return {manifest.size(), missing.size()};
}

}  // namespace tools
