/*
 * Plays script lines against the running engine and turns each into an Answer. PlayLines reads,
 * cleans and numbers the lines for both Run and Serve, which differ only in what they write.
 * RunLine parses one line with ScriptLine::Read and, by its action, hands it to Act, Expect or
 * Print. Those three share a convention: the string passed in receives the reason when they return
 * false, and Print also puts its answer there. Act is the one that advances the game, through
 * Steps, so expectations and prints see the state as it stands without moving it.
 */
#include "app/ScriptRunner.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <filesystem>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>

#include "app/PressableObjects.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/PointerSimulator.hpp"

namespace {

/// What some editors write at the start of a UTF-8 file.
constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";

/// The fewest decimal digits that read back as exactly `value` (599.98, not 599.979980...).
std::string Shortest(float value) {
    char text[32];
    // Precision grows until the text parses back to the same float: 0.1f stops at one digit,
    // "0.1". With %g a round number can come out in exponent form, so 100 is written 1e+02. At
    // max_digits10 any finite float reads back exactly, so the loop ends with a usable text.
    for (int digits = 1; digits <= std::numeric_limits<float>::max_digits10; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) break;
    }
    return text;
}

// The type is named so that a failed expectation tells a stored 5 from a stored "5".
std::string Describe(const engine::StoredValue& value) {
    if (const int* number = std::get_if<int>(&value)) return std::to_string(*number) + " (int)";
    if (const float* real = std::get_if<float>(&value)) return Shortest(*real) + " (float)";
    return "\"" + std::get<std::string>(value) + "\" (string)";
}

/// A stored value as `print key` answers it: a JSON number or string.
std::string AsJson(const engine::StoredValue& value) {
    if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
    if (const float* real = std::get_if<float>(&value)) return Shortest(*real);
    // dump() adds the quotes and escapes line breaks, so the answer stays on one line without
    // OneLine.
    return nlohmann::json(std::get<std::string>(value)).dump();
}

/// Reads one line into `line` (without its end), keeping at most ScriptRunner::kLongestLine bytes of
/// it: the rest of a longer line is read and dropped, and `tooLong` set. False at the end of the input.
bool ReadLine(std::istream& script, std::string& line, bool& tooLong) {
    line.clear();
    tooLong = false;
    // Bytes come straight from the stream buffer, so an overlong line can be drained without being
    // stored.
    std::streambuf* input = script.rdbuf();
    // Tells a last line without a line feed from the plain end of input: "a\nb" gives two lines,
    // "a\n" one, and empty input none.
    bool any = false;
    for (int c; (c = input->sbumpc()) != std::char_traits<char>::eof();) {
        any = true;
        if (c == '\n') return true;
        // A line of exactly kLongestLine bytes still passes; the next byte sets tooLong. Reading
        // goes on to the line feed either way, so the next call starts on a fresh line.
        if (line.size() < ScriptRunner::kLongestLine) line += static_cast<char>(c);
        else tooLong = true;
    }
    // sbumpc does not touch the stream's state, so the end is recorded by hand.
    script.setstate(std::ios::eofbit);
    return any;
}

// The type of the stored value decides how `expected` is read: a string must be equal byte for
// byte, a number is compared by value.
bool Matches(const engine::StoredValue& value, const std::string& expected) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text == expected;
    char* end = nullptr;
    const double number = std::strtod(expected.c_str(), &end);
    // The whole text must be a number: "" and "12abc" match no stored number.
    if (end == expected.c_str() || *end != '\0') return false;
    // Compared as doubles, so "3.0" matches a stored 3 and "3.5" does not.
    if (const int* whole = std::get_if<int>(&value)) return static_cast<double>(*whole) == number;
    // A float seldom equals the decimal written in the script (0.1f is about 0.1000000015), hence
    // the tolerance.
    return std::fabs(static_cast<double>(std::get<float>(value)) - number) < 1e-4;
}

}  // namespace

// The engine is kept by reference and must outlive the runner. Both callbacks may be empty; they
// are tested before each use.
ScriptRunner::ScriptRunner(engine::Engine& engine, Shot shot, std::function<void()> afterStep)
    : engine_(engine), shot_(std::move(shot)), afterStep_(std::move(afterStep)) {}

void ScriptRunner::Steps(int count) {
    for (int i = 0; i < count; ++i) {
        engine_.Step(kFrame);
        if (afterStep_) afterStep_();
    }
}

