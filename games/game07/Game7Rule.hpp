#pragma once
#include "engine/resource/ContentRules.hpp"

/// Game 7's content file.
inline constexpr const char* kGame7File = "content/game07.json";
/// The gap of a costume's sentence, six underscores, that the owner's name fills.
inline constexpr const char* kGame7Lacuna = "______";
/// The costumes: eight right answers win, and the row of friends and the answers hold ten at most.
inline constexpr int kGame7MenosFantasias = 8;
inline constexpr int kGame7MaisFantasias = 10;
/// The board holds a maze of this many cells at most.
inline constexpr int kGame7MaisColunas = 15;
inline constexpr int kGame7MaisLinhas = 11;
/// The characters a maze is drawn with: a wall, plain floor, the avatar's start, a chest, a gift.
inline constexpr char kGame7Parede = '#';
inline constexpr char kGame7Chao = '.';
inline constexpr char kGame7Inicio = 'P';
inline constexpr char kGame7Bau = 'B';
inline constexpr char kGame7Presente = 'G';

/// Game 7's line of the rules table. content/game07.json is required and holds its spoken instruction
/// `audioInstrucao`, the starting countdown `Tempo` (seconds, 1 to 599, which the clock shows as
/// minutes and seconds), 8 to 10 costumes (`Lista`): each a sentence `Pergunta` with the gap once, the
/// owner `Resposta` (a name followed by 's), emoji pictures of the costume `ImgCorpo` and of the
/// friend's head `ImgCabeca`, the friend's spoken line `Audio` and the completed sentence spoken,
/// `AudioResposta`; the maze `Labirinto`, rows of equal width drawn with the characters above, at
/// most kGame7MaisColunas x kGame7MaisLinhas; and its ghosts `Fantasmas`, each a speed `Velocidade`
/// (canvas units a second, above 0) and a path `caminho` of two or more cells (`coluna`, `linha`).
/// What needs the whole file at once (the maze can be walked, the paths keep to its corridors, the
/// names differ) is checked by Game7Content::Read.
engine::ContentRule Game7Rule();
