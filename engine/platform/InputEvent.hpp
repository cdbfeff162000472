#pragma once
#include <string>

#include <glm/vec2.hpp>

namespace engine {

/// One pointer action in screen pixels, y pointing up (the engine's UI space). Mouse and touch are one
/// pointer.
struct PointerEvent {
    enum class Kind { Down, Move, Up };
    Kind kind = Kind::Down;
    glm::vec2 position{0, 0};
};

/// Text typed into the focused field (UTF-8, already composed by the input method), or an editing key.
struct KeyEvent {
    enum class Kind { Text, Backspace, Enter };
    Kind kind = Kind::Text;
    std::string text;
};

}  // namespace engine
