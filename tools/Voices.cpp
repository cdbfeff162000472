#include "tools/Voices.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <stdexcept>

namespace tools {

namespace {

/// What a festival voice is given besides the text, as one fixed form after the voice's own (no text
/// of a line is ever in it):
/// - "shouldn't" in two syllables, as a teacher says it: in one, slt runs its "t" into a vowel after
///   it and "You shouldn't eat" is heard as "You should eat";
/// - a short pause after every negative ("can't", "didn't") that ends no sentence, which keeps "can't
///   fly" from being heard as "can fly";
/// - the pace of the line (HTS voices' own rate; 1 is the voice's pace).
constexpr const char* kFestivalSettings =
    " (lex.add.entry '(\"shouldn't\" v (((sh uh) 1) ((d ax n t) 0))))"
    " (define (quellmoor_pause_after_negatives utt)"
    " (mapcar (lambda (w) (if (and (string-matches (item.name w) \".*n't\") (item.next w)) (insert_pause utt w)))"
    " (utt.relation.items utt 'Word)) utt)"
    " (set! after_analysis_hooks (list quellmoor_pause_after_negatives))"
    " (set! hts_engine_params (append hts_engine_params (list (list \"-r\" ";

/// Festival writes the HTS voice at 32 kHz; 22.05 kHz keeps its s and sh and makes smaller clips.
constexpr const char* kFestivalRate = "22050";

const std::vector<Voice>& Table() {
    static const std::vector<Voice> voices{
        {kNarrator, Voice::Program::Festival, "cmu_us_slt_arctic_hts"},
        // A man's voice (US English): the boys of Game 7.
        {"rms", Voice::Program::Flite, "rms"},
    };
    return voices;
}

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

}  // namespace

SpokenLine SplitVoice(const std::string& line) {
    if (line.rfind("{", 0) != 0) return {kNarrator, line};
    const auto close = line.find("} ");
    const std::string name = close == std::string::npos ? "" : line.substr(1, close - 1);
    if (!FindVoice(name))
        throw std::invalid_argument("\"" + line + "\" names no voice in braces (the voices are " + VoiceNames() + ")");
    std::string text = line.substr(close + 2);
    if (CountWords(text) == 0) throw std::invalid_argument("\"" + line + "\" has no words after its voice");
    return {name, std::move(text)};
}

std::vector<std::string> Voice::Command(const std::string& input, const std::string& output, double rate) const {
    if (program == Program::Festival)
        return {"text2wave", "-F", kFestivalRate, "-eval",
                "(begin (voice_" + model + ")" + kFestivalSettings + Number(rate) + ")))))", input, "-o", output};
    return {"flite", "-voice", model, "--setf", "duration_stretch=" + Number(1 / rate), "-f", input, "-o", output};
}

std::string Voice::Settings() const {
    std::string settings = name;
    for (const auto& word : Command("TEXT", "WAV", 1)) settings += " " + word;
    return settings + " at most " + Number(kMaxPace) + " words a second, at most " + Number(kSlowest) + " of the pace";
}

const Voice* FindVoice(const std::string& name) {
    const auto& voices = Table();
    const auto found = std::find_if(voices.begin(), voices.end(), [&](const Voice& v) { return v.name == name; });
    return found == voices.end() ? nullptr : &*found;
}

std::string VoiceNames() {
    std::string names;
    for (const auto& voice : Table()) names += (names.empty() ? "" : ", ") + voice.name;
    return names;
}

std::size_t CountWords(const std::string& text) {
    std::size_t words = 0;
    bool inside = false;
    for (const char c : text) {
        const bool part = std::isalnum(static_cast<unsigned char>(c)) || c == '\'';
        if (part && !inside) ++words;
        inside = part;
    }
    return words;
}

}  // namespace tools
