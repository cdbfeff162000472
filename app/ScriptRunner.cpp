#include "app/ScriptRunner.hpp"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>

#include "engine/core/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/PointerSimulator.hpp"

namespace {

/// What some editors write at the start of a UTF-8 file.
constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";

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

std::optional<std::string> ScriptRunner::ReadFile(const std::string& path, std::string& error) {
    std::error_code ignored;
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
    text << file.rdbuf();
    return text.str();
}

bool ScriptRunner::Run(std::istream& script, std::ostream& report) {
    bool allHeld = true;
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        if (number == 1 && line.rfind(kByteOrderMark, 0) == 0) line.erase(0, std::string(kByteOrderMark).size());
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string failure;
        if (!RunLine(line, failure)) {
            allHeld = false;
            report << "line " << number << ": " << line << "\n  " << failure << "\n";
        }
    }
    return allHeld;
}

bool ScriptRunner::RunLine(const std::string& text, std::string& failure) {
    using Action = ScriptLine::Action;
    ScriptLine line;
    if (!ScriptLine::Read(text, line, failure)) return false;
    engine::PointerSimulator finger(engine_);
    switch (line.action) {
        case Action::Nothing:
            return true;
        case Action::Click:
        case Action::Drag: {
            const bool posted = line.action == Action::Click ? finger.Click(line.first, failure)
                                                             : finger.Drag(line.first, line.second, failure);
            if (!posted) return false;
            Steps(1);
            return true;
        }
        case Action::Type:
            finger.Type(line.first);
            Steps(1);
            return true;
        case Action::Release:
            finger.Release({line.x, static_cast<float>(engine_.screenSize.y) - line.y});
            Steps(1);
            return true;
        case Action::Wait:
            Steps(static_cast<int>(std::lround(line.seconds / kFrame)));
            return true;
        case Action::Shot:
            return shot_ ? shot_(line.first, failure) : (failure = "pictures cannot be taken here", false);
        default:
            return Expect(line, failure);
    }
}

bool ScriptRunner::Expect(const ScriptLine& line, std::string& failure) {
    using Action = ScriptLine::Action;
    if (line.action == Action::ExpectScene) {
        const std::string seen = engine_.TopScene() ? engine_.TopScene()->Name() : "(no scene)";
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
    engine::SceneObject* object = engine_.FindPath(path);
    if (!object) {
        failure = "there is no object \"" + path + "\"";
        return false;
    }
    if (line.action == Action::ExpectText) {
        const auto* label = object->GetComponentInChildren<engine::TextLabel>();
        if (!label) {
            failure = "\"" + path + "\" has no text label";
            return false;
        }
        if (label->text == line.second) return true;
        failure = "the text is \"" + label->text + "\"";
        return false;
    }
    if (line.action == Action::ExpectActive) {
        const bool seen = object->ActiveInHierarchy();
        if (seen == line.expected) return true;
        failure = std::string("the object is ") + (seen ? "active" : "not active");
        return false;
    }
    const auto* button = object->GetComponent<engine::Button>();
    if (!button) {
        failure = "\"" + path + "\" is not a button";
        return false;
    }
    if (button->interactable == line.expected) return true;
    failure = std::string("the button is ") + (button->interactable ? "interactable" : "not interactable");
    return false;
}
