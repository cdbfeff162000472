#include "screens/Main.hpp"

#include "engine/core/Engine.hpp"
#include "state/Estaticos3D.hpp"
#include "state/ProfileList.hpp"
#include "state/StoredKeys.hpp"

namespace {
int Language() { return Estaticos3D::IDIOMA >= 0 && Estaticos3D::IDIOMA < 3 ? Estaticos3D::IDIOMA : 0; }
}  // namespace

bool Main::AceitaLetra(char32_t letter) {
    if (letter == U'|' || letter == U'#') return false;
    if ((letter >= U'a' && letter <= U'z') || (letter >= U'A' && letter <= U'Z') || (letter >= U'0' && letter <= U'9'))
        return true;
    if (letter == U' ' || letter == U'-' || letter == U'_' || letter == U'.') return true;
    // Latin letters with accents (À..ɏ, without × and ÷).
    return letter >= 0xC0 && letter <= 0x24F && letter != 0xD7 && letter != 0xF7;
}

void Main::OnCreate() {
    if (Nome) {
        Nome->maxLength = kMaxNome;
        Nome->accepts = &AceitaLetra;
    }
    CarregaSaves();
    TrocaIdioma(Estaticos3D::IDIOMA);
    // A scene is drawn (and may be pressed) once before its first step: the buttons and the toggle must be
    // right from the start.
    Step(0);
}

void Main::CarregaSaves() {
    if (!Pai || !NomeSave) return;
    const std::string saves = GetEngine().Store().GetString(StoredKeys::Saves);
    for (const auto& entry : ProfileList::Parse(saves)) {
        engine::SceneObject& item = GetEngine().Instantiate(*NomeSave, Pai.get());
        if (auto* label = item.GetComponentInChildren<engine::TextLabel>()) label->text = entry.name;
        item.name = (entry.flag == "S" ? "3D_" : "SS_") + std::to_string(entry.segment);
        item.transform.localScale = {1, 1, 1};
        item.SetActive(true);
    }
}

std::string Main::NomeDigitado() const {
    if (!Nome) return {};
    const std::string& text = Nome->text;
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

void Main::TrocaIdioma(int Idioma) {
    Estaticos3D::IDIOMA = Idioma;
    const auto language = static_cast<std::size_t>(Language());
    if (Titulo) Titulo->text = Txt_Idioma[language];
    if (PraceNome) PraceNome->text = Txt_PlaceNome[language];
    const std::array<const std::array<std::string, 3>*, 3> texts{&Txt_Play, &Txt_Del, &Txt_Close};
    for (std::size_t i = 0; i < texts.size() && i < BotoesPlayDelCloseB3D.size(); ++i)
        if (BotoesPlayDelCloseB3D[i]) BotoesPlayDelCloseB3D[i]->text = (*texts[i])[language];
}

void Main::Step(float) {
    const std::string nome = NomeDigitado();
    const bool longEnough = engine::DecodeUtf8(nome).size() >= kMinNome;
    if (!Botoes.empty() && Botoes[0]) Botoes[0]->interactable = longEnough;
    if (Botoes.size() > 1 && Botoes[1])
        Botoes[1]->interactable = longEnough && ProfileList::Contains(GetEngine().Store().GetString(StoredKeys::Saves), nome);
    if (com3d)
        com3d->text = std::string(Estaticos3D::COM3D == "S" ? "[  X  ]  " : "[       ]  ") +
                      Txt_Com3d[static_cast<std::size_t>(Language())];
}

void Main::ClicouEntrar() {
    const std::string nome = NomeDigitado();
    // The button may be pressed in the same step the field became too short.
    if (engine::DecodeUtf8(nome).size() < kMinNome) return;
    auto& store = GetEngine().Store();
    Estaticos3D::Pausa = false;
    const std::string saves = store.GetString(StoredKeys::Saves);
    if (!ProfileList::Contains(saves, nome))
        store.SetString(StoredKeys::Saves, ProfileList::Append(saves, nome, Estaticos3D::COM3D));
    Estaticos3D::Logado = nome;
    Estaticos3D::CarregaLoad();
    GetEngine().Load(Estaticos3D::COM3D == "S" ? ProximaCena : "Games");
}

void Main::ClicouDelete() {
    engine::Ref<Main> self(this);
    Estaticos3D::Pergunta(
        Txt_Del[static_cast<std::size_t>(Language())] + NomeDigitado() + "?",
        [self] {
            if (self) self->DeleteSim();
        },
        [self] {
            if (self) self->Nao();
        });
}

void Main::ClicouSair() {
    engine::Ref<Main> self(this);
    Estaticos3D::Pergunta(
        Txt_Close[static_cast<std::size_t>(Language())] + "?",
        [self] {
            if (self) self->Sai();
        },
        [self] {
            if (self) self->Nao();
        });
}

void Main::ClicouS3d() { Estaticos3D::COM3D = std::string(Estaticos3D::COM3D == "S" ? "N" : "S"); }

void Main::DeleteSim() {
    const std::string nome = NomeDigitado();
    auto& store = GetEngine().Store();
    store.SetString(StoredKeys::Saves, ProfileList::Remove(store.GetString(StoredKeys::Saves), nome, &clicado));
    for (const auto& key : StoredKeys::OfProfile(nome)) store.DeleteKey(key);
    GetEngine().Load("Main");
}

void Main::Sai() { GetEngine().GetPlatform().Quit(); }

void ItemNome::Clicou() {
    engine::SceneObject* controle = Find("Controle");
    Main* menu = controle ? controle->GetComponent<Main>() : nullptr;
    if (menu && menu->Nome)
        if (auto* label = Object().GetComponentInChildren<engine::TextLabel>()) menu->Nome->text = label->text;
    Estaticos3D::COM3D = std::string("S");
    if (Object().name.find("3D") == std::string::npos) Estaticos3D::COM3D = std::string("N");
}
