#pragma once
#include "engine/core/Component.hpp"
#include "engine/ui/DrawList.hpp"
#include "engine/ui/TextFit.hpp"

namespace engine {

/// Something drawn in an object's layout rectangle: a picture, a text label or the view of a 3D scene
/// (WorldView). Its drawn alpha is `color.a` times a fade alpha that CrossFadeAlpha moves over time.
class Graphic : public Component {
public:
    enum class Kind { Picture, Text, World };
    Kind GetKind() const { return kind_; }
    const Graphic* AsGraphic() const override { return this; }

    Color color;
    /// A disabled graphic is not drawn and catches no pointer.
    bool enabled = true;
    /// Catches the pointer, so that what lies below does not get it.
    bool raycastTarget = true;

    /// Read from the game clock, so that a graphic needs no step of its own (a list of a thousand
    /// entries costs nothing while it sits still).
    float FadeAlpha() const;
    void SetFadeAlpha(float alpha);
    /// Moves the fade alpha to `target` over `seconds` of game time, from now.
    void CrossFadeAlpha(float target, float seconds);

protected:
    void SetKind(Kind kind) { kind_ = kind; }

private:
    Kind kind_ = Kind::Picture;
    float fadeFrom_ = 1;
    float fadeTo_ = 1;
    float fadeDuration_ = 0;
    double fadeStart_ = 0;
};

/// A line or paragraph of text, word-wrapped inside the rectangle and centred vertically.
///
/// A fitting label (`fit`) never spills out of its rectangle: it shrinks to the largest whole-pixel
/// size down to `minFontSize` at which its text fits in at most `maxLines` lines (0 = as many as the
/// rectangle holds) without breaking a word, and below that cuts the text with "…" (see FitText).
class TextLabel : public ComponentOf<TextLabel, Graphic> {
public:
    TextLabel() {
        SetKind(Kind::Text);
        raycastTarget = false;
        color = {0.13f, 0.16f, 0.24f, 1};
    }
    std::string text;
    float fontSize = 48;  ///< canvas units
    bool bold = false;
    TextAlign align = TextAlign::Center;
    bool fit = false;
    /// Canvas units; a smaller fontSize is its own floor. The default is the game's smallest readable
    /// text: 12 CSS px on a phone of 844 x 390, where 1242 canvas units are 390 px.
    float minFontSize = 39;
    int maxLines = 0;

    /// What is drawn in `box` (screen pixels) with the label's sizes times `pixelScale`: for a fitting
    /// label the fitted text, otherwise the text at its size; with the block it makes either way. The
    /// result is kept: it is worked out again only when the text, a setting, the box, the scale or the
    /// measurer changes, so a still screen measures nothing.
    const FittedText& Fitted(TextMeasurer& measurer, TextBox box, float pixelScale) const;

private:
    struct FitKey {
        std::string text;
        TextSetting setting;
        TextBox box;
        bool fit = false;
        const TextMeasurer* measurer = nullptr;
        bool operator==(const FitKey&) const = default;
    };
    mutable FitKey fittedFor_;
    mutable FittedText fitted_;
};

/// A shape (flat or vertical gradient, with optional soft shadow) or an emoji picture, tinted by
/// `color`. A fill amount below 1 shows only part of it, from the left.
class Picture : public ComponentOf<Picture, Graphic> {
public:
    /// An emoji to show; empty draws the shape.
    std::string emoji;
    Shape shape = Shape::Rect;
    float radius = 0;  ///< canvas units, RoundRect
    /// Bottom colour of a vertical gradient; the top is `color`. Unset draws a flat fill.
    bool gradient = false;
    Color colorBottom;
    float shadow = 0;  ///< canvas units
    float fillAmount = 1;
    /// Tint a button puts on its picture for its pressed and disabled looks.
    Color stateTint;
};

}  // namespace engine
