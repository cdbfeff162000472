/*
 * Runs the ride's economy: thirst and hunger drain on timed routines, an empty bar leads to a paid
 * prompt, and shop purchases refill the bars. The bars themselves hold the current values, while
 * the store keeps them per profile between visits. Two flags in Estaticos3D tie the parts
 * together: Pausa holds the drains and the prompt timer, and chamandoDid keeps a second prompt
 * from starting. OnCreate must run first, as it starts the routines and restores the stored state.
 */
#include "world/ControleGame.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "state/Estaticos3D.hpp"
#include "state/StoredKeys.hpp"

namespace {

const std::string kSedeTexto =
    "You're thirsty. Buy something to drink. Would you like to do an activity and get 10 dollars?";
const std::string kFomeTexto =
    "You're hungry. Buy something to eat. Would you like to do an activity and get 10 dollars?";
// Each welcome line ends with a line feed and then a carriage return.
const std::array<std::string, 3> kInicio{
    "Welcome.\n\rUse the control to move the character and to avoid the obstacles.\n\rTap 'Access' button to access "
    "the kiosks when you are passing by them.\n\rComplete the games to get money.",
    "Bem-vindo.\n\rUse o controle para mover o personagem e desviar dos obstáculos.\n\rToque no botão 'Access' para "
    "acessar os quiosques quando passar por eles.\n\rComplete os jogos para ganhar dinheiro.",
    "Bienvenido.\n\rUsa el control para mover al personaje y esquivar de los obstáculos.\n\rToque el botón 'Access' "
    "para acceder a los quioscos cuando pases por ellos.\n\rCompleta el juego para hacer dinero."};

constexpr int kEnergia = 0, kSede = 1, kFome = 2;

/// Bars are kept to four decimals, so that a hundred steps of 0.01 empty a full bar exactly, as they
/// would on paper, instead of leaving a crumb that takes a step more.
float Arredonda(float valor) { return std::round(valor * 10000.f) / 10000.f; }

// A language outside 0 to 2 falls back to slot 0, which keeps every index into the three-entry
// text arrays in range.
std::size_t Idioma() {
    return Estaticos3D::IDIOMA >= 0 && Estaticos3D::IDIOMA < 3 ? static_cast<std::size_t>(Estaticos3D::IDIOMA) : 0;
}

}  // namespace

ControleGame::ControleGame() {
    // All three language slots get the same English prompt, so the language changes only the
    // welcome text.
    TxtSede.fill(kSedeTexto);
    TxtFome.fill(kFomeTexto);
    Txtinicio = kInicio;
}

void ControleGame::OnCreate() {
    StartRoutine(ControlaSede());
    StartRoutine(ControlaFome());
    StartRoutine(VejaFim());
    if (Info) Info->text = Txtinicio[Idioma()];

    const glm::vec3 salva = Estaticos3D::PegaPos();
    // A z of exactly 0 means no saved position, and the character stays where the scene put it.
    if (salva.z != 0) Personagem(salva);

    const auto& store = GetEngine().Store();
    const std::string& nome = Estaticos3D::Logado;
    if (store.HasKey(StoredKeys::Energia(nome))) Define(kEnergia, store.GetFloat(StoredKeys::Energia(nome)));
    // Runs after the stored energy is loaded, so an exhausted profile can ride again: 0.3 pays for
    // three prompts of 0.1, and the fourth ends the ride.
    if (Valor(kEnergia) < 0.1f) Define(kEnergia, 0.3f);
    if (store.HasKey(StoredKeys::Sede(nome))) Define(kSede, store.GetFloat(StoredKeys::Sede(nome)));
    if (store.HasKey(StoredKeys::Fome(nome))) Define(kFome, store.GetFloat(StoredKeys::Fome(nome)));
    Estaticos3D::GRANA = store.HasKey(StoredKeys::Grana(nome)) ? store.GetInt(StoredKeys::Grana(nome)) : 0;
    // A prompt answered while nothing could be bought asks again on every entry: games are reached from
    // the world only through it, and only a purchase would clear it.
    if (!PodeComprar()) Estaticos3D::chamandoDid = false;
    Step(0);  // the money shows from the first picture on
}

void ControleGame::Step(float dt) {
    LiberaPedido(dt);
    if (TxtGrana) TxtGrana->text = "$" + std::to_string(Estaticos3D::GRANA) + ",00";
}

float ControleGame::Valor(int barra) const {
    const auto& bar = Barras[static_cast<std::size_t>(barra)];
    return bar ? bar->transform.localScale.x : 0.f;
}

void ControleGame::Define(int barra, float valor) {
    const auto& bar = Barras[static_cast<std::size_t>(barra)];
    if (!bar) return;
    bar->transform.localScale.x = Arredonda(valor);
    bar->transform.localScale.y = 1;
}

