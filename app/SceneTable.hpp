#pragma once
namespace engine {
class Engine;
}

/// Registers every scene and resource template of the game with the engine.
void RegisterScenes(engine::Engine& engine);
