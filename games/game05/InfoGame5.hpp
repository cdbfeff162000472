#pragma once
#include <array>
#include <string>

#include "engine/audio/SoundClip.hpp"
#include "engine/core/SceneObject.hpp"

/// One picture of the aquarium: its question and what a right answer brings into the tank.
struct InfoGame5 {
    /// Equal to the record's place in the controller's Lista; the picture button is named after it.
    int ID = 0;
    /// The sea animal (an emoji) shown on the picture button.
    std::string Img;
    /// The sentence with the gap "_____".
    std::string Pergunta;
    /// The three answers; element 0 is the right one.
    std::array<std::string, 3> Respostas;
    /// The completed sentence, spoken after the right answer.
    engine::SoundClip Audio;
    /// The bubble trail that leads the animal in; none for the record at place 7.
    engine::Ref<engine::SceneObject> Caminho;
    /// The animal in the tank.
    engine::Ref<engine::SceneObject> ObjPeixe;
};
