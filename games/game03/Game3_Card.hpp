#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/ui/Graphic.hpp"

/// A card of the memory game, on the card's button object, whose own picture is the card. The card's
/// picture here is its emoji child `figura` (ImgCards[0] on the back, ImgCards[1], none, on the face,
/// which shows its text) together with the card's colours; its label is `texto`. A card finds the game
/// as the one Game3_Principal of the loaded scenes. It turns with the object's CardTurn: the side
/// changes at the half of the turn, which ViraCarta awaits to its end (0.5 s).
class Game3_Card : public engine::ComponentOf<Game3_Card> {
public:
    /// This card accepts a click.
    bool LiberaClique = false;
    /// Pair number, copied from the card's record.
    int ID = 0;
    /// Face text, copied from the card's record.
    std::string StrFrase;
    /// [0] the back, [1] the face.
    std::vector<std::string> ImgCards;

    engine::Ref<engine::Picture> figura;
    engine::Ref<engine::TextLabel> texto;

    static constexpr float kViraSegundos = 0.5f;

    /// The card's button: the first card of an attempt is held, the second starts the verdict; both
    /// turn to their face. Ignored unless both the game and this card accept clicks.
    void CliqueCard();
    /// Turns the card to its back (`cardCostas`) or to its face, showing StrFrase.
    engine::Routine ViraCarta(bool cardCostas);
    /// Shows StrFrase, then 5 s later turns to the back and 2 s after that accepts clicks again.
    engine::Routine TempoViraCarta();
    /// After a pair is found: the card shows the piece `imgPeca`, no text, and accepts no more clicks.
    void MostraPeca(const std::string& imgPeca);
    /// Paints the card in the colours of a mismatch (kept on its back until cleared), or clears them.
    void MarcaErro(bool errou);

    void OnCreate() override { Paint(); }
    void RemapRefs(const engine::CloneMap& map) override {
        figura = map.Map(figura);
        texto = map.Map(texto);
    }

private:
    engine::Routine cliqueLiberado();
    void Show(bool cardCostas);
    void Figura(const std::string& emoji);
    void Paint();

    enum class Lado { Back, Face, Wrong, Found };
    Lado lado_ = Lado::Back;
};
