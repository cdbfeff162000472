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

    /// Names shorter than this keep Play and Delete disabled.
    static constexpr std::size_t kMinNome = 5;
    /// What the name field accepts: letters (accented too), digits, blanks, "-", "_" and ".", never
    /// "|" or "#", which the profile list cannot hold.
    static constexpr std::size_t kMaxNome = 20;
    static bool AceitaLetra(char32_t letter);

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
    /// The typed name without leading and trailing blanks.
    std::string NomeDigitado() const;

private:
    void CarregaSaves();

    std::string clicado;
    const std::array<std::string, 3> Txt_Idioma{"Choose the Name", "Escolha seu Nome", "Elige el nombre"};
    const std::array<std::string, 3> Txt_PlaceNome{"Name", "Nome", "Nombre"};
    const std::array<std::string, 3> Txt_Play{"Play", "Jogar", "Jugar"};
    const std::array<std::string, 3> Txt_Del{"Delete ", "Deletar ", "Borrar "};
    const std::array<std::string, 3> Txt_Close{"Quit", "Sair", "Salir"};
    const std::array<std::string, 3> Txt_Com3d{"With 3D", "Com 3D", "Con 3D"};
};

/// A profile list entry: picking it puts its name in the field and its mode in the toggle.
class ItemNome : public engine::ComponentOf<ItemNome> {
public:
    void Clicou();
};
