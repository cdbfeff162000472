#pragma once
#include <memory>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/ui/TextMeasurer.hpp"

namespace engine::sdl {

/// The engine's text measurer with the game's real fonts, read from `fontFolder` (see FontLibrary):
/// the painter's own layout (TextLayout), so a label fitted with it fits as drawn. It opens the fonts
/// on its own, apart from the painter's. A missing font measures all zero (and is logged once).
std::unique_ptr<TextMeasurer> MakeFontTextMeasurer(std::string fontFolder, Log& log);

}  // namespace engine::sdl
