#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

class Engine;

/// An RGBA colour with components 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

/// What a picture is drawn as when it shows no emoji. A SoftEllipse fades from its colour at the centre
/// to nothing at its edge (a shadow on the ground).
enum class Shape : std::uint8_t { Rect, RoundRect, Circle, SoftEllipse };

enum class TextAlign : std::uint8_t { Left, Center, Right };

/// One thing to draw, in screen pixels with y pointing down. `corners` are the rectangle's corners
/// after rotation and scale: top-left, top-right, bottom-right, bottom-left. A Polygon is the convex
/// polygon `points` filled with `color`; its corners are its bounding box.
struct DrawItem {
    enum class Kind : std::uint8_t { Shape, Emoji, Text, Caret, Polygon };
    Kind kind = Kind::Shape;
    glm::vec2 corners[4]{};
    /// Polygon: convex, in order around it (either way round).
    std::vector<glm::vec2> points;
    /// Shape fill: `color` at the top edge, `colorBottom` at the bottom edge (equal for a flat fill).
    Color color;
    Color colorBottom;
    Shape shape = Shape::Rect;
    /// Corner radius in pixels (RoundRect), already scaled.
    float radius = 0;
    /// Fraction 0..1 of the shape shown, filled from the left (pictures with a fill amount).
    float fill = 1;
    /// Soft drop shadow offset in pixels (0 = none).
    float shadow = 0;
    /// Emoji grapheme or UTF-8 text.
    std::string text;
    /// Emoji: drawn mirrored left to right within its corners.
    bool mirrored = false;
    /// Font size in pixels (Text, Caret).
    float fontSize = 0;
    bool bold = false;
    TextAlign align = TextAlign::Center;
    /// Clip rectangle in pixels (x, y, width, height); a negative width means no clipping.
    float clip[4]{0, 0, -1, -1};
    bool operator==(const DrawItem&) const = default;
};

/// Everything visible in the loaded scenes, back to front. Built headlessly by the engine, drawn by a
/// backend; a backend compares it with the previous frame's list to draw only when something changed.
struct DrawList {
    int width = 0;
    int height = 0;
    Color clear{0.08f, 0.10f, 0.16f, 1};
    std::vector<DrawItem> items;
    bool operator==(const DrawList&) const = default;
};

/// True for an opaque, unclipped, upright rectangle over the whole screen: nothing drawn before it
/// can be seen.
bool CoversTheScreen(const DrawItem& item, int width, int height);

/// Fills `out` (its storage is reused) with the loaded scenes' canvases, sorted by sort order. What an
/// opaque rectangle over the whole screen hides is left out. Returns the game time at which the
/// picture changes by itself (the caret's next blink), or infinity when it only changes with the game.
double BuildDrawList(const Engine& engine, DrawList& out);

}  // namespace engine
