#pragma once
namespace engine {
class Scene;
}

/// Builds the world "Game": the endless beach in 3D (camera, ground, scenery, the character on its
/// skates), the screen over it (need bars, money, welcome text, joystick, sound, pause and menu
/// buttons, the world menu, the warning effect), and the world controller on "Controle".
void BuildGameScene(engine::Scene& scene);
