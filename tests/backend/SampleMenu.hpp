#pragma once
#include "engine/ui/DrawList.hpp"

namespace engine::sdl::testing {

/// A busy menu screen of about 150 items (gradient sky, clouds, panels and buttons with soft shadows,
/// emoji, labels, a text field with its caret, a progress bar, a turned badge) laid out for `width` ×
/// `height` pixels: what the drawing benchmark measures and what a person looks at to judge drawing.
DrawList SampleMenu(int width, int height);

}  // namespace engine::sdl::testing
