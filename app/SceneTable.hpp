#pragma once
#include <string>

namespace engine {
class Engine;
}

/// Registers every scene and resource template of the game with the engine.
void RegisterScenes(engine::Engine& engine);

/// The scene whose files a load of `scene` waits for where files come later (the browser fetches each
/// game's when it opens): a title screen speaks its game's instruction, so it waits for that game's
/// scene; any other scene for its own.
std::string SceneWaitedFor(const std::string& scene);
