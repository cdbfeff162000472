/*
 * Feeds hand-made SDL events to an InputTranslator and compares the pointer and key events it
 * appends to two vectors. Small helpers build the SDL events; a parameterised test plays pointer
 * sequences, and two plain tests cover keys and typed text. One translator sees a whole sequence,
 * because results depend on earlier events: a motion is a hover or a move according to whether a
 * press came before it, and a wheel turn takes the last mouse position.
 */
#include "backend/sdl/InputTranslator.hpp"

#include <vector>

#include <gtest/gtest.h>

namespace engine::sdl {
namespace {

// Coordinates are window units with y down. SDL marks mouse events it makes from touches by
// setting `which` to SDL_TOUCH_MOUSEID; the default 0 stands for a real mouse.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.type = type;
    event.button.which = which;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = which;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// SDL gives finger positions as fractions of the window, not pixels: in the 1600 × 1200 drawable,
// (0.25, 0.75) becomes x = 400 and y = 1200 - 900 = 300.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

// The event is given no position, so the translator has to supply one. With `flipped`, SDL reports
// the opposite sign, so one flipped notch is expected as -1.
SDL_Event Wheel(int notches, bool flipped = false, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.which = which;
    event.wheel.y = notches;
    event.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    return event;
}

SDL_Event WindowLeft() {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_LEAVE;
    return event;
}

// `repeat` marks the key-downs that SDL sends while a key is held, which some keys must ignore and
// others must not.
SDL_Event Key(SDL_Keycode key, bool repeat = false, SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = scancode;
    event.key.repeat = repeat ? 1 : 0;
    return event;
}

using Kind = PointerEvent::Kind;

// One sequence of SDL events and the pointer events it must give, in order; `what` labels
// failures. Events that must be ignored have no entry in `expected`, so one that slips through
// changes the count.
struct PointerCase {
    const char* what;
    std::vector<SDL_Event> events;
    std::vector<PointerEvent> expected;
};

class InputTranslatorTest : public ::testing::TestWithParam<PointerCase> {};

// A 800 × 600 window whose drawable is twice as large, as on a HiDPI screen.
TEST_P(InputTranslatorTest, MouseAndTouchAreOnePointerInDrawablePixelsWithYUp) {
    InputTranslator input;
    // Both axes double and y is turned over: a mouse at (100, 50) lands at x = 200, y = 1200 - 2 *
    // 50 = 1100.
    input.SetSizes({800, 600}, {1600, 1200});
    std::vector<PointerEvent> pointer;
    std::vector<KeyEvent> keys;
    for (const SDL_Event& event : GetParam().events) input.Translate(event, pointer, keys);
    // This has to be an ASSERT: the loop below indexes `expected` by the size of `pointer`, and
    // would read past its end if too many events came out.
    ASSERT_EQ(pointer.size(), GetParam().expected.size()) << GetParam().what;
    for (std::size_t i = 0; i < pointer.size(); ++i) {
        EXPECT_EQ(pointer[i].kind, GetParam().expected[i].kind) << GetParam().what << " #" << i;
        EXPECT_EQ(pointer[i].position, GetParam().expected[i].position) << GetParam().what << " #" << i;
        EXPECT_EQ(pointer[i].wheel, GetParam().expected[i].wheel) << GetParam().what << " #" << i;
    }
}

// Each case starts from a fresh translator, so none inherits a press or a position. In the
// second-finger case, finger 1 goes down at (0, 0), giving (0, 1200), and lifts at (0, 1), giving
// (0, 0); the four events between and around them that belong to finger 2 must leave no trace.
INSTANTIATE_TEST_SUITE_P(
    Cases, InputTranslatorTest,
    ::testing::Values(
        PointerCase{"click",
                    {MouseButton(SDL_MOUSEBUTTONDOWN, 100, 50), MouseButton(SDL_MOUSEBUTTONUP, 100, 50)},
                    {{Kind::Down, {200, 1100}}, {Kind::Up, {200, 1100}}}},
        PointerCase{"moves without a press are hovers",
                    {MouseMotion(10, 10), MouseButton(SDL_MOUSEBUTTONDOWN, 0, 0), MouseMotion(400, 300),
                     MouseButton(SDL_MOUSEBUTTONUP, 400, 300), MouseMotion(5, 5)},
                    {{Kind::Hover, {20, 1180}}, {Kind::Down, {0, 1200}}, {Kind::Move, {800, 600}},
                     {Kind::Up, {800, 600}}, {Kind::Hover, {10, 1190}}}},
        PointerCase{"a finger never hovers, and the mouse leaving the window hovers off the screen",
                    {Finger(SDL_FINGERMOTION, 3, 0.5f, 0.5f), MouseMotion(100, 100, SDL_TOUCH_MOUSEID),
                     WindowLeft()},
                    {{Kind::Hover, {-1, -1}}}},
        PointerCase{"the wheel turns where the mouse last was, flipped wheels turned back",
                    {MouseMotion(100, 50), Wheel(2), Wheel(1, true), Wheel(1, false, SDL_TOUCH_MOUSEID)},
                    {{Kind::Hover, {200, 1100}}, {Kind::Wheel, {200, 1100}, 2}, {Kind::Wheel, {200, 1100}, -1}}},
        PointerCase{"mouse made from a touch is ignored, the touch is used",
                    {Finger(SDL_FINGERDOWN, 7, 0.25f, 0.75f),
                     MouseButton(SDL_MOUSEBUTTONDOWN, 200, 450, SDL_TOUCH_MOUSEID),
                     Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f), MouseMotion(400, 300, SDL_TOUCH_MOUSEID),
                     Finger(SDL_FINGERUP, 7, 0.5f, 0.5f),
                     MouseButton(SDL_MOUSEBUTTONUP, 400, 300, SDL_TOUCH_MOUSEID)},
                    {{Kind::Down, {400, 300}}, {Kind::Move, {800, 600}}, {Kind::Up, {800, 600}}}},
        PointerCase{"a second finger is ignored",
                    {Finger(SDL_FINGERDOWN, 1, 0, 0), Finger(SDL_FINGERDOWN, 2, 1, 1), Finger(SDL_FINGERMOTION, 2, 1, 1),
                     Finger(SDL_FINGERUP, 2, 1, 1), Finger(SDL_FINGERUP, 1, 0, 1)},
                    {{Kind::Down, {0, 1200}}, {Kind::Up, {0, 0}}}},
        PointerCase{"other buttons are ignored",
                    {MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, 0, SDL_BUTTON_RIGHT),
                     MouseButton(SDL_MOUSEBUTTONUP, 1, 1, 0, SDL_BUTTON_RIGHT)},
                    {}}));

