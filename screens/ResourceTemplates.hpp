#pragma once
namespace engine {
class Engine;
}

/// Registers the resource templates "Load" (loading overlay), "Pergunta" (yes/no prompt) and "Voltar"
/// (a mini-game's back button).
void RegisterResourceTemplates(engine::Engine& engine);
