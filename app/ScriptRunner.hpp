#pragma once
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "app/ScriptLine.hpp"

namespace engine {
class Engine;
}

/// Plays a script of player actions and expectations against the running game, one per line
/// (see docs/scripting.md). Time advances in fixed steps of 1/60 s; every action is followed by one
/// step so that the game reacts to it.
class ScriptRunner {
public:
    /// Saves a picture of the screen; false (with an error) when it cannot.
    using Shot = std::function<bool(const std::string& file, std::string& error)>;
    static constexpr float kFrame = 1.0f / 60.0f;

    ScriptRunner(engine::Engine& engine, Shot shot, std::function<void()> afterStep = {});
    /// The whole script file at `path`; nothing, with `error` saying why, when it is a folder or
    /// cannot be read.
    static std::optional<std::string> ReadFile(const std::string& path, std::string& error);
    /// Runs every line (a UTF-8 byte-order mark before the first is skipped); prints each failed
    /// line and what it saw, or what is wrong with it, to `report`. True when all held.
    bool Run(std::istream& script, std::ostream& report);
    /// Runs one line; false with `failure` saying what was seen instead or what is wrong with the line.
    bool RunLine(const std::string& line, std::string& failure);

private:
    void Steps(int count);
    bool Expect(const ScriptLine& line, std::string& failure);

    engine::Engine& engine_;
    Shot shot_;
    std::function<void()> afterStep_;
};
