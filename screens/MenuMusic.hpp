#pragma once
#include <string>

namespace engine {
class Engine;
}

/// The menus' music and the mute. While the first loaded scene is a menu (the profile menu, the games
/// menu, a title screen, the result screen, the end, the tutorial, the start and help screens) the
/// music plays softly under everything, quieter still while speech sounds, fading between the two;
/// in a game and in the world it is off. While the sound buttons' mute (Estaticos3D::SOMPAUSADO) is on,
/// every sound and the music hold, whatever a scene asks. Runs after every step, after what was
/// there (the engine's afterStep).
void RegisterMenuMusic(engine::Engine& engine);

namespace MenuMusic {
inline constexpr float kVolume = 0.35f;
inline constexpr float kUnderSpeech = 0.12f;
/// How fast the loudness moves between the two, a second.
inline constexpr float kFade = 1.0f;
/// True for the scenes the music plays in.
bool PlaysIn(const std::string& scene);
}  // namespace MenuMusic
