#pragma once
#include <memory>
#include <vector>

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
/// The palms, huts, rocks, shells, crabs, balls, boats, dolphins and clouds along the beach, the
/// kiosks every kEntreQuiosques metres and two patrols (gulls over the course, a jogger on the sand),
/// under an object that moves them on around `personagem`.
void Paisagem(engine::Scene& scene, engine::SceneObject& personagem);
/// The roadwork barriers on the course that end the ride, one every kEntreBarreiras metres, each
/// with a warning sign before it and room to skate past on either side.
void Barreiras(engine::Scene& scene, engine::SceneObject& personagem);
/// The obstacles the spawner copies: a dog that runs at the character, a crab that scuttles across,
/// a sandcastle that stands.
std::vector<std::shared_ptr<const engine::SceneObject>> Obstaculos();

inline constexpr float kEntreQuiosques = 120;
inline constexpr float kEntreBarreiras = 600;

}  // namespace Praia
