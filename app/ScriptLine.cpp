#include "app/ScriptLine.hpp"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

/// The words of a line, taken one at a time from the front. Words are separated by blanks (spaces and
/// tabs); a word in double quotes may hold blanks.
class Words {
public:
    explicit Words(std::string text) : text_(std::move(text)) {}

    /// The next word, or "" when only blanks are left. A quote that does not close makes the rest of the
    /// line the word, kept in `unclosed` with its quote.
    std::string Take() {
        std::size_t start = 0;
        while (start < text_.size() && IsBlank(text_[start])) ++start;
        if (start == text_.size()) {
            text_.clear();
            return {};
        }
        std::string word;
        std::size_t end;
        if (text_[start] == '"') {
            end = text_.find('"', start + 1);
            word = text_.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
            if (end == std::string::npos && unclosed.empty()) unclosed = "\"" + word;
            end = end == std::string::npos ? text_.size() : end + 1;
        } else {
            end = start;
            while (end < text_.size() && !IsBlank(text_[end])) ++end;
            word = text_.substr(start, end - start);
        }
        // The rest keeps its blanks except the one that separates it from the word.
        text_ = end < text_.size() ? text_.substr(end + 1) : std::string();
        return word;
    }
    /// What is left, blanks included: the text of `type` and of the text and key expectations.
    std::string Rest() { return std::exchange(text_, {}); }
    /// The first word begun with a double quote that has no closing one, quote included; else "".
    std::string unclosed;

private:
    std::string text_;
};

/// Farther than any screen reaches, and well inside what a float holds.
constexpr double kFarthestPixel = 1e6;

/// A number written in decimal: an optional sign, digits with an optional point, an optional exponent.
/// Not "0x10", "nan", "inf" or "2s".
bool IsDecimal(const std::string& word) {
    std::size_t at = 0;
    const auto digits = [&] {
        const std::size_t from = at;
        while (at < word.size() && word[at] >= '0' && word[at] <= '9') ++at;
        return at - from;
    };
    if (at < word.size() && (word[at] == '+' || word[at] == '-')) ++at;
    std::size_t mantissa = digits();
    if (at < word.size() && word[at] == '.') {
        ++at;
        mantissa += digits();
    }
    if (mantissa == 0) return false;
    if (at < word.size() && (word[at] == 'e' || word[at] == 'E')) {
        ++at;
        if (at < word.size() && (word[at] == '+' || word[at] == '-')) ++at;
        if (digits() == 0) return false;
    }
    return at == word.size();
}

/// A decimal number that a double holds as written: neither too large for it nor too small (1e-400
/// would become 0).
bool ReadNumber(const std::string& word, double& number) {
    if (!IsDecimal(word)) return false;
    errno = 0;
    number = std::strtod(word.c_str(), nullptr);
    return errno != ERANGE && std::isfinite(number);
}

bool TakeNumber(Words& words, double& number) { return ReadNumber(words.Take(), number); }

constexpr const char* kNeedsPoint = " needs X and Y in pixels from the top-left of the screen";

/// Two numbers within kFarthestPixel into `read.x` and `read.y`.
bool TakePoint(Words& words, ScriptLine& read) {
    double x = 0, y = 0;
    if (!TakeNumber(words, x) || !TakeNumber(words, y) || std::fabs(x) > kFarthestPixel ||
        std::fabs(y) > kFarthestPixel)
        return false;
    read.x = static_cast<float>(x);
    read.y = static_cast<float>(y);
    return true;
}

bool TakeBool(Words& words, bool& value) {
    const std::string word = words.Take();
    value = word == "true";
    return word == "true" || word == "false";
}

// Returns false in every case, so a caller can set the message and fail in one expression after
// ||.
bool Fail(std::string& error, const std::string& problem) {
    error = problem;
    return false;
}

/// True when no word taken so far opened a double quote that does not close.
bool Closed(const Words& words, std::string& error) {
    return words.unclosed.empty() || Fail(error, words.unclosed + " has no closing double quote");
}

