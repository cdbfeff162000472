#pragma once
namespace engine {
class Engine;
}

/// Registers the resource templates "Load" (loading overlay), "Pergunta" (yes/no prompt), "Voltar"
/// (a mini-game's back button) and "SemGravar" (the banner "Your progress cannot be saved on this
/// device.", in the player's language), and has the engine show that banner over any scene for a few
/// seconds, once per run, when the store cannot keep what is written; and "SemNavegador", the card that
/// says where a page lies that no browser could open (screens/SemNavegador.hpp), shown after each step
/// that learns of one.
void RegisterResourceTemplates(engine::Engine& engine);