std::optional<std::string> ScriptRunner::ReadFile(const std::string& path, std::string& error) {
    std::error_code ignored;
    // The error_code overload does not throw. A missing path gives false here and is reported by
    // the open below. Folders need this test of their own because some systems let a folder be
    // opened as a stream.
    if (std::filesystem::is_directory(path, ignored)) {
        error = "the script " + path + " is a folder, not a file";
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "the script " + path + " cannot be read";
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file sets the fail bit of `text`, but str() still returns "", so it counts as a
    // script with no lines, not as an error.
    text << file.rdbuf();
    return text.str();
}

bool ScriptRunner::PlayLines(std::istream& script,
                             const std::function<void(int, const std::string&, const Answer&)>& done) {
    // A failed line does not stop the script; it only turns the final result false.
    bool allHeld = true;
    std::string line;
    bool tooLong = false;
    for (int number = 1; ReadLine(script, line, tooLong); ++number) {
        if (tooLong) {
            Answer answer{.held = false, .text = "the line is longer than " + std::to_string(kLongestLine) +
                                                 " bytes (1 MB); it was not played"};
            allHeld = false;
            done(number, OneLine(line.substr(0, 40)) + "...", answer);
            continue;
        }
        // Must go before parsing, or the mark would become part of the first word and the action
        // would be unknown.
        if (number == 1 && line.rfind(kByteOrderMark, 0) == 0) line.erase(0, std::string(kByteOrderMark).size());
        // Drops the carriage return of a CRLF ending. Otherwise it would stay in text taken to the
        // end of the line, as in `type` or `expect text`, and spoil the comparison.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const Answer answer = RunLine(line);
        allHeld = allHeld && answer.held;
        done(number, line, answer);
    }
    return allHeld;
}

bool ScriptRunner::Run(std::istream& script, std::ostream& report) {
    return PlayLines(script, [&](int number, const std::string& line, const Answer& answer) {
        if (answer.printed) report << answer.text << "\n";
        if (!answer.held) report << "line " << number << ": " << line << "\n  " << answer.text << "\n";
    });
}

bool ScriptRunner::Serve(std::istream& script, std::ostream& answers) {
    return PlayLines(script, [&](int, const std::string&, const Answer& answer) {
        // A driver that counts answers against the lines it sent must leave out blank lines and
        // comments.
        if (answer.blank) return;
        answers << Reply(answer) << std::endl;  // the driver waits for each answer
    });
}

std::string ScriptRunner::Reply(const Answer& answer) {
    if (!answer.held) return "fail " + OneLine(answer.text);
    // Print has already put its text on one line. Escaping again would double the backslashes,
    // while failure texts may hold raw label text and are escaped above.
    if (answer.printed) return "ok " + answer.text;
    return "ok";
}

std::string ScriptRunner::OneLine(const std::string& text) {
    std::string line;
    for (const char c : text) {
        if (c == '\n') line += "\\n";
        else if (c == '\r') line += "\\r";
        else if (c == '\\') line += "\\\\";
        else line += c;
    }
    return line;
}

ScriptRunner::Answer ScriptRunner::RunLine(const std::string& text) {
    using Action = ScriptLine::Action;
    Answer answer;
    ScriptLine line;
    if (!ScriptLine::Read(text, line, answer.text)) {
        answer.held = false;
        return answer;
    }
    switch (line.action) {
        case Action::Nothing:
            answer.blank = true;
            break;
        case Action::PrintText:
        case Action::PrintActive:
        case Action::PrintScene:
        case Action::PrintKey:
        case Action::PrintObjects:
            answer.held = Print(line, answer.text);
            // A print that fails has its reason in `text`, so it must not be marked as an answer.
            answer.printed = answer.held;
            break;
        case Action::ExpectScene:
        case Action::ExpectText:
        case Action::ExpectActive:
        case Action::ExpectInteractable:
        case Action::ExpectKey:
        case Action::ExpectMissing:
            answer.held = Expect(line, answer.text);
            break;
        // Every action not listed above lands here, so a new print or expectation must be added to
        // its group or Act will refuse it.
        default:
            answer.held = Act(line, answer.text);
    }
    return answer;
}

bool ScriptRunner::Act(const ScriptLine& line, std::string& failure) {
    using Action = ScriptLine::Action;
    engine::PointerSimulator finger(engine_);
    // Lines give points from the top-left, y down; the screen's pixels run y up.
    const glm::vec2 point{line.x, static_cast<float>(engine_.screenSize.y) - line.y};
    glm::vec2 from;
    switch (line.action) {
        case Action::Click:
            if (!finger.Click(line.first, failure)) return false;
            break;
        // A drag takes the dozen steps a finger takes, so the physics sees where a piece is dropped.
        case Action::Drag: return finger.Drag(line.first, line.second, [this](int frames) { Steps(frames); }, failure);
        case Action::DragToPoint:
            if (!finger.CenterOf(line.first, from, failure)) return false;
            finger.DragTo(from, point, [this](int frames) { Steps(frames); });
            return true;
        case Action::Type: finger.Type(line.first); break;
        case Action::Release: finger.Release(point); break;
        case Action::Down: engine_.PostPointer({engine::PointerEvent::Kind::Down, point}); break;
        case Action::Move: engine_.PostPointer({engine::PointerEvent::Kind::Move, point}); break;
        case Action::Up: engine_.PostPointer({engine::PointerEvent::Kind::Up, point}); break;
        case Action::Wait:
            // kFrame as a float is slightly more than 1/60, so 0.5 s gives just under 30 frames;
            // rounding makes it 30 where truncation would make it 29. A wait shorter than half a
            // frame takes no step.
            Steps(static_cast<int>(std::lround(line.seconds / kFrame)));
            return true;
        case Action::Shot:
            // Returns without a step, so taking a picture does not advance the game.
            return shot_ ? shot_(line.first, failure) : (failure = "pictures cannot be taken here", false);
        default:
            failure = "not an action";
            return false;
    }
    // Reached by click, type, release, down, move and up: one frame lets the game take in the
    // input before the next line looks. Drags and waits have stepped already.
    Steps(1);
    return true;
}

std::string ScriptRunner::TopSceneName() const {
    return engine_.TopScene() ? engine_.TopScene()->Name() : "(no scene)";
}

// `failure` is written only when nothing is found, so callers can pass the string that will later
// hold their answer.
engine::SceneObject* ScriptRunner::Find(const std::string& path, std::string& failure) const {
    engine::SceneObject* object = engine_.FindPath(path);
    if (!object) failure = "there is no object \"" + path + "\"";
    return object;
}

bool ScriptRunner::TextOf(const std::string& path, std::string& text, std::string& failure) const {
    const engine::SceneObject* object = Find(path, failure);
    if (!object) return false;
    const auto* label = object->GetComponentInChildren<engine::TextLabel>();
    if (!label) {
        failure = "\"" + path + "\" has no text label";
        return false;
    }
    text = label->text;
    return true;
}

bool ScriptRunner::Print(const ScriptLine& line, std::string& answer) {
    using Action = ScriptLine::Action;
    switch (line.action) {
        case Action::PrintScene:
            answer = OneLine(TopSceneName());
            return true;
        case Action::PrintObjects:
            answer = PressableObjects(engine_).dump();
            return true;
        case Action::PrintKey: {
            const auto value = engine_.Store().Value(line.first);
            // A missing key is an answer, not a failure. The bare word cannot be confused with a
            // stored string "missing", which is answered in quotes.
            answer = value ? AsJson(*value) : "missing";
            return true;
        }
        case Action::PrintText: {
            std::string text;
            if (!TextOf(line.first, text, answer)) return false;
            answer = OneLine(text);
            return true;
        }
        // RunLine sends only print actions here, so what remains is PrintActive.
        default: {
            const engine::SceneObject* object = Find(line.first, answer);
            if (!object) return false;
            answer = object->ActiveInHierarchy() ? "true" : "false";
            return true;
        }
    }
}

bool ScriptRunner::Expect(const ScriptLine& line, std::string& failure) {
    using Action = ScriptLine::Action;
    if (line.action == Action::ExpectScene) {
        const std::string seen = TopSceneName();
        if (seen == line.first) return true;
        failure = "the topmost scene is \"" + seen + "\"";
        return false;
    }
    if (line.action == Action::ExpectKey || line.action == Action::ExpectMissing) {
        const auto value = engine_.Store().Value(line.first);
        if (line.action == Action::ExpectMissing) {
            if (!value) return true;
            failure = "the key holds " + Describe(*value);
            return false;
        }
        if (value && Matches(*value, line.second)) return true;
        failure = value ? "the key holds " + Describe(*value) : "the key is missing";
        return false;
    }
    const std::string& path = line.first;
    if (line.action == Action::ExpectText) {
        std::string text;
        if (!TextOf(path, text, failure)) return false;
        if (text == line.second) return true;
        failure = "the text is \"" + text + "\"";
        return false;
    }
    // Both remaining expectations need the object to exist: `expect active` fails for an unknown
    // path even when it expects false.
    const engine::SceneObject* object = Find(path, failure);
    if (!object) return false;
    if (line.action == Action::ExpectActive) {
        const bool seen = object->ActiveInHierarchy();
        if (seen == line.expected) return true;
        failure = std::string("the object is ") + (seen ? "active" : "not active");
        return false;
    }
    // Looks on the object itself, unlike TextOf, which also searches descendants, so the path must
    // name the button and not its parent.
    const auto* button = object->GetComponent<engine::Button>();
    if (!button) {
        failure = "\"" + path + "\" is not a button";
        return false;
    }
    // Compares the button's own flag only; whether the object is active is a separate expectation.
    if (button->interactable == line.expected) return true;
    failure = std::string("the button is ") + (button->interactable ? "interactable" : "not interactable");
    return false;
}
