/*
 * Runs the profile menu by polling: each step reads the name field again and derives from it the
 * button states, the notice and the toggle text, so no edit has to announce itself. The profiles
 * live in one stored string, which ProfileList parses, extends and shortens. Picking an entry only
 * fills the field and the mode; Play then records a new name, publishes the player in Estaticos3D
 * and loads the next scene, while Delete and Quit ask first.
 */
#include "screens/Main.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Unicode.hpp"
#include "state/Estaticos3D.hpp"
#include "state/ProfileList.hpp"
#include "state/StoredKeys.hpp"

namespace {
// Keeps the text arrays, which have three entries, from being indexed out of range: a language
// outside 0 to 2 reads as 0, English.
int Language() { return Estaticos3D::IDIOMA >= 0 && Estaticos3D::IDIOMA < 3 ? Estaticos3D::IDIOMA : 0; }
}  // namespace

namespace {
/// The blocks of letters and accents that the game's text fonts draw (checked against the fonts by a
/// backend test).
struct Block {
    char32_t first, last;
};
// Both ends of a block are included. Being in a block is not enough, since blocks also hold signs:
// U+00D7, the multiplication sign, lies within 0x41 to 0x24F but is refused by IsLetter.
constexpr Block kLetters[] = {{0x41, 0x24F},     {0x370, 0x3E1},    {0x3F0, 0x52F},   {0x1C80, 0x1C88},
                              {0x1D00, 0x1DBF},  {0x1E00, 0x1FFF},  {0x2C60, 0x2C7F}, {0xA640, 0xA69F},
                              {0xA720, 0xA7BF},  {0xA7C2, 0xA7CA},  {0xA7F5, 0xA7FF}, {0xAB30, 0xAB6B},
                              {0xFB00, 0xFB06}};
constexpr Block kAccents[] = {{0x300, 0x36F},   {0x483, 0x489},   {0x1AB0, 0x1AC0},
                              {0x1DC0, 0x1DF9}, {0x2DE0, 0x2DFF}, {0xFE20, 0xFE2F}};

template <std::size_t N>
bool InBlocks(char32_t code, const Block (&blocks)[N]) {
    for (const Block& block : blocks)
        if (code >= block.first && code <= block.last) return true;
    return false;
}

bool Letter(char32_t code) { return InBlocks(code, kLetters) && engine::Unicode::IsLetter(code); }
bool Accent(char32_t code) { return InBlocks(code, kAccents) && engine::Unicode::IsCombiningMark(code); }
}  // namespace

bool Main::AceitaLetra(char32_t letter, char32_t before) {
    if (letter == U'|' || letter == U'#' || engine::Unicode::IsControl(letter)) return false;
    if ((letter >= U'0' && letter <= U'9') || letter == U' ' || letter == U'-' || letter == U'_' || letter == U'.')
        return true;
    // An accent needs something to sit on: U+0301 is accepted after "e" or after another accent,
    // but not after a digit or a blank.
    if (Accent(letter)) return Letter(before) || Accent(before);
    return Letter(letter);
}

namespace {
/// A name typed here has 20 characters at most; a longer stored one comes from a damaged save file and
/// is shown cut, so that it never costs the list more than a name does.
std::string Shown(const std::string& name) {
    // The limit is 40 code points, not bytes, so the cut cannot split a UTF-8 sequence. A name of
    // 41 shows its first 40 and an ellipsis.
    constexpr std::size_t kMostShown = 2 * Main::kMaxNome;
    std::u32string letters = engine::DecodeUtf8(name);
    if (letters.size() <= kMostShown) return name;
    letters.resize(kMostShown);
    return engine::EncodeUtf8(letters) + "…";
}
}  // namespace

// Searching backwards from position 0 can match only at the start, so "Ana Sexo_" is not reserved;
// the case must match too.
bool Main::NomeReservado(const std::string& nome) { return nome.rfind("Sexo_", 0) == 0; }

void Main::OnCreate() {
    if (Nome) {
        Nome->maxLength = kMaxNome;
        Nome->accepts = &AceitaLetra;
        // Enter in the field presses Play, when Play can be pressed.
        Nome->onSubmit.Add([self = engine::Ref<Main>(this)](engine::SceneObject&) {
            if (self && !self->Botoes.empty() && self->Botoes[0] && self->Botoes[0]->interactable) self->Botoes[0]->Click();
        });
    }
    CarregaSaves();
    TrocaIdioma(Estaticos3D::IDIOMA);
    // A scene is drawn (and may be pressed) once before its first step: the buttons and the toggle must be
    // right from the start.
    Step(0);
}

// Makes one copy of the entry template under the list for each stored profile, in the order Parse
// returns them.
void Main::CarregaSaves() {
    if (!Pai || !NomeSave) return;
    const std::string saves = GetEngine().Store().GetString(StoredKeys::Saves);
    for (const auto& entry : ProfileList::Parse(saves)) {
        engine::SceneObject& item = GetEngine().Instantiate(*NomeSave, Pai.get());
        if (auto* label = item.GetComponentInChildren<engine::TextLabel>()) label->text = Shown(entry.name);
        // The object's name carries the mode: EntryModeIcon and ItemNome both read the "3D_"
        // prefix. It must be set before SetActive, because the icon is chosen when the entry is
        // enabled.
        item.name = (entry.flag == "S" ? "3D_" : "SS_") + std::to_string(entry.segment);
        item.transform.localScale = {1, 1, 1};
        item.SetActive(true);
    }
}

