/*
 * Turns WAV clips into the words pocketsphinx hears in them, keeping each result on disk. Hear
 * looks up each clip by its hash and collects the indices of those without a result. sox converts
 * these into a work folder, parallel recognisers share them out, and their hypothesis files are
 * merged back by index before the new results are kept.
 */
#include "tools/Recogniser.hpp"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/resource/StableHash.hpp"
#include "tools/InParallel.hpp"
#include "tools/RunProgram.hpp"

namespace tools {

namespace {

namespace fs = std::filesystem;

constexpr const char* kModel = "/usr/share/pocketsphinx/model/en-us";

/// The recogniser's fixed arguments (the files of one run come after them).
std::vector<std::string> Recogniser() {
    const std::string model = kModel;
    return {"pocketsphinx_batch", "-hmm",       model + "/en-us", "-lm",    model + "/en-us.lm.bin",
            "-dict",              model + "/cmudict-en-us.dict", "-cmn", "batch", "-adcin", "yes", "-cepext", ".raw"};
}

/// sox's arguments that turn a clip into what the model takes: 16 kHz, 16-bit, one channel, no header.
const std::vector<std::string> kSamples{"-t", "raw", "-r", "16000", "-c", "1", "-b", "16", "-e", "signed-integer"};

// Joins the arguments that shape a result, so changing one of them gives new keys and the clips
// are heard again. The paths of a single run stay out, as they would change the key each time.
std::string Settings() {
    std::string settings;
    for (const auto& word : Recogniser()) settings += word + " ";
    for (const auto& word : kSamples) settings += word + " ";
    return settings;
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Reads pocketsphinx's hypothesis file: a line "words (id score)" per utterance.
void ReadHypotheses(const std::string& path, std::vector<std::string>& heard) {
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        // The last parenthesis starts the id: "we can go (12 -3456)" puts "we can go " into
        // heard[12], trailing space included. A line without a usable id is skipped and leaves its
        // entry empty.
        const auto open = line.rfind('(');
        if (open == std::string::npos) continue;
        std::istringstream tail(line.substr(open + 1));
        std::size_t id = 0;
        if (!(tail >> id) || id >= heard.size()) continue;
        heard[id] = line.substr(0, open);
    }
}

}  // namespace

std::vector<std::string> Hear(const std::vector<std::string>& clips, const std::string& cache, std::size_t& heardNow) {
    if (!fs::exists(std::string(kModel) + "/en-us.lm.bin"))
        throw std::runtime_error(std::string("the recogniser's model is missing from ") + kModel +
                                 " (apt install pocketsphinx pocketsphinx-en-us)");
    const fs::path kept = fs::path(cache) / "heard";
    fs::create_directories(kept);
    const std::string settings = engine::StableHash(Settings());

    std::vector<std::string> heard(clips.size()), keys(clips.size());
    std::vector<std::size_t> missing;
    for (std::size_t i = 0; i < clips.size(); ++i) {
        keys[i] = engine::StableHash(ReadAll(clips[i])) + "-" + settings + ".txt";
        if (fs::exists(kept / keys[i]))
            heard[i] = ReadAll((kept / keys[i]).string());
        else
            missing.push_back(i);
    }
    heardNow = missing.size();
    if (missing.empty()) return heard;

    const fs::path work = fs::temp_directory_path() / ("quellmoor-hear-" + std::to_string(getpid()));
    fs::create_directories(work);
    InParallel(missing.size(), [&](std::size_t k) {
        std::vector<std::string> command{"sox", "-V1", clips[missing[k]]};
        command.insert(command.end(), kSamples.begin(), kSamples.end());
        // The file is named by the clip's index in the input, which is also its id in the control
        // file and so comes back in the hypothesis.
        command.push_back((work / (std::to_string(missing[k]) + ".raw")).string());
        if (RunProgram(command) != 0) throw std::runtime_error("sox could not read " + clips[missing[k]]);
    });
    // One recogniser a thread, each on its share of the clips: loading the model is cheap, hearing is not.
    const std::size_t parts = std::min(WorkerCount(), missing.size());
    InParallel(parts, [&](std::size_t part) {
        const std::string name = (work / ("part" + std::to_string(part))).string();
        {
            // The inner block closes the control file, so it is flushed before the recogniser
            // reads it. Clips are dealt out in strides: with 10 missing and 4 parts, part 1 takes
            // positions 1, 5 and 9.
            std::ofstream ctl(name + ".ctl");
            for (std::size_t k = part; k < missing.size(); k += parts) ctl << missing[k] << "\n";
        }
        auto command = Recogniser();
        const std::vector<std::string> files{"-cepdir", work.string(),  "-ctl",   name + ".ctl",
                                             "-hyp",    name + ".hyp", "-logfn", name + ".log"};
        command.insert(command.end(), files.begin(), files.end());
        if (RunProgram(command) != 0)
            throw std::runtime_error("pocketsphinx_batch failed; its log is " + name + ".log");
    });
    for (std::size_t part = 0; part < parts; ++part)
        ReadHypotheses((work / ("part" + std::to_string(part) + ".hyp")).string(), heard);
    for (const std::size_t i : missing) {
        // The rename puts a finished file in place in one step, so another run does not read half
        // a result; the process id keeps two runs from writing the same partial file.
        const std::string partial = (kept / keys[i]).string() + ".part-" + std::to_string(getpid());
        std::ofstream(partial) << heard[i];
        fs::rename(partial, kept / keys[i]);
    }
    // Reached only on success: after a failure the folder stays, and with it the log that the
    // error names.
    fs::remove_all(work);
    return heard;
}

}  // namespace tools
