#include "app/ScriptRunner.hpp"

#include <cmath>
#include <cstdlib>
#include <istream>
#include <ostream>
#include <sstream>

#include "engine/core/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/PointerSimulator.hpp"

namespace {

/// Splits off the first word of `text` (a word in double quotes may hold blanks).
std::string TakeWord(std::string& text) {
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

bool ParseBool(const std::string& word, bool& value) {
    if (word == "true") value = true;
    else if (word == "false") value = false;
    else return false;
    return true;
}

std::string Describe(const engine::StoredValue& value) {
    if (const int* number = std::get_if<int>(&value)) return std::to_string(*number) + " (int)";
    if (const float* real = std::get_if<float>(&value)) {
        std::ostringstream text;
        text << *real << " (float)";
        return text.str();
    }
    return "\"" + std::get<std::string>(value) + "\" (string)";
}

bool Matches(const engine::StoredValue& value, const std::string& expected) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text == expected;
    char* end = nullptr;
    const double number = std::strtod(expected.c_str(), &end);
    if (end == expected.c_str() || *end != '\0') return false;
    if (const int* whole = std::get_if<int>(&value)) return static_cast<double>(*whole) == number;
    return std::fabs(static_cast<double>(std::get<float>(value)) - number) < 1e-4;
}

}  // namespace

ScriptRunner::ScriptRunner(engine::Engine& engine, Shot shot, std::function<void()> afterStep)
    : engine_(engine), shot_(std::move(shot)), afterStep_(std::move(afterStep)) {}

void ScriptRunner::Steps(int count) {
    for (int i = 0; i < count; ++i) {
        engine_.Step(kFrame);
        if (afterStep_) afterStep_();
    }
}

bool ScriptRunner::Run(std::istream& script, std::ostream& report) {
    bool allHeld = true;
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string failure;
        if (!RunLine(line, failure)) {
            allHeld = false;
            report << "line " << number << ": " << line << "\n  " << failure << "\n";
        }
    }
    return allHeld;
}

bool ScriptRunner::RunLine(const std::string& line, std::string& failure) {
    std::string rest = line;
    const std::string action = TakeWord(rest);
    if (action.empty() || action[0] == '#') return true;
    engine::PointerSimulator finger(engine_);
    if (action == "click" || action == "drag") {
        const std::string first = TakeWord(rest);
        const bool posted = action == "click" ? finger.Click(first, failure) : finger.Drag(first, TakeWord(rest), failure);
        if (!posted) return false;
        Steps(1);
        return true;
    }
    if (action == "type") {
        finger.Type(rest);
        Steps(1);
        return true;
    }
    if (action == "release") {
        char* end = nullptr;
        const float x = std::strtof(rest.c_str(), &end);
        const float y = std::strtof(end, &end);
        if (end == rest.c_str()) {
            failure = "release needs X and Y in pixels from the top-left of the screen";
            return false;
        }
        finger.Release({x, static_cast<float>(engine_.screenSize.y) - y});
        Steps(1);
        return true;
    }
    if (action == "wait") {
        char* end = nullptr;
        const double seconds = std::strtod(rest.c_str(), &end);
        if (end == rest.c_str() || seconds < 0) {
            failure = "wait needs a number of seconds";
            return false;
        }
        Steps(static_cast<int>(std::lround(seconds / kFrame)));
        return true;
    }
    if (action == "shot") {
        const std::string file = TakeWord(rest);
        return shot_ ? shot_(file, failure) : (failure = "pictures cannot be taken here", false);
    }
    if (action == "expect") return Expect(rest, failure);
    failure = "unknown action \"" + action + "\"";
    return false;
}

bool ScriptRunner::Expect(const std::string& line, std::string& failure) {
    std::string rest = line;
    const std::string what = TakeWord(rest);
    if (what == "scene") {
        const std::string name = TakeWord(rest);
        const std::string seen = engine_.TopScene() ? engine_.TopScene()->Name() : "(no scene)";
        if (seen == name) return true;
        failure = "the topmost scene is \"" + seen + "\"";
        return false;
    }
    if (what == "key" || what == "missing") {
        const std::string key = TakeWord(rest);
        const auto value = engine_.Store().Value(key);
        if (what == "missing") {
            if (!value) return true;
            failure = "the key holds " + Describe(*value);
            return false;
        }
        if (value && Matches(*value, rest)) return true;
        failure = value ? "the key holds " + Describe(*value) : "the key is missing";
        return false;
    }
    const std::string path = TakeWord(rest);
    engine::SceneObject* object = engine_.FindPath(path);
    if (!object) {
        failure = "there is no object \"" + path + "\"";
        return false;
    }
    if (what == "text") {
        const auto* label = object->GetComponentInChildren<engine::TextLabel>();
        if (!label) {
            failure = "\"" + path + "\" has no text label";
            return false;
        }
        if (label->text == rest) return true;
        failure = "the text is \"" + label->text + "\"";
        return false;
    }
    bool expected = false;
    if (!ParseBool(TakeWord(rest), expected)) {
        failure = "expected true or false";
        return false;
    }
    if (what == "active") {
        const bool seen = object->ActiveInHierarchy();
        if (seen == expected) return true;
        failure = std::string("the object is ") + (seen ? "active" : "not active");
        return false;
    }
    if (what == "interactable") {
        const auto* button = object->GetComponent<engine::Button>();
        if (!button) {
            failure = "\"" + path + "\" is not a button";
            return false;
        }
        if (button->interactable == expected) return true;
        failure = std::string("the button is ") + (button->interactable ? "interactable" : "not interactable");
        return false;
    }
    failure = "unknown expectation \"" + what + "\"";
    return false;
}
