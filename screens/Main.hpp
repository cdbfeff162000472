#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/TextInput.hpp"

/// The profile menu, on the object "Controle": the name field, the list of stored profiles, Play,
/// Delete, Quit, the "With 3D" toggle and the three language buttons.
class Main : public engine::ComponentOf<Main> {
public:
    std::vector<engine::Ref<engine::Button>> Botoes;  ///< [0] Play, [1] Delete
    engine::Ref<engine::TextInput> Nome;
    engine::Ref<engine::SceneObject> Pai;
    engine::Ref<engine::SceneObject> NomeSave;
    engine::Ref<engine::TextLabel> com3d;
    std::string ProximaCena;
    engine::Ref<engine::TextLabel> Titulo;
    engine::Ref<engine::TextLabel> PraceNome;
    std::vector<engine::Ref<engine::TextLabel>> BotoesPlayDelCloseB3D;  ///< [0] Play, [1] Delete, [2] Quit
    /// Under the name field: why Play cannot be pressed yet, in the interface language.
    engine::Ref<engine::TextLabel> Aviso;

    /// Names shorter than this keep Play and Delete disabled.
    static constexpr std::size_t kMinNome = 5;
    static constexpr std::size_t kMaxNome = 20;
    /// What the name field accepts: the letters of the scripts the game's fonts draw (Latin, Greek and
    /// Cyrillic), accents typed after a letter, digits, blanks, "-", "_" and "."; never "|" or "#", which
    /// the profile list cannot hold, nor control characters.
    static bool AceitaLetra(char32_t letter, char32_t before);
    /// A new profile may not be named so: "Sexo_" + name is the character key of a profile, so a name
    /// "Sexo_X" would share keys with the profile "X..." (the best score of "Ana_Game_1" would be the
    /// character key of "Sexo_Ana"). Profiles already stored with such a name keep working.
    static bool NomeReservado(const std::string& nome);

    void OnCreate() override;
    void Step(float dt) override;
    void TrocaIdioma(int Idioma);
    void ClicouEntrar();
    void ClicouDelete();
    void ClicouSair();
    void ClicouS3d();
    void DeleteSim();
    void Nao() {}
    void Sai();
    /// The typed name without leading and trailing blanks, in composed form.
    std::string NomeDigitado() const;
    /// The name can be entered: long enough, and not reserved unless already stored.
    bool PodeEntrar() const;

private:
    void CarregaSaves();
    void MostraAviso(const std::string& nome, bool longo, bool armazenado);

    std::string clicado;
    const std::array<std::string, 3> Txt_Idioma{"Choose the Name", "Escolha seu Nome", "Elige el nombre"};
    const std::array<std::string, 3> Txt_PlaceNome{"Name", "Nome", "Nombre"};
    const std::array<std::string, 3> Txt_Play{"Play", "Jogar", "Jugar"};
    const std::array<std::string, 3> Txt_Del{"Delete ", "Deletar ", "Borrar "};
    const std::array<std::string, 3> Txt_Close{"Quit", "Sair", "Salir"};
    const std::array<std::string, 3> Txt_Com3d{"With 3D", "Com 3D", "Con 3D"};
    const std::array<std::string, 3> Txt_Curto{"Type at least 5 letters", "Digite pelo menos 5 letras",
                                               "Escribe al menos 5 letras"};
    const std::array<std::string, 3> Txt_Reservado{"A name cannot begin with \"Sexo_\"",
                                                   "O nome não pode começar com \"Sexo_\"",
                                                   "El nombre no puede empezar con \"Sexo_\""};
};

/// A profile list entry: picking it puts its name in the field and its mode in the toggle.
class ItemNome : public engine::ComponentOf<ItemNome> {
public:
    void Clicou();
};
