/*
 * Finds named objects' screen centres and posts the press, move, release and key events that a
 * player would cause there. Click and Type only queue events, while DragTo hands control to the
 * caller's pass function between events so that the game can step.
 */
#include "engine/ui/PointerSimulator.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/UiSpace.hpp"

namespace engine {

bool PointerSimulator::CenterOf(const std::string& path, glm::vec2& center, std::string& error) const {
    const SceneObject* object = engine_.FindPath(path);
    if (!object) {
        error = "there is no object \"" + path + "\"";
        return false;
    }
    if (!object->ActiveInHierarchy() || !object->rect) {
        error = "\"" + path + "\" is not shown";
        return false;
    }
    center = WorldCenter(*object);
    return true;
}

// True means that both events were posted; whether the object gets the click is settled later by
// hit testing.
bool PointerSimulator::Click(const std::string& path, std::string& error) {
    glm::vec2 center;
    if (!CenterOf(path, center, error)) return false;
    engine_.PostPointer({PointerEvent::Kind::Down, center});
    engine_.PostPointer({PointerEvent::Kind::Up, center});
    return true;
}

bool PointerSimulator::Drag(const std::string& from, const std::string& to, const Frames& pass, std::string& error) {
    glm::vec2 start, end;
    // Both ends are resolved before anything is posted, so a failure leaves no press without a
    // release.
    if (!CenterOf(from, start, error) || !CenterOf(to, end, error)) return false;
    DragTo(start, end, pass);
    return true;
}

void PointerSimulator::DragTo(glm::vec2 from, glm::vec2 to, const Frames& pass) {
    constexpr int kMoves = 6, kHeld = 3, kAfter = 3;
    engine_.PostPointer({PointerEvent::Kind::Down, from});
    pass(1);
    for (int i = 1; i <= kMoves; ++i) {
        // The last move has the fraction 6/6 and reaches the target: from x 0 to 60 the moves go
        // to 10, 20 and so on up to 60.
        engine_.PostPointer({PointerEvent::Kind::Move, from + (to - from) * (static_cast<float>(i) / kMoves)});
        pass(1);
    }
    pass(kHeld);
    engine_.PostPointer({PointerEvent::Kind::Up, to});
    pass(1 + kAfter);
}

void PointerSimulator::Release(glm::vec2 at) {
    engine_.PostPointer({PointerEvent::Kind::Down, at});
    engine_.PostPointer({PointerEvent::Kind::Up, at});
}

void PointerSimulator::Type(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        // One key press per character, as a keyboard would send them.
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the UTF-8 length: 0xC3 means two bytes and 0xE2 three. Whatever
        // matches no shorter form counts as four, and substr stops at the end of the text.
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : 4;
        engine_.PostKey({KeyEvent::Kind::Text, text.substr(i, length)});
        i += length;
    }
}

}  // namespace engine
