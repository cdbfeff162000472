#pragma once
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "app/ScriptLine.hpp"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

/// Plays a script of player actions, expectations and questions against the running game, one per line
/// (see docs/scripting.md). Time advances in fixed steps of 1/60 s; every action is followed by one
/// step so that the game reacts to it.
class ScriptRunner {
public:
    /// Saves a picture of the screen; false (with an error) when it cannot.
    using Shot = std::function<bool(const std::string& file, std::string& error)>;
    static constexpr float kFrame = 1.0f / 60.0f;
    /// The longest line read, in bytes: a longer one is answered as an error of its own and skipped,
    /// so an endless line cannot take the memory.
    static constexpr std::size_t kLongestLine = 1 << 20;

    /// What one line came to.
    struct Answer {
        bool held = true;      ///< false when an expectation did not hold or the line is wrong
        bool blank = false;    ///< a blank line or a comment
        bool printed = false;  ///< a print line: `text` is its answer, on one line
        /// The print line's answer, or what was seen instead, or what is wrong with the line.
        std::string text;
    };

    ScriptRunner(engine::Engine& engine, Shot shot, std::function<void()> afterStep = {});
    /// The whole script file at `path`; nothing, with `error` saying why, when it is a folder or
    /// cannot be read.
    static std::optional<std::string> ReadFile(const std::string& path, std::string& error);
    /// Runs every line (a UTF-8 byte-order mark before the first is skipped); writes each print line's
    /// answer, and each failed line with what it saw or what is wrong with it, to `report`. True when
    /// all held.
    bool Run(std::istream& script, std::ostream& report);
    /// Runs each line as it arrives and answers it on `answers` at once, flushed: "ok", "ok " and a print
    /// line's answer, or "fail " and what was seen or is wrong. Blank lines and comments get no answer.
    /// True when all held, once the input ends.
    bool Serve(std::istream& script, std::ostream& answers);
    /// Runs one line.
    Answer RunLine(const std::string& line);

    /// What `Serve` answers for a line: "ok", "ok " and a print line's answer, or "fail " and why.
    static std::string Reply(const Answer& answer);
    /// `text` on one line: a line feed is written \n, a carriage return \r and a backslash \\.
    static std::string OneLine(const std::string& text);

private:
    bool PlayLines(std::istream& script, const std::function<void(int, const std::string&, const Answer&)>& done);
    void Steps(int count);
    bool Act(const ScriptLine& line, std::string& failure);
    bool Expect(const ScriptLine& line, std::string& failure);
    bool Print(const ScriptLine& line, std::string& answer);
    /// The text of the object's own label, or else the first among its descendants; false with `failure`
    /// when there is no such object or label.
    bool TextOf(const std::string& path, std::string& text, std::string& failure) const;
    engine::SceneObject* Find(const std::string& path, std::string& failure) const;
    std::string TopSceneName() const;

    engine::Engine& engine_;
    Shot shot_;
    std::function<void()> afterStep_;
};
