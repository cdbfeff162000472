#pragma once
#include "engine/core/Scene.hpp"

/// The beach of the world: where the course runs and what stands along it, in metres. The course
/// runs along z around x = 255; the sea lies to the left, the dunes to the right.
namespace Praia {

inline constexpr float kCurso = 255;
/// Where the character may skate (the sand on both sides of the course).
inline constexpr float kBordaMar = 241;
inline constexpr float kBordaDuna = 269;
/// Every kComprimento metres the scenery repeats; it moves on around the character.
inline constexpr float kComprimento = 240;

/// The ground: sea, wet sand, sand, the course with its planks, dunes.
void Chao(engine::Scene& scene);
/// The palms, huts, rocks, shells, crabs, balls, boats, dolphins and clouds along the beach, under an object that moves
/// them on around `personagem`.
void Paisagem(engine::Scene& scene, engine::SceneObject& personagem);

}  // namespace Praia
