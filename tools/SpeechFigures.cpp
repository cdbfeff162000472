/*
 * Reduces heard lines to two figures, the share of words heard wrong in each file and the set of
 * lines whose negative was missed, and compares two such sets of figures. Of computes them, Save
 * and Load carry them through a JSON file, and RatchetProblems compares a run with the recorded
 * ones. Shares have some room to rise, while a newly missed negative is a problem at once.
 */
#include "tools/SpeechFigures.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "tools/HeardWords.hpp"

namespace tools {

namespace {

constexpr const char* kShares = "wordsHeardWrong";
constexpr const char* kNegatives = "negativesNotHeard";

std::string Percent(double share) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %%", share);
    return text;
}

std::string Joined(const std::vector<std::string>& words) {
    std::string text;
    for (const auto& word : words) text += (text.empty() ? "" : " ") + word;
    return text;
}

}  // namespace

bool LineHeard::HasNegative() const { return std::any_of(said.begin(), said.end(), IsNegative); }

// The qualifier is needed: inside the class the plain name finds this member, which takes no
// arguments and hides the free function.
bool LineHeard::NegativesHeard() const { return tools::NegativesHeard(said, heard); }

double LineHeard::Pace() const { return seconds > 0 ? static_cast<double>(said.size()) / seconds : 0; }

SpeechFigures SpeechFigures::Of(const std::vector<LineHeard>& lines) {
    std::map<std::string, std::pair<std::size_t, std::size_t>> counts;  // file -> words wrong, words
    SpeechFigures figures;
    for (const auto& line : lines) {
        auto& count = counts[line.file];
        count.first += WordErrors(line.said, line.heard);
        count.second += line.said.size();
        if (line.HasNegative() && !line.NegativesHeard()) figures.negativesNotHeard.insert(line.line);
    }
    // Rounds to a tenth of a percent: 1 wrong of 7 gives 142.86, rounded to 143, so 14.3. A file
    // whose lines hold no words gets 0 instead of a division by zero.
    for (const auto& [file, count] : counts)
        figures.wordsHeardWrong[file] =
            count.second == 0 ? 0 : std::round(1000.0 * count.first / count.second) / 10;
    return figures;
}

SpeechFigures SpeechFigures::Load(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot be read");
    SpeechFigures figures;
    try {
        const auto json = nlohmann::json::parse(in);
        for (const auto& [file, share] : json.at(kShares).items()) figures.wordsHeardWrong[file] = share.get<double>();
        for (const auto& line : json.at(kNegatives)) figures.negativesNotHeard.insert(line.get<std::string>());
    } catch (const nlohmann::json::exception& error) {
        // Broken JSON, a missing key and a value of the wrong type all end up here, so the message
        // names the file in each case.
        throw std::runtime_error(path + ": not the speech check's figures (" + error.what() + ")");
    }
    return figures;
}

void SpeechFigures::Save(const std::string& path) const {
    nlohmann::ordered_json json;
    json[kShares] = wordsHeardWrong;
    json[kNegatives] = negativesNotHeard;
    // Written beside the target and then renamed over it, so a run stopped midway leaves the
    // earlier figures whole. The temporary stream closes at the end of its statement, before the
    // rename.
    const std::string partial = path + ".part";
    std::ofstream(partial) << json.dump(2) << "\n";
    std::filesystem::rename(partial, path);
}

std::vector<std::string> RatchetProblems(const SpeechFigures& recorded, const SpeechFigures& now,
                                         const std::vector<LineHeard>& lines) {
    std::vector<std::string> problems;
    // Goes through this run's files only, so a recorded file that no longer has spoken lines
    // raises no problem. With 10.0 recorded, 13.0 still passes and 13.1 does not.
    for (const auto& [file, share] : now.wordsHeardWrong) {
        const auto figure = recorded.wordsHeardWrong.find(file);
        if (figure == recorded.wordsHeardWrong.end())
            problems.push_back(file + ": no figure is recorded for its " + Percent(share) + " of words heard wrong");
        else if (share > figure->second + kShareRise)
            problems.push_back(file + ": " + Percent(share) + " of its words are heard wrong, more than " +
                               std::to_string(static_cast<int>(kShareRise)) + " points above its recorded " +
                               Percent(figure->second));
    }
    // Walks the lines rather than the set, since a message needs the file and the words heard; a
    // line spoken by two files is reported for each.
    for (const auto& line : lines)
        if (now.negativesNotHeard.count(line.line) && !recorded.negativesNotHeard.count(line.line))
            problems.push_back(line.file + ": the negative of \"" + line.line + "\" is not heard (heard \"" +
                               Joined(line.heard) + "\")");
    return problems;
}

}  // namespace tools
