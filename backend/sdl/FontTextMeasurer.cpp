#include "backend/sdl/FontTextMeasurer.hpp"

#include "backend/sdl/FontLibrary.hpp"
#include "backend/sdl/TextLayout.hpp"

namespace engine::sdl {

namespace {

class FontTextMeasurer : public TextMeasurer {
public:
    FontTextMeasurer(std::string fontFolder, Log& log) : fonts_(std::move(fontFolder), log), layout_(fonts_) {}

    TextBlock Measure(std::string_view text, int fontSize, bool bold, int wrapWidth) override {
        TextStyle style{fontSize, bold, TextAlign::Left, wrapWidth};
        TextMetrics metrics;
        const bool laid = fontSize >= 1 && layout_.Lay(text, style, metrics);
        // Each measuring is a frame of its own to the font library, which then keeps the sizes used last.
        fonts_.EndFrame();
        if (!laid) return {};
        return {metrics.width, metrics.height, metrics.lineCount, metrics.lineSkip, metrics.lineHeight,
                BreaksInsideWord(text, layout_.Lines())};
    }

private:
    FontLibrary fonts_;
    TextLayout layout_;
};

}  // namespace

std::unique_ptr<TextMeasurer> MakeFontTextMeasurer(std::string fontFolder, Log& log) {
    return std::make_unique<FontTextMeasurer>(std::move(fontFolder), log);
}

}  // namespace engine::sdl
