/*
 * Builds a fixed, crowded menu as a DrawList, with positions written for a screen 1920 units wide
 * and scaled to the width asked for. MenuBuilder turns each box into four scaled, possibly rotated
 * corners and appends an item; its callers then fill in the rest. Items are appended from back to
 * front: backdrop first, then panels, then the labels and emoji on them. Some steps change or copy
 * the item just appended through `list.items.back()`, so they must directly follow the call that
 * added it.
 */
#include "SampleMenu.hpp"

#include <cmath>
#include <string>

namespace engine::sdl::testing {

namespace {

class MenuBuilder {
public:
    MenuBuilder(DrawList& list, float scale) : list_(list), scale_(scale) {}

    // Appends an item with its box set and returns it for the caller to finish. Only the box is
    // scaled here; radius, shadow and font size are lengths too, and whoever sets them must scale
    // them.
    DrawItem& Add(DrawItem::Kind kind, float x, float y, float w, float h, float degrees = 0) {
        DrawItem& item = list_.items.emplace_back();
        item.kind = kind;
        x *= scale_, y *= scale_, w *= scale_, h *= scale_;
        const float a = degrees * 3.14159265f / 180.f, c = std::cos(a), s = std::sin(a);
        const glm::vec2 centre{x + w / 2, y + h / 2};
        const glm::vec2 local[4] = {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
        // Turns each corner about the box's centre, so rotation does not shift the item. For a 200
        // × 90 box at 90 degrees, the corner offset (-100, -45) becomes (45, -100).
        for (int i = 0; i < 4; ++i)
            item.corners[i] = centre + glm::vec2(local[i].x * c - local[i].y * s, local[i].x * s + local[i].y * c);
        return item;
    }

    void Shape(Shape shape, float x, float y, float w, float h, Color top, Color bottom, float radius = 0,
               float shadow = 0, float degrees = 0) {
        DrawItem& item = Add(DrawItem::Kind::Shape, x, y, w, h, degrees);
        item.shape = shape;
        item.color = top;
        item.colorBottom = bottom;
        item.radius = radius * scale_;
        item.shadow = shadow * scale_;
    }

    void Text(const std::string& text, float x, float y, float w, float h, float size, Color color, bool bold = false,
              TextAlign align = TextAlign::Center, float degrees = 0) {
        DrawItem& item = Add(DrawItem::Kind::Text, x, y, w, h, degrees);
        item.text = text;
        item.fontSize = size * scale_;
        item.color = color;
        item.bold = bold;
        item.align = align;
    }

    // The square box carries the size; no font size is set.
    void Emoji(const std::string& grapheme, float x, float y, float size) {
        Add(DrawItem::Kind::Emoji, x, y, size, size).text = grapheme;
    }

private:
    // Held by reference, so the list must outlive the builder.
    DrawList& list_;
    float scale_;
};

constexpr Color kInk{0.16f, 0.20f, 0.32f, 1};
constexpr Color kWhite{1, 1, 1, 1};

}  // namespace

DrawList SampleMenu(int width, int height) {
    DrawList list;
    list.width = width;
    list.height = height;
    // Only the width sets the scale: 1280 gives 2/3, and a height of another proportion than 16:9
    // does not change the layout.
    MenuBuilder menu(list, static_cast<float>(width) / 1920.f);
    menu.Shape(Shape::Rect, 0, 0, 1920, 1080, {0.42f, 0.78f, 0.98f, 1}, {0.85f, 0.95f, 1.0f, 1});
    for (int i = 0; i < 8; ++i)
        menu.Shape(Shape::Circle, 80.f + i * 240.f, 40.f + (i % 3) * 60.f, 90, 90, {1, 1, 1, 0.35f}, {1, 1, 1, 0.35f});
    menu.Shape(Shape::Circle, 20, 880, 260, 70, {1, 1, 1, 0.9f}, {0.92f, 0.96f, 1, 0.9f});   // clouds
    menu.Shape(Shape::Circle, 1560, 880, 320, 80, {1, 1, 1, 0.9f}, {0.92f, 0.96f, 1, 0.9f});
    // Reaches past the top and right edges (y from -60, x to 1960), so drawing has to clip.
    menu.Shape(Shape::Circle, 1700, -60, 260, 260, {1.0f, 0.86f, 0.30f, 1}, {1.0f, 0.70f, 0.20f, 1}, 0, 6);
    menu.Shape(Shape::Rect, 0, 940, 1920, 140, {0.98f, 0.86f, 0.58f, 1}, {0.93f, 0.76f, 0.46f, 1});

    menu.Shape(Shape::RoundRect, 460, 30, 1000, 130, {1, 1, 1, 1}, {0.93f, 0.95f, 1, 1}, 40, 8);
    menu.Emoji("🏖️", 490, 45, 100);
    menu.Text("Olá! ¿Qué jugamos hoy?", 600, 30, 820, 130, 64, kInk, true);

    // Each string is one grapheme, though the teacher, the flag and the thumb are built from
    // several code points. Entry i goes with `names[i]`.
    const char* pictures[16] = {"🍎", "🐶", "🚲", "⚽", "🎈", "🐠", "🌈", "🍦",
                                "🦒", "🚀", "🎨", "🎵", "👩‍🏫", "🇧🇷", "👍🏽", "🌵"};
    const char* names[16] = {"Fruits", "Animals", "Bikes", "Sports", "Balloons", "Sea", "Colours", "Ice cream",
                             "Zoo", "Space", "Paint", "Music", "Teacher", "Flags", "Great!", "Desert"};
    const Color tops[4] = {{1.0f, 0.55f, 0.45f, 1}, {0.45f, 0.80f, 0.45f, 1}, {0.55f, 0.60f, 1.0f, 1},
                           {1.0f, 0.75f, 0.30f, 1}};
    const Color bottoms[4] = {{0.92f, 0.36f, 0.34f, 1}, {0.28f, 0.64f, 0.36f, 1}, {0.38f, 0.42f, 0.90f, 1},
                              {0.95f, 0.55f, 0.16f, 1}};
    // Four columns of four: i = 6 is column 2, row 1, at x = 780, y = 380. Colours go by column.
    for (int i = 0; i < 16; ++i) {
        const float x = 180.f + (i % 4) * 300.f, y = 200.f + (i / 4) * 180.f;
        menu.Shape(Shape::RoundRect, x, y, 260, 150, tops[i % 4], bottoms[i % 4], 36, 7);
        menu.Emoji(pictures[i], x + 18, y + 25, 100);
        menu.Text(names[i], x + 118, y + 10, 136, 130, 30, kWhite, true);
        // Gives every button a different number: 0, 7, 14 and so on up to 49, then 6 for i = 8.
        menu.Text("Best " + std::to_string(i * 7 % 50), x + 150, y + 112, 100, 34, 22, {1, 1, 1, 0.9f}, false,
                  TextAlign::Right);
    }

    menu.Shape(Shape::RoundRect, 1420, 200, 380, 700, {1, 1, 1, 0.92f}, {0.95f, 0.97f, 1, 0.92f}, 44, 10);
    menu.Text("Your name", 1450, 220, 320, 60, 34, kInk, true, TextAlign::Left);
    menu.Shape(Shape::RoundRect, 1450, 290, 320, 80, {0.86f, 0.90f, 0.98f, 1}, {0.92f, 0.95f, 1, 1}, 20);
    menu.Text("Conceição", 1470, 290, 280, 80, 36, kInk, false, TextAlign::Left);
    // The caret repeats the text, box, size and alignment of the field above so that the two
    // agree. It goes through Add directly, so its font size must be scaled by hand below.
    menu.Add(DrawItem::Kind::Caret, 1470, 290, 280, 80).text = "Conceição";
    list.items.back().fontSize = 36 * static_cast<float>(width) / 1920.f;
    list.items.back().color = {0.2f, 0.4f, 1, 1};
    list.items.back().align = TextAlign::Left;
    menu.Text("Pick a game, listen to the question and touch the right picture. You can play as often as "
              "you like!",
              1450, 390, 320, 220, 26, kInk, false, TextAlign::Center);
    menu.Shape(Shape::RoundRect, 1450, 640, 320, 36, {0.86f, 0.89f, 0.95f, 1}, {0.86f, 0.89f, 0.95f, 1}, 18);
    // A copy of the track just added, with corners and radius already scaled, so the bar lies
    // exactly over it. Keep `fill` in step with the label "62% done" below.
    DrawItem progress = list.items.back();
    progress.color = {0.35f, 0.85f, 0.45f, 1};
    progress.colorBottom = {0.20f, 0.70f, 0.35f, 1};
    progress.fill = 0.62f;
    list.items.push_back(progress);
    menu.Text("62% done", 1450, 680, 320, 40, 24, kInk);
    for (int i = 0; i < 5; ++i) {
        menu.Emoji("⭐", 1465.f + i * 62.f, 740, 54);
        // Fades the last two of the five stars.
        if (i >= 3) list.items.back().color = {1, 1, 1, 0.3f};  // stars still to earn
    }
    menu.Shape(Shape::RoundRect, 1480, 820, 260, 64, {0.30f, 0.65f, 1, 1}, {0.18f, 0.45f, 0.92f, 1}, 32, 5);
    menu.Text("Play", 1480, 820, 260, 64, 34, kWhite, true);

    for (int i = 0; i < 4; ++i) {
        const float x = 180.f + i * 150.f;
        // The emoji is centred in the circle: (110 - 66) / 2 = 22 units in from each side.
        menu.Shape(Shape::Circle, x, 955, 110, 110, {1, 1, 1, 1}, {0.90f, 0.93f, 1, 1}, 0, 6);
        menu.Emoji(i == 0 ? "🏠" : i == 1 ? "🔊" : i == 2 ? "⚙️" : "🛒", x + 22, 977, 66);
    }
    menu.Shape(Shape::RoundRect, 820, 965, 300, 90, {1.0f, 0.84f, 0.25f, 1}, {0.98f, 0.66f, 0.12f, 1}, 45, 6);
    menu.Emoji("🪙", 835, 977, 66);
    menu.Text("1 250", 905, 965, 200, 90, 40, kInk, true);

    menu.Shape(Shape::RoundRect, 1180, 940, 200, 90, {1.0f, 0.40f, 0.55f, 1}, {0.90f, 0.25f, 0.45f, 1}, 24, 6, -12);
    // Same box and angle as the badge, so both turn about one centre and the label stays aligned.
    menu.Text("New!", 1180, 940, 200, 90, 40, kWhite, true, TextAlign::Center, -12);
    for (int i = 0; i < 24; ++i) {
        // Angles run past a full turn, which sine and cosine take in their stride: i = 16 gives
        // 368 degrees, the same as 8.
        const Color confetti[3] = {{1, 0.4f, 0.4f, 1}, {0.4f, 0.7f, 1, 1}, {1, 0.85f, 0.3f, 1}};
        menu.Shape(Shape::Rect, 40.f + i * 78.f, 170.f + (i % 5) * 7.f, 18, 10, confetti[i % 3], confetti[i % 3], 0, 0,
                   i * 23.f);
    }
    for (int i = 0; i < 20; ++i) menu.Emoji(i % 4 == 0 ? "🐚" : "🌼", 1300.f + (i % 10) * 60.f, 1000.f + (i / 10) * 40.f, 40);
    return list;
}

}  // namespace engine::sdl::testing
