#pragma once
#include <array>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.hpp"
#include "engine/ui/Graphic.hpp"
#include "world/ItemLoja.hpp"

/// The world controller on "Controle": the needs (energy, thirst and hunger bars, stored per profile),
/// the money display, the welcome text, the need prompts that open the games menu over the world, the
/// world menu, the sound and pause buttons, and the two ends of the world (all sixteen games passed,
/// or energy exhausted). A bar's value is the x of its scale: 1 full, 0 or less empty.
class ControleGame : public engine::ComponentOf<ControleGame> {
public:
    static constexpr float kDeducao = 0.1f;
    static constexpr float kPassoDaNecessidade = 0.01f;
    static constexpr double kEsperaDoPedido = 3;
    static constexpr double kEsperaDoFim = 3;
    static constexpr int kNotaQueConta = 7;
    static constexpr float kEnergiaDaCompra = 0.2f;
    /// Seconds of ride (the world not paused) after a need prompt, with nothing affordable in the shop,
    /// before an empty bar may ask again.
    static constexpr float kPasseioSemCompra = 60;

    engine::Ref<engine::TextLabel> Info;
    float Sede = 0.8f;
    float Fome = 1.0f;
    /// [0] energy, [1] thirst, [2] hunger.
    std::array<engine::Ref<engine::SceneObject>, 3> Barras;
    engine::Ref<engine::SceneObject> Efeito1;
    std::array<std::string, 3> TxtSede;
    std::array<std::string, 3> TxtFome;
    std::array<std::string, 3> Txtinicio;
    engine::Ref<engine::TextLabel> TxtGrana;
    engine::Ref<engine::SceneObject> Menu;
    engine::Ref<engine::SceneObject> PLoja;
    engine::Ref<engine::SceneObject> Loja;
    std::vector<ItemLoja> ItensDaLoja;
    engine::Ref<engine::TextLabel> textoLoja;
    engine::Ref<engine::SceneObject> MsgSemGrama;
    engine::Ref<engine::TextLabel> GranaLoja;
    int ItemEscolhido = 0;
    /// Button pictures (emoji): [0] sound on, [1] sound muted, [2] world running, [3] world paused.
    std::array<std::string, 4> txtures;

    ControleGame();

    void OnCreate() override;
    void Step(float dt) override;

    engine::Routine ControlaSede();
    engine::Routine ControlaFome();
    engine::Routine VejaFim();
    engine::Routine ControlaDidaticos(std::string txt);
    void ControlaEnergia(float tira);
    void ChamaDic();
    void NAO();
    void PausaSom(engine::Picture& btn);
    void PausaJogo(engine::Picture& btn);
    void AbreMenu();
    void FechaMenu();
    void AbreCenaAd(const std::string& Cena);
    void AbreCena(const std::string& Cena);
    void Sai();
    void _sim();
    void _nao();

    // The kiosks' shop.
    void AbreLoja(int tpoLoja);
    void FechaLoja();
    void ClicouLoja();
    void FechaALoja();
    void ClicouItem(int id);
    void ClicouComprarItem();

    /// A bar's value (the x of its scale), 0 for a bar the scene did not supply.
    float Valor(int barra) const;
    /// Some item of the shop costs no more than GRANA.
    bool PodeComprar() const;

private:
    void Define(int barra, float valor);
    /// The thirst or hunger routine: `barra` 1 or 2, every `periodo` seconds.
    engine::Routine Necessidade(int barra, const float& periodo);
    void Personagem(glm::vec3 posicao) const;
    glm::vec3 PosicaoDoPersonagem() const;
    /// A need prompt is asked only once until a purchase (chamandoDid), but with nothing that can be
    /// bought that would be for good: then kPasseioSemCompra seconds of ride after the prompt clear it.
    void LiberaPedido(float dt);

    float passeioSemCompra_ = 0;
};