TEST(InputTranslatorKeysTest, EscapeAndThePhonesBackKeyAreBackOncePerPress) {
    InputTranslator input;
    std::vector<PointerEvent> pointer;
    std::vector<KeyEvent> keys;
    // The middle event is a held Escape, so three key-downs must give two Back events.
    for (const SDL_Event& event : {Key(SDLK_ESCAPE, false, SDL_SCANCODE_ESCAPE), Key(SDLK_ESCAPE, true, SDL_SCANCODE_ESCAPE),
                                   Key(SDLK_AC_BACK, false, SDL_SCANCODE_AC_BACK)})
        input.Translate(event, pointer, keys);
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].kind, KeyEvent::Kind::Back);
    EXPECT_EQ(keys[1].kind, KeyEvent::Kind::Back);
}

// Held Backspace goes on deleting, so its repeat counts, while three Enter key-downs, one of them
// a repeat, give two events. The plain letter key gives nothing, since characters arrive through
// SDL_TEXTINPUT instead.
TEST(InputTranslatorKeysTest, TextBackspaceAndEnterBecomeKeyEvents) {
    InputTranslator input;
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The event holds its text in a fixed array, so the copy is bounded and terminated; "ção"
    // takes five bytes in UTF-8.
    SDL_strlcpy(text.text.text, "ção", sizeof(text.text.text));
    std::vector<PointerEvent> pointer;
    std::vector<KeyEvent> keys;
    for (const SDL_Event& event : {text, Key(SDLK_BACKSPACE), Key(SDLK_BACKSPACE, true), Key(SDLK_RETURN),
                                   Key(SDLK_RETURN, true), Key(SDLK_KP_ENTER), Key(SDLK_a)})
        input.Translate(event, pointer, keys);
    using K = KeyEvent::Kind;
    const std::vector<std::pair<K, std::string>> expected = {
        {K::Text, "ção"}, {K::Backspace, ""}, {K::Backspace, ""}, {K::Enter, ""}, {K::Enter, ""}};
    ASSERT_EQ(keys.size(), expected.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(keys[i].kind, expected[i].first);
        EXPECT_EQ(keys[i].text, expected[i].second);
    }
    EXPECT_TRUE(pointer.empty());
}

}  // namespace
}  // namespace engine::sdl
