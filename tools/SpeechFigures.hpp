#pragma once
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tools {

/// One spoken line of a content file and what the recogniser heard of its clip.
struct LineHeard {
    /// The content file that speaks it ("content/game10.json").
    std::string file;
    /// The clip reference, as the content file writes it.
    std::string line;
    /// The line's words and the words heard, as HeardWords gives them.
    std::vector<std::string> said;
    std::vector<std::string> heard;
    /// The clip's length.
    double seconds = 0;

    bool HasNegative() const;
    bool NegativesHeard() const;
    /// Words a second of the clip.
    double Pace() const;
};

/// A game's share of words heard wrong may rise this many points above its recorded figure.
inline constexpr double kShareRise = 3;

/// The speech check's figures, as recorded in the project (tools/speech-figures.json) and as a run
/// finds them.
struct SpeechFigures {
    /// For each content file, the share of its spoken words heard wrong, in percent to a tenth.
    std::map<std::string, double> wordsHeardWrong;
    /// The lines whose negative the recogniser does not hear; a line that is not here must keep its
    /// negatives heard.
    std::set<std::string> negativesNotHeard;

    static SpeechFigures Of(const std::vector<LineHeard>& lines);
    /// Throws std::runtime_error naming the file and what is wrong with it.
    static SpeechFigures Load(const std::string& path);
    void Save(const std::string& path) const;
};

/// Why a run fails against the recorded figures, one sentence each: a file whose share rose more than
/// kShareRise points above its figure, or that has none; a line whose negative is not heard and is not
/// recorded as such (a line whose negative was heard no longer is, or a new one). Empty when it passes.
std::vector<std::string> RatchetProblems(const SpeechFigures& recorded, const SpeechFigures& now,
                                         const std::vector<LineHeard>& lines);

}  // namespace tools
