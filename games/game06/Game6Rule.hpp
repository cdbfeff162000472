#pragma once
#include <array>
#include <string_view>

#include "engine/resource/ContentRules.hpp"

/// Game 6's content file.
inline constexpr const char* kGame6File = "content/game06.json";
/// The places a friend can be in, relative to its landmark; the scenery draws each one its own way.
inline constexpr std::array<std::string_view, 6> kGame6Preposicoes{"in", "on", "under", "behind", "in front of", "next to"};
/// The scenery's quarters, numbered 0 top left, 1 top right, 2 bottom left, 3 bottom right.
inline constexpr int kGame6Quadrantes = 4;
/// Friends one quarter holds, each at a place of its own.
inline constexpr int kGame6AmigosPorQuadrante = 2;
/// Friends to find to win: the file must hold at least as many.
inline constexpr int kGame6Amigos = 7;

/// Game 6's line of the rules table. content/game06.json is required and holds its spoken instruction
/// `audioInstrucao`, the spoken line of a wrong friend `audioOops`, and at least seven friends (`Amigos`).
/// Each friend has a name `nome`, an emoji `figura`, a quarter `quadrante` (0..3, at most two friends
/// each), an emoji landmark `lugar` and where the friend is beside it, `preposicao` (one of
/// kGame6Preposicoes); the written question `pergunta`; the spoken clue `audioPergunta`, which begins with
/// the question and names the place with the preposition; and the friend's spoken answer `audioResposta`,
/// which names it too. Names, pictures and landmarks differ from friend to friend, so a clue points at one.
engine::ContentRule Game6Rule();
