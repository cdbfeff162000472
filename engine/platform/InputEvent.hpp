#pragma once
#include <string>

#include <glm/vec2.hpp>

namespace engine {

/// One pointer action in screen pixels, y pointing up (the engine's UI space). Mouse and touch are one
/// pointer. Down, Move and Up are a press, its moves and its release; Hover is the mouse moving with no
/// button held (touch never hovers); Wheel is the mouse wheel turned with the pointer at `position`.
struct PointerEvent {
    enum class Kind { Down, Move, Up, Hover, Wheel };
    Kind kind = Kind::Down;
    glm::vec2 position{0, 0};
    /// Wheel: notches turned, positive away from the user (to see what lies above).
    float wheel = 0;
};

/// Text typed into the focused field (UTF-8, already composed by the input method), an editing key, or
/// Back: Escape, or the back key of a phone.
struct KeyEvent {
    enum class Kind { Text, Backspace, Enter, Back };
    Kind kind = Kind::Text;
    std::string text;
};

}  // namespace engine
