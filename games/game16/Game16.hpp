#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioPlayer.hpp"
#include "engine/audio/SoundClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Graphic.hpp"

/// The TVs. Ten TV sets each play a recording about one picture when pressed; ten pictures lie on the
/// table in shuffled places. The player drags a picture onto a TV (Apoio16 on each picture): the one
/// that belongs to that TV fills its screen with the solved picture and leaves the table; any other goes
/// back to its place. After the tenth right picture, 3 s, then the result screen with 10 points: wrong
/// drops cost nothing, so every finished game scores 10.
///
/// Screen i is the object "Sombra<i>" (tag "Sombra", a trigger area, a button bound to ChamaTocaSom(i));
/// picture i is "BTN<i>" (a button, a body, Apoio16). A picture belongs to the screen whose digits its
/// name shares. The screen's image is the picture of its child "Imagem". While a recording plays,
/// FundoEspera covers the play screen, so nothing there can be pressed.
class Game16 : public engine::ComponentOf<Game16> {
public:
    static constexpr int kTelas = 10;
    static constexpr int kPontos = 10;
    /// From the tenth right picture to the result screen.
    static constexpr double kEsperaFim = 3;

    /// Plays every clip of the game.
    engine::Ref<engine::AudioPlayer> Tocador;
    /// The pictures, "BTN0" ... "BTN9".
    std::vector<engine::Ref<engine::SceneObject>> Botoes = std::vector<engine::Ref<engine::SceneObject>>(kTelas);
    /// The screens, "Sombra0" ... "Sombra9"; not read by the rules.
    std::vector<engine::Ref<engine::SceneObject>> Sombras = std::vector<engine::Ref<engine::SceneObject>>(kTelas);
    /// The recording of screen i.
    std::vector<engine::SoundClip> Audios = std::vector<engine::SoundClip>(kTelas);
    /// [0] is played on a right drop, [1] on a wrong one.
    std::vector<engine::SoundClip> AudioCertoErrado = std::vector<engine::SoundClip>(2);
    /// The picture screen i shows once solved.
    std::vector<std::string> imagemCorreta = std::vector<std::string>(kTelas);
    /// The waiting overlay shown while a recording plays.
    engine::Ref<engine::Picture> FundoEspera;
    engine::Ref<engine::SceneObject> canvasStart;
    engine::Ref<engine::SceneObject> canvasGame;
    /// Pictures placed.
    int acertos = 0;
    /// Never changed: a wrong drop costs nothing.
    int erros = 0;
    /// What the person on screen i says when solved, with the right sound; may be empty.
    std::vector<engine::SoundClip> AudiosPalavra = std::vector<engine::SoundClip>(kTelas);

    /// Shows the start screen, tints the overlay white at alpha 0.1 and shuffles the pictures' places.
    void OnCreate() override;
    /// The start button: shows the play screen.
    void chamaGame();
    /// Screen `id`'s button.
    void ChamaTocaSom(int id);
    /// Shows the overlay, plays screen `id`'s recording, waits its length, hides the overlay.
    engine::Routine TocaSom(int id);
    /// A picture dropped on a screen. Right: the right sound, the screen shows its solved picture and
    /// can no longer be pressed, the picture is destroyed and counted; the tenth starts Fim. Wrong: the
    /// picture goes back to its place, may be dragged again, and the wrong sound plays; nothing is counted.
    void Checa(engine::SceneObject& btn, engine::SceneObject& sombra);
    /// Waits kEsperaFim, then hands kPontos to the result screen.
    engine::Routine Fim(int acertos);

    /// The screen whose recording is playing, or -1.
    int Tocando() const { return tocando_; }

private:
    int tocando_ = -1;
};