/// True when the line `what` ends where it should: no quote left open, no word after its last one.
bool Ends(Words& words, const std::string& what, std::string& error) {
    const std::string extra = words.Take();
    if (!Closed(words, error)) return false;
    return extra.empty() || Fail(error, "\"" + extra + "\" is one word too many for " + what);
}

bool ReadExpectation(Words& words, ScriptLine& read, std::string& error) {
    using Action = ScriptLine::Action;
    const std::string what = words.Take();
    read.first = words.Take();
    const std::string line = "expect " + what;
    if (what == "scene" || what == "missing") {
        read.action = what == "scene" ? Action::ExpectScene : Action::ExpectMissing;
        return Ends(words, line, error);
    }
    if (what == "key" || what == "text") {
        read.action = what == "key" ? Action::ExpectKey : Action::ExpectText;
        read.second = words.Rest();
        return Closed(words, error);
    }
    if (what == "active" || what == "interactable") {
        read.action = what == "active" ? Action::ExpectActive : Action::ExpectInteractable;
        if (!Closed(words, error)) return false;
        return (TakeBool(words, read.expected) || Fail(error, "expected true or false")) && Ends(words, line, error);
    }
    return Fail(error, "unknown expectation \"" + what + "\"");
}

/// `drag OBJECT OBJECT`, or `drag OBJECT X Y` when a number follows the first object.
bool ReadDrag(Words& words, ScriptLine& read, std::string& error) {
    using Action = ScriptLine::Action;
    read.first = words.Take();
    Words ahead = words;
    double ignored = 0;
    if (!TakeNumber(ahead, ignored)) {
        read.action = Action::Drag;
        read.second = words.Take();
        return Ends(words, "drag", error);
    }
    read.action = Action::DragToPoint;
    return (TakePoint(words, read) || Fail(error, std::string("drag to a point") + kNeedsPoint)) &&
           Ends(words, "drag to a point", error);
}

bool ReadPrint(Words& words, ScriptLine& read, std::string& error) {
    using Action = ScriptLine::Action;
    const std::string what = words.Take();
    if (what == "text" || what == "active" || what == "key") {
        read.action = what == "text" ? Action::PrintText : what == "active" ? Action::PrintActive : Action::PrintKey;
        read.first = words.Take();
        return Ends(words, "print " + what, error);
    }
    if (what == "scene" || what == "objects") {
        read.action = what == "scene" ? Action::PrintScene : Action::PrintObjects;
        return Ends(words, "print " + what, error);
    }
    return Fail(error, "unknown print \"" + what + "\"");
}

}  // namespace

bool ScriptLine::Read(const std::string& line, ScriptLine& read, std::string& error) {
    read = ScriptLine();
    Words words(line);
    const std::string action = words.Take();
    if (action.empty() || action[0] == '#') return true;
    if (action == "click" || action == "shot") {
        read.action = action == "click" ? Action::Click : Action::Shot;
        read.first = words.Take();
        return Ends(words, action, error);
    }
    if (action == "drag") return ReadDrag(words, read, error);
    if (action == "type") {
        read.action = Action::Type;
        read.first = words.Rest();
        return true;
    }
    if (action == "release" || action == "down" || action == "move" || action == "up") {
        read.action = action == "release" ? Action::Release
                      : action == "down"  ? Action::Down
                      : action == "move"  ? Action::Move
                                          : Action::Up;
        return (TakePoint(words, read) || Fail(error, action + kNeedsPoint)) && Ends(words, action, error);
    }
    if (action == "wait") {
        read.action = Action::Wait;
        if (!TakeNumber(words, read.seconds) || read.seconds < 0 || read.seconds > kLongestWait)
            return Fail(error,
                        "wait needs a number of seconds from 0 to " + std::to_string(static_cast<int>(kLongestWait)));
        return Ends(words, action, error);
    }
    if (action == "expect") return ReadExpectation(words, read, error);
    if (action == "print") return ReadPrint(words, read, error);
    return Fail(error, "unknown action \"" + action + "\"");
}
