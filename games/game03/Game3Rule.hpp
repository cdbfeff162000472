#pragma once
#include "engine/resource/ContentRules.hpp"

/// Game 3's content file.
inline constexpr const char* kGame3File = "content/game03.json";
/// The memory game's pairs, and its cards, which are also the jigsaw's pieces.
inline constexpr int kGame3Pares = 8;
inline constexpr int kGame3Pecas = 16;

/// Game 3's line of the rules table. content/game03.json is required and holds its spoken instruction
/// `audioInstrucao`; exactly sixteen cards `Lista`, each a text `Frase`, a pair number `ID` from 0 to 7
/// and the emoji of its jigsaw piece `ImgPeca` (the pieces, in record order, fill the 4 x 4 picture row
/// by row); at least eight spoken lines `Audio`, line k said when pair k is found; the line
/// `AudioTakeCare`; and the closing sentence `audioFraseFinal`, said and shown when the picture is
/// done. That each pair number is used by exactly two cards is checked by its reader
/// (Game3Content::Read).
engine::ContentRule Game3Rule();
