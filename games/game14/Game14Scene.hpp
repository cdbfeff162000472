#pragma once
#include "engine/core/Scene.hpp"

/// Builds "Game14", drag the box to the photo: listen to a description, then drag its sentence onto the
/// photo it describes.
void BuildGame14Scene(engine::Scene& scene);
