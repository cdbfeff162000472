/*
 * Unloads the scene named in EstaCEna and passes addresses to the platform.
 */
#include "screens/Suporte.hpp"

#include "engine/core/Engine.hpp"

void Suporte::ClicouVoltar() { GetEngine().Unload(EstaCEna); }

void Suporte::ClicouURL(const std::string& paraOnde) { GetEngine().GetPlatform().OpenAddress(paraOnde); }