engine::Routine ControleGame::ControlaSede() { return Necessidade(kSede, Sede); }

engine::Routine ControleGame::ControlaFome() { return Necessidade(kFome, Fome); }

// The period is a reference to the member Sede or Fome, so a changed value counts from the next
// wait. With the default 0.8 seconds, a full thirst bar lasts 100 steps, or 80 seconds of unpaused
// ride.
engine::Routine ControleGame::Necessidade(int barra, const float& periodo) {
    const bool sede = barra == kSede;
    for (;;) {
        co_await engine::Wait{periodo};
        if (!Estaticos3D::Pausa) {
            // Draining and asking fall on different ticks: the step from 0.01 to 0 only stores the
            // value, and the following tick finds the bar empty and asks.
            if (Valor(barra) > 0) {
                Define(barra, Valor(barra) - kPassoDaNecessidade);
                const std::string& nome = Estaticos3D::Logado;
                GetEngine().Store().SetFloat(sede ? StoredKeys::Sede(nome) : StoredKeys::Fome(nome), Valor(barra));
            } else if (!Estaticos3D::chamandoDid) {
                StartRoutine(ControlaDidaticos((sede ? TxtSede : TxtFome)[Idioma()]));
            }
        }
        // Only the thirst routine switches the effect, but it looks at both bars, so an empty
        // hunger bar shows at the next thirst tick. This also runs while paused.
        if (sede && Efeito1) Efeito1->SetActive(Valor(kSede) <= 0 || Valor(kFome) <= 0);
    }
}

// The text is taken by value because it must outlive the wait. The flag goes up before the wait,
// so the other need cannot start its own prompt during those three seconds.
engine::Routine ControleGame::ControlaDidaticos(std::string txt) {
    Estaticos3D::chamandoDid = true;
    co_await engine::Wait{kEsperaDoPedido};
    // A pause that began during the wait drops the prompt without charging energy, and lowering
    // the flag lets a bar that is still empty ask again.
    if (Estaticos3D::Pausa) {
        Estaticos3D::chamandoDid = false;
        co_return;
    }
    // Energy is charged for being asked, whatever the answer is.
    ControlaEnergia(kDeducao);
    Estaticos3D::Pausa = true;
    passeioSemCompra_ = 0;
    // The answer comes later, so the callbacks hold a Ref and test it instead of capturing a bare
    // pointer.
    const engine::Ref<ControleGame> self(this);
    Estaticos3D::Pergunta(
        txt,
        [self] {
            if (self) self->ChamaDic();
        },
        [self] {
            if (self) self->NAO();
        });
}

void ControleGame::ControlaEnergia(float tira) {
    if (Valor(kEnergia) > 0) {
        Define(kEnergia, Valor(kEnergia) - tira);
        GetEngine().Store().SetFloat(StoredKeys::Energia(Estaticos3D::Logado), Valor(kEnergia));
        return;
    }
    Estaticos3D::FIM = false;
    Estaticos3D::CarregaLoad();
    GetEngine().Load("Fim");
}

// Checks once per visit, three seconds after the scene is created. A single score below 7 ends the
// routine, so a game passed later counts only when the world is created again.
engine::Routine ControleGame::VejaFim() {
    co_await engine::Wait{kEsperaDoFim};
    const auto& store = GetEngine().Store();
    for (int n = 1; n <= StoredKeys::kGames; ++n)
        if (store.GetInt(StoredKeys::Game(Estaticos3D::Logado, n)) < kNotaQueConta) co_return;
    Estaticos3D::FIM = true;
    Estaticos3D::CarregaLoad();
    GetEngine().Load("Fim");
}

// A price equal to the money is affordable, and an empty shop gives false.
bool ControleGame::PodeComprar() const {
    return std::any_of(ItensDaLoja.begin(), ItensDaLoja.end(),
                       [](const ItemLoja& item) { return item.Preco <= Estaticos3D::GRANA; });
}

// Time counts only while a prompt is outstanding, the ride is running and nothing is affordable.
// The early return keeps the seconds gathered so far, so a pause interrupts the count without
// restarting it; a new prompt sets it to 0.
void ControleGame::LiberaPedido(float dt) {
    if (!Estaticos3D::chamandoDid || Estaticos3D::Pausa || PodeComprar()) return;
    passeioSemCompra_ += dt;
    if (passeioSemCompra_ < kPasseioSemCompra) return;
    passeioSemCompra_ = 0;
    Estaticos3D::chamandoDid = false;
}

// Unlike NAO, this leaves Pausa set, so the bars do not drain under the games menu.
void ControleGame::ChamaDic() {
    Estaticos3D::Ultima_Pos = PosicaoDoPersonagem();
    GetEngine().LoadOnTop("Games");
}

void ControleGame::NAO() { Estaticos3D::Pausa = false; }

