#pragma once
#include <string>
#include <vector>

namespace tools {

/// The voice of every line that names none: festival with the US voice slt (HTS).
inline constexpr const char* kNarrator = "slt";

/// A line to speak, split into the voice that says it and its text. A line names a voice by starting
/// with it in braces and a space: "{rms} Hi, I'm Tom." is said by rms.
struct SpokenLine {
    std::string voice;
    std::string text;
};

/// Splits a line to speak; a line without "{NAME} " in front gets kNarrator. Throws
/// std::invalid_argument when the braces name no voice of the table, or nothing follows them.
SpokenLine SplitVoice(const std::string& line);

/// The fastest a line is said, in words a second of its clip: a voice that says a line faster is
/// slowed to this pace.
inline constexpr double kMaxPace = 3.4;
/// The most a line is slowed to reach kMaxPace.
inline constexpr double kSlowest = 0.8;

/// How a voice makes a clip: a program that reads the text from a file (never through a shell, and
/// never inside the program's own script), so no text of a line can change the command.
struct Voice {
    enum class Program { Festival, Flite };
    std::string name;
    Program program;
    /// The program's own name of the voice.
    std::string model;
    /// The command that writes the WAV file `output` from the text in the file `input`, at `rate`
    /// (1 = the voice's own pace, 0.9 = a tenth slower).
    std::vector<std::string> Command(const std::string& input, const std::string& output, double rate) const;
    /// Everything besides the text that changes the sound (the name, the command, the pace rule): it
    /// keys the clip cache, so a changed voice or setting makes new clips.
    std::string Settings() const;
};

/// The voice called `name`, or nullptr.
const Voice* FindVoice(const std::string& name);
/// The names of every voice, for messages.
std::string VoiceNames();

/// The words of a text as the pace counts them: runs of letters, digits and apostrophes.
std::size_t CountWords(const std::string& text);

}  // namespace tools
