#pragma once
#include <cstddef>
#include <deque>
#include <string>

namespace engine {

/// The engine's diagnostic log: lines go to stderr (unless quiet) and to a ring buffer that tests read.
/// Never shown to the player. Debug lines (the scenes' own traces of what they did) reach stderr only
/// while verbose; the ring buffer keeps them always.
class Log {
public:
    enum class Level { Debug, Info, Warning, Error };
    explicit Log(std::size_t capacity = 256) : capacity_(capacity) {}
    void Write(Level level, const std::string& line);
    void Debug(const std::string& line) { Write(Level::Debug, line); }
    void Info(const std::string& line) { Write(Level::Info, line); }
    void Warning(const std::string& line) { Write(Level::Warning, line); }
    void Error(const std::string& line) { Write(Level::Error, line); }
    /// The newest lines, oldest first, without their level prefix.
    const std::deque<std::string>& Lines() const { return lines_; }
    /// True when some kept line contains `text`.
    bool Contains(const std::string& text) const;
    void SetQuiet(bool quiet) { quiet_ = quiet; }
    /// Debug lines go to stderr too.
    void SetVerbose(bool verbose) { verbose_ = verbose; }

private:
    std::size_t capacity_;
    std::deque<std::string> lines_;
    bool quiet_ = false;
    bool verbose_ = false;
};

}  // namespace engine
