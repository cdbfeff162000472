/*
 * Measures how well the spoken lines of the content are understood and decides whether a run
 * passes. HearContent gathers the lines, finds their clips through the manifest and has them all
 * heard in one call, so the clips must have been made before. SpeechCheck reduces the result to
 * figures, prints the reports from the same lines, and then either saves the figures or compares
 * them with the recorded ones.
 */
#include "tools/SpeechCheck.hpp"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <stdexcept>

#include "content/rules/SharedRules.hpp"
#include "engine/audio/WavInfo.hpp"
#include "engine/resource/ContentRules.hpp"
#include "tools/ContentPaths.hpp"
#include "tools/HeardWords.hpp"
#include "tools/Recogniser.hpp"
#include "tools/Voices.hpp"

namespace tools {

namespace {

std::string Joined(const std::vector<std::string>& words) {
    std::string text;
    for (const auto& word : words) text += (text.empty() ? "" : " ") + word;
    return text;
}

// `now` must come from the same lines, because each file counted here is looked up in it with
// at(), which throws for a file it lacks.
void PrintTable(const std::vector<LineHeard>& lines, const SpeechFigures& now, const SpeechFigures& recorded) {
    std::map<std::string, std::pair<std::size_t, std::size_t>> counts;  // file -> lines, words
    std::size_t words = 0, wrong = 0;
    for (const auto& line : lines) {
        ++counts[line.file].first;
        counts[line.file].second += line.said.size();
        words += line.said.size();
        // The total is counted from words, not averaged over the files: 1 wrong of 10 in one file
        // and 30 of 100 in another make 31 of 110, or 28.2 %, not 20 %.
        wrong += WordErrors(line.said, line.heard);
    }
    std::printf("%-22s %6s %6s %12s %9s\n", "file", "lines", "words", "heard wrong", "recorded");
    for (const auto& [file, count] : counts) {
        const auto figure = recorded.wordsHeardWrong.find(file);
        char was[32] = "none";
        if (figure != recorded.wordsHeardWrong.end()) std::snprintf(was, sizeof was, "%.1f %%", figure->second);
        std::printf("%-22s %6zu %6zu %10.1f %% %9s\n", file.c_str(), count.first, count.second,
                    now.wordsHeardWrong.at(file), was);
    }
    std::printf("%-22s %6zu %6zu %10.1f %%\n", "all", lines.size(), words, words ? 100.0 * wrong / words : 0.0);
}

// Lists each line whose negative was missed, including those already recorded as such, so a
// passing run can print some too.
void PrintNegatives(const std::vector<LineHeard>& lines) {
    std::size_t with = 0, heard = 0;
    for (const auto& line : lines)
        if (line.HasNegative()) {
            ++with;
            if (line.NegativesHeard()) ++heard;
        }
    std::printf("\nNegatives heard in %zu of the %zu lines that say one.\n", heard, with);
    for (const auto& line : lines)
        if (line.HasNegative() && !line.NegativesHeard())
            std::printf("  not heard: %s: \"%s\" heard as \"%s\"\n", line.file.c_str(), line.line.c_str(),
                        Joined(line.heard).c_str());
}

// Takes the lines by value because it sorts them, which leaves the caller's order alone. A clip of
// unknown length has pace 0 and sorts to the end.
void PrintFastest(std::vector<LineHeard> lines) {
    std::sort(lines.begin(), lines.end(), [](const LineHeard& a, const LineHeard& b) { return a.Pace() > b.Pace(); });
    std::printf("\nThe fastest lines, in words a second of the clip (a voice slows a line to %.1f):\n", kMaxPace);
    for (std::size_t i = 0; i < std::min<std::size_t>(5, lines.size()); ++i)
        std::printf("  %.2f  %zu words in %.2f s: \"%s\"\n", lines[i].Pace(), lines[i].said.size(), lines[i].seconds,
                    lines[i].line.c_str());
}

}  // namespace

std::vector<LineHeard> HearContent(const engine::Resources& data, const std::string& cache) {
    std::vector<LineHeard> lines;
    std::vector<std::string> clips;
    for (const auto& path : ContentPaths(data)) {
        // A new set for each file: a repeat within one file is dropped, while the same line in
        // another file is kept and counts there.
        std::set<std::string> seen;
        for (const auto& reference : engine::ClipReferences(engine::ContentFile::Load(data, path), kEffectsFile)) {
            if (reference.text.rfind(engine::kEffectPrefix, 0) == 0 || !seen.insert(reference.text).second) continue;
            LineHeard line;
            line.file = path;
            line.line = reference.text;
            line.said = HeardWords(SplitVoice(reference.text).text);
            lines.push_back(std::move(line));
        }
    }
    const auto manifest = engine::ContentFile::Load(data, "clips/manifest.json");
    for (auto& line : lines) {
        if (!manifest.Has(line.line))
            throw std::runtime_error(line.file + ": no clip was made for \"" + line.line + "\"");
        // Exactly one clip is added for each line, in the same order, which is why heard[i]
        // further down belongs to lines[i].
        clips.push_back(data.Path(manifest.String(line.line)));
        const auto wav = engine::WavInfo::Read(clips.back());
        line.seconds = wav ? wav->seconds : 0;
    }
    std::size_t heardNow = 0;
    const auto heard = Hear(clips, cache, heardNow);
    for (std::size_t i = 0; i < lines.size(); ++i) lines[i].heard = HeardWords(heard[i]);
    std::printf("Speech check: pocketsphinx heard the clips of %zu spoken lines (%zu now, the others from %s/heard)\n\n",
                lines.size(), heardNow, cache.c_str());
    return lines;
}

bool SpeechCheck(const engine::Resources& data, const std::string& cache, const std::string& figures, bool record,
                 bool everyLine) {
    const auto lines = HearContent(data, cache);
    if (everyLine) {
        for (const auto& line : lines)
            std::printf("%s %zu/%zu | %s | %s\n", line.file.c_str(), WordErrors(line.said, line.heard), line.said.size(),
                        line.line.c_str(), Joined(line.heard).c_str());
        std::printf("\n");
    }
    const auto now = SpeechFigures::Of(lines);
    // With `record` the old file is not read, so the first recording needs none; the table then
    // shows this run's figures in both columns.
    const auto recorded = record ? now : SpeechFigures::Load(figures);
    PrintTable(lines, now, recorded);
    PrintNegatives(lines);
    PrintFastest(lines);
    // Recording returns before the comparison, so it accepts whatever this run found, worse
    // figures included.
    if (record) {
        now.Save(figures);
        std::printf("\nRecorded these figures in %s.\n", figures.c_str());
        return true;
    }
    const auto problems = RatchetProblems(recorded, now, lines);
    for (const auto& problem : problems) std::fprintf(stderr, "%s\n", problem.c_str());
    if (!problems.empty())
        std::fprintf(stderr,
                     "The speech check failed: mend the line in what its voice is given (docs/content.md), or, "
                     "where the change is meant, record the new figures with --record.\n");
    return problems.empty();
}

}  // namespace tools
