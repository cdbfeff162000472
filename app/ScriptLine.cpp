/*
 * Turns one line of a script into a ScriptLine by taking words off its front. Read looks at the
 * first word, then fills the fields itself or passes the rest to ReadDrag, ReadExpectation or
 * ReadPrint. Helpers that take the text by reference shorten it, so they must be called in the
 * order the words stand in the line. Nothing here carries out an action or checks that a named
 * object exists. On a mistake the result is false with a message in error, and the fields may be
 * partly filled.
 */
#include "app/ScriptLine.hpp"

#include <cmath>
#include <cstdlib>

namespace {

/// Splits off the first word of `text` (a word in double quotes may hold blanks).
std::string TakeWord(std::string& text) {
    // Only the space character separates words; a tab would become part of one.
    std::size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos) {
        text.clear();
        return {};
    }
    std::string word;
    std::size_t end;
    if (text[start] == '"') {
        end = text.find('"', start + 1);
        word = text.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
        // For "Big Box" 5 with its quotes, the closing quote is at index 8, the word is the 7
        // characters between the quotes, and end is 9, the blank before the 5. Without a closing
        // quote the word runs to the end of the line and nothing is left.
        end = end == std::string::npos ? text.size() : end + 1;
    } else {
        end = text.find(' ', start);
        word = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (end == std::string::npos) end = text.size();
    }
    // The rest keeps its blanks except the one that separates it from the word.
    text = end < text.size() ? text.substr(end + 1) : std::string();
    return word;
}

/// Farther than any screen reaches, and well inside what a float holds.
constexpr double kFarthestPixel = 1e6;

/// A whole word that is a finite number ("nan", "inf" and "2s" are not).
bool TakeNumber(std::string& text, double& number) {
    const std::string word = TakeWord(text);
    char* end = nullptr;
    number = std::strtod(word.c_str(), &end);
    // The test for an empty word is needed because strtod reads "" as 0 and leaves end at the
    // terminator, which looks like success.
    return !word.empty() && *end == '\0' && std::isfinite(number);
}

constexpr const char* kNeedsPoint = " needs X and Y in pixels from the top-left of the screen";

/// Two numbers within kFarthestPixel into `read.x` and `read.y`.
bool TakePoint(std::string& text, ScriptLine& read) {
    double x = 0, y = 0;
    // The calls run from left to right and stop at the first failure, so X is taken off the text
    // before Y. The limit is checked while the values are still doubles, before they are narrowed
    // to float.
    if (!TakeNumber(text, x) || !TakeNumber(text, y) || std::fabs(x) > kFarthestPixel || std::fabs(y) > kFarthestPixel)
        return false;
    read.x = static_cast<float>(x);
    read.y = static_cast<float>(y);
    return true;
}

// Takes the text by value, so looking ahead leaves the caller's words in place.
bool StartsWithNumber(std::string text) {
    double ignored = 0;
    return TakeNumber(text, ignored);
}

bool TakeBool(std::string& text, bool& value) {
    const std::string word = TakeWord(text);
    value = word == "true";
    return word == "true" || word == "false";
}

// Returns false in every case, so a caller can set the message and fail in one expression after
// ||.
bool Fail(std::string& error, const std::string& problem) {
    error = problem;
    return false;
}

bool ReadExpectation(std::string rest, ScriptLine& read, std::string& error) {
    using Action = ScriptLine::Action;
    const std::string what = TakeWord(rest);
    read.first = TakeWord(rest);
    if (what == "scene" || what == "missing") {
        read.action = what == "scene" ? Action::ExpectScene : Action::ExpectMissing;
        return true;
    }
    if (what == "key" || what == "text") {
        read.action = what == "key" ? Action::ExpectKey : Action::ExpectText;
        // The expected value is all that remains, blanks and quotes included: "expect text Title
        // Well  done" compares with "Well  done", both blanks kept.
        read.second = rest;
        return true;
    }
    if (what == "active" || what == "interactable") {
        read.action = what == "active" ? Action::ExpectActive : Action::ExpectInteractable;
        return TakeBool(rest, read.expected) || Fail(error, "expected true or false");
    }
    return Fail(error, "unknown expectation \"" + what + "\"");
}

/// `drag OBJECT OBJECT`, or `drag OBJECT X Y` when a number follows the first object.
bool ReadDrag(std::string rest, ScriptLine& read, std::string& error) {
    using Action = ScriptLine::Action;
    read.first = TakeWord(rest);
    // A second object whose name is a number is read as X even in quotes, since TakeWord drops
    // them: "drag Box 7" fails for want of Y.
    if (!StartsWithNumber(rest)) {
        read.action = Action::Drag;
        read.second = TakeWord(rest);
        return true;
    }
    read.action = Action::DragToPoint;
    return TakePoint(rest, read) || Fail(error, std::string("drag to a point") + kNeedsPoint);
}

bool ReadPrint(std::string rest, ScriptLine& read, std::string& error) {
    using Action = ScriptLine::Action;
    const std::string what = TakeWord(rest);
    // Empty for "print scene" and "print objects" when nothing follows, which is no mistake.
    read.first = TakeWord(rest);
    if (what == "text" || what == "active" || what == "key") {
        read.action = what == "text" ? Action::PrintText : what == "active" ? Action::PrintActive : Action::PrintKey;
        return true;
    }
    if (what == "scene" || what == "objects") {
        read.action = what == "scene" ? Action::PrintScene : Action::PrintObjects;
        return true;
    }
    return Fail(error, "unknown print \"" + what + "\"");
}

}  // namespace

bool ScriptLine::Read(const std::string& line, ScriptLine& read, std::string& error) {
    // Starts from defaults, so a ScriptLine used again keeps nothing of the line before. A blank
    // line or a comment returns true with the action left at its default.
    read = ScriptLine();
    std::string rest = line;
    const std::string action = TakeWord(rest);
    if (action.empty() || action[0] == '#') return true;
    if (action == "click" || action == "shot") {
        read.action = action == "click" ? Action::Click : Action::Shot;
        read.first = TakeWord(rest);
        return true;
    }
    if (action == "drag") return ReadDrag(rest, read, error);
    if (action == "type") {
        read.action = Action::Type;
        // The text to type is not split into words, so quotes and inner blanks stay in it.
        read.first = rest;
        return true;
    }
    if (action == "release" || action == "down" || action == "move" || action == "up") {
        read.action = action == "release" ? Action::Release
                      : action == "down"  ? Action::Down
                      : action == "move"  ? Action::Move
                                          : Action::Up;
        return TakePoint(rest, read) || Fail(error, action + kNeedsPoint);
    }
    if (action == "wait") {
        read.action = Action::Wait;
        // The number is stored before its range is checked, so seconds may hold a refused value
        // after a failure.
        if (!TakeNumber(rest, read.seconds) || read.seconds < 0 || read.seconds > kLongestWait)
            return Fail(error,
                        "wait needs a number of seconds from 0 to " + std::to_string(static_cast<int>(kLongestWait)));
        return true;
    }
    if (action == "expect") return ReadExpectation(rest, read, error);
    if (action == "print") return ReadPrint(rest, read, error);
    return Fail(error, "unknown action \"" + action + "\"");
}
