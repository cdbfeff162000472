#pragma once
#include <optional>
#include <string>

namespace engine {

/// The one way the game reads its files: paths are relative to the data folder (content, clips,
/// fonts). The browser build packs the same tree into the page.
class Resources {
public:
    Resources() = default;
    explicit Resources(std::string root) : root_(std::move(root)) {}
    const std::string& Root() const { return root_; }
    /// `relative` joined to the root.
    std::string Path(const std::string& relative) const;
    bool Exists(const std::string& relative) const;
    /// The whole file, or nothing when it cannot be read.
    std::optional<std::string> ReadText(const std::string& relative) const;

private:
    std::string root_;
};

}  // namespace engine