void ControleGame::PausaSom(engine::Picture& btn) {
    Estaticos3D::SOMPAUSADO = !Estaticos3D::SOMPAUSADO;
    btn.emoji = txtures[Estaticos3D::SOMPAUSADO ? 1 : 0];
}

void ControleGame::PausaJogo(engine::Picture& btn) {
    Estaticos3D::Pausa = !Estaticos3D::Pausa;
    btn.emoji = txtures[Estaticos3D::Pausa ? 3 : 2];
}

void ControleGame::AbreMenu() {
    Estaticos3D::Ultima_Pos = PosicaoDoPersonagem();
    Estaticos3D::Pausa = true;
    if (Menu) Menu->SetActive(true);
}

void ControleGame::FechaMenu() {
    Estaticos3D::Pausa = false;
    if (Menu) Menu->SetActive(false);
}

void ControleGame::AbreCenaAd(const std::string& Cena) { GetEngine().LoadOnTop(Cena); }

void ControleGame::AbreCena(const std::string& Cena) {
    Estaticos3D::CarregaLoad();
    GetEngine().Load(Cena);
}

void ControleGame::Sai() {
    Estaticos3D::Pausa = true;
    const engine::Ref<ControleGame> self(this);
    Estaticos3D::Pergunta(
        "Quit?",
        [self] {
            if (self) self->_sim();
        },
        [self] {
            if (self) self->_nao();
        });
}

void ControleGame::_sim() {
    Estaticos3D::CarregaLoad();
    GetEngine().Load("Main");
}

// The quit prompt is asked from the world menu: "No" goes back to the ride, not to a "Paused" panel
// over it.
void ControleGame::_nao() { FechaMenu(); }

void ControleGame::Personagem(glm::vec3 posicao) const {
    if (engine::SceneObject* player = GetEngine().FindWithTag("Player")) player->SetWorldPosition(posicao);
}

glm::vec3 ControleGame::PosicaoDoPersonagem() const {
    const engine::SceneObject* player = GetEngine().FindWithTag("Player");
    return player ? player->WorldPosition() : glm::vec3{0, 0, 0};
}

// The shop opens in two stages: this shows the access panel while the ride goes on, and only
// ClicouLoja pauses the world and opens the shop itself.
void ControleGame::AbreLoja(int tpoLoja) {
    Estaticos3D::Loja = tpoLoja;
    if (PLoja) PLoja->SetActive(true);
}

void ControleGame::FechaLoja() {
    if (PLoja) PLoja->SetActive(false);
}

void ControleGame::ClicouLoja() {
    Estaticos3D::Pausa = true;
    if (Loja) Loja->SetActive(true);
    if (GranaLoja) GranaLoja->text = "$" + std::to_string(Estaticos3D::GRANA) + ".00";
}

void ControleGame::FechaALoja() {
    Estaticos3D::Pausa = false;
    if (Loja) Loja->SetActive(false);
}

// Only records the choice and shows its price; the money is checked when buying. Hiding the
// message clears a refusal left from an earlier item.
void ControleGame::ClicouItem(int id) {
    if (id < 0 || id >= static_cast<int>(ItensDaLoja.size())) return;
    if (MsgSemGrama) MsgSemGrama->SetActive(false);
    const ItemLoja& item = ItensDaLoja[static_cast<std::size_t>(id)];
    if (textoLoja) textoLoja->text = item.Nome + ": Pay $" + std::to_string(item.Preco) + ".00";
    ItemEscolhido = id;
}

void ControleGame::ClicouComprarItem() {
    // ItemEscolhido starts at 0, which is out of range while the shop list is empty, so the index
    // is checked again here.
    if (ItemEscolhido < 0 || ItemEscolhido >= static_cast<int>(ItensDaLoja.size())) return;
    const ItemLoja& item = ItensDaLoja[static_cast<std::size_t>(ItemEscolhido)];
    if (Estaticos3D::GRANA < item.Preco) {
        if (MsgSemGrama) MsgSemGrama->SetActive(true);
        return;
    }
    // A purchase lets an empty bar ask again without waiting for LiberaPedido.
    Estaticos3D::chamandoDid = false;
    Estaticos3D::GRANA -= item.Preco;
    GetEngine().Store().SetInt(StoredKeys::Grana(Estaticos3D::Logado), Estaticos3D::GRANA);
    if (GranaLoja) GranaLoja->text = "$" + std::to_string(Estaticos3D::GRANA) + ".00";
    GetEngine().log.Debug("Tipo Item::: " + std::to_string(item.tipo));
    // Type 1 refills thirst and every other type refills hunger, to full whatever was left. Energy
    // gains 0.2 but stops at 1, so 0.9 becomes 1.
    Define(item.tipo == 1 ? kSede : kFome, 1);
    Define(kEnergia, std::min(1.f, Valor(kEnergia) + kEnergiaDaCompra));
    FechaALoja();
}