std::string Main::NomeDigitado() const {
    if (!Nome) return {};
    // Composing first makes "e" followed by U+0301 the same name as the single letter "é", both
    // for the length check and for the search in the stored list.
    const std::string text = engine::Unicode::Composed(Nome->text);
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    // For "  Ana B " the first non-blank is at 2 and the last at 6, so 6 - 2 + 1 = 5 characters
    // are kept; the inner blank stays.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool Main::PodeEntrar() const {
    const std::string nome = NomeDigitado();
    // Letters are counted after decoding: "José" takes 5 bytes in UTF-8 but has 4 letters, so it
    // is too short.
    if (engine::DecodeUtf8(nome).size() < kMinNome) return false;
    return !NomeReservado(nome) || ProfileList::Contains(GetEngine().Store().GetString(StoredKeys::Saves), nome);
}

void Main::TrocaIdioma(int Idioma) {
    Estaticos3D::IDIOMA = Idioma;
    const auto language = static_cast<std::size_t>(Language());
    if (Titulo) Titulo->text = Txt_Idioma[language];
    if (PraceNome) PraceNome->text = Txt_PlaceNome[language];
    const std::array<const std::array<std::string, 3>*, 3> texts{&Txt_Play, &Txt_Del, &Txt_Close};
    // Texts and labels are paired by position, and a shorter label list simply gets fewer texts.
    for (std::size_t i = 0; i < texts.size() && i < BotoesPlayDelCloseB3D.size(); ++i)
        if (BotoesPlayDelCloseB3D[i]) BotoesPlayDelCloseB3D[i]->text = (*texts[i])[language];
}

void Main::Step(float) {
    const std::string nome = NomeDigitado();
    const bool longEnough = engine::DecodeUtf8(nome).size() >= kMinNome;
    // The store is searched only for names that are long enough, so a short name can be neither
    // played nor deleted.
    const bool stored = longEnough && ProfileList::Contains(GetEngine().Store().GetString(StoredKeys::Saves), nome);
    if (!Botoes.empty() && Botoes[0]) Botoes[0]->interactable = longEnough && (stored || !NomeReservado(nome));
    if (Botoes.size() > 1 && Botoes[1]) Botoes[1]->interactable = stored;
    MostraAviso(nome, longEnough, stored);
    if (com3d)
        com3d->text = std::string(Estaticos3D::COM3D == "S" ? "[  X  ]  " : "[       ]  ") +
                      Txt_Com3d[static_cast<std::size_t>(Language())];
}

void Main::MostraAviso(const std::string& nome, bool longo, bool armazenado) {
    if (!Aviso) return;
    const auto language = static_cast<std::size_t>(Language());
    // An empty field gets no notice. "Ana" gets the length notice, and "Sexo_Ana" the reserved one
    // unless it is already stored.
    if (!nome.empty() && !longo)
        Aviso->text = Txt_Curto[language];
    else if (longo && !armazenado && NomeReservado(nome))
        Aviso->text = Txt_Reservado[language];
    else
        Aviso->text.clear();
}

void Main::ClicouEntrar() {
    const std::string nome = NomeDigitado();
    // The button may be pressed in the same step the field changed.
    if (!PodeEntrar()) return;
    auto& store = GetEngine().Store();
    Estaticos3D::Pausa = false;
    Estaticos3D::Ultima_Pos = {0, 0, 0};  // another profile's ride is not this one's
    const std::string saves = store.GetString(StoredKeys::Saves);
    // A profile already in the list keeps its entry untouched, including its stored mode; the
    // toggle then decides only which scene opens now.
    if (!ProfileList::Contains(saves, nome))
        store.SetString(StoredKeys::Saves, ProfileList::Append(saves, nome, Estaticos3D::COM3D));
    // Set before the load, because the score board reads both fields when it is created.
    Estaticos3D::Logado = nome;
    // The score board, and so its shared picture, names the player who entered.
    Estaticos3D::Aluno = nome;
    Estaticos3D::CarregaLoad();
    GetEngine().Load(Estaticos3D::COM3D == "S" ? ProximaCena : "Games");
}

void Main::ClicouDelete() {
    // The answer comes later, when this menu may be gone, so the callbacks hold a Ref and test it
    // instead of capturing the bare pointer.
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

void Main::ClicouS3d() { Estaticos3D::COM3D = Estaticos3D::COM3D == "S" ? "N" : "S"; }

void Main::DeleteSim() {
    const std::string nome = NomeDigitado();
    auto& store = GetEngine().Store();
    store.SetString(StoredKeys::Saves, ProfileList::Remove(store.GetString(StoredKeys::Saves), nome, &clicado));
    for (const auto& key : StoredKeys::OfProfile(nome)) store.DeleteKey(key);
    // Loading the menu again rebuilds the list from the shortened string.
    GetEngine().Load("Main");
}

void Main::Sai() { GetEngine().GetPlatform().Quit(); }

void ItemNome::Clicou() {
    engine::SceneObject* controle = Find("Controle");
    Main* menu = controle ? controle->GetComponent<Main>() : nullptr;
    if (menu && menu->Nome)
        if (auto* label = Object().GetComponentInChildren<engine::TextLabel>()) menu->Nome->text = label->text;
    // The mode comes from the entry's object name, "3D_" or "SS_", and is set even if no menu was
    // found.
    Estaticos3D::COM3D = "S";
    if (Object().name.find("3D") == std::string::npos) Estaticos3D::COM3D = "N";
}
