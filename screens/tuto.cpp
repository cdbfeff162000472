/*
 * Walks a player through numbered screens: OnCreate picks where to start or skips straight on, and
 * MudaTela is the one place that switches screens, fills their texts and ends the scene. Escolhe
 * leaves the choice in Escolhido, where MudaTela finds it for the skater and for the final store.
 */
#include "screens/tuto.hpp"

#include "engine/core/Engine.hpp"
#include "state/Estaticos3D.hpp"
#include "state/StoredKeys.hpp"

namespace {
// Falls back to 0 for an IDIOMA outside 0 to 2, so the result can index the three texts of a
// screen.
std::size_t Language() {
    return static_cast<std::size_t>(Estaticos3D::IDIOMA >= 0 && Estaticos3D::IDIOMA < 3 ? Estaticos3D::IDIOMA : 0);
}
}  // namespace

void tuto::OnCreate() {
    if (help) {
        Escolhido = GetEngine().Store().GetString(StoredKeys::Sexo(Estaticos3D::Logado)) == "F" ? "F" : "M";
        MudaTela(1);
        return;
    }
    auto& engine = GetEngine();
    if (engine.Store().GetString(StoredKeys::Sexo(Estaticos3D::Logado)).empty()) {
        if (Telas[0]) Telas[0]->SetActive(true);
        if (auto* cover = Find("wait")) cover->Destroy();
        return;
    }
    Estaticos3D::CarregaLoad();
    engine.Load(kMundo);
}

void tuto::MudaTela(int qual) {
    tanatela = qual;
    auto& engine = GetEngine();
    // Has to return before the lookup below, since Telas ends at index 2.
    if (qual > 2) {
        if (help) {
            engine.Unload(kAjuda);
        } else {
            engine.Store().SetString(StoredKeys::Sexo(Estaticos3D::Logado), Escolhido);
            Estaticos3D::CarregaLoad();
            engine.Load(kMundo);
        }
        return;
    }
    for (auto& tela : Telas)
        if (tela) tela->SetActive(false);
    // A negative `qual` leaves all screens hidden.
    if (qual >= 0 && Telas[static_cast<std::size_t>(qual)]) Telas[static_cast<std::size_t>(qual)]->SetActive(true);
    if (qual == 1 && !TxtTelas.empty() && TxtTelas[0]) TxtTelas[0]->text = txtTela2[Language()];
    if (qual == 2 && TxtTelas.size() > 1 && TxtTelas[1]) TxtTelas[1]->text = txtTela3[Language()];
    if (qual == 2 && Patinador) Patinador->emoji = Escolhido == "F" ? kMenina : kMenino;
}

void tuto::MudaIdi(int idioma) {
    Estaticos3D::IDIOMA = idioma;
    // Same index again, because MudaTela is where the texts are picked.
    MudaTela(tanatela);
}

void tuto::Escolhe(const std::string& EleOuEla) {
    for (auto& seta : Seta)
        if (seta) seta->SetActive(false);
    Escolhido = EleOuEla;
    if (auto& marker = Seta[EleOuEla == "F" ? 1 : 0]) marker->SetActive(true);
}
