/*
 * Fills the score board from the stored best scores and shares a picture of it. Sharing runs as a
 * routine: it hides the buttons, waits, takes and shares the picture, shows a notice about the
 * outcome and brings the buttons back after a second wait. Scores are read under Logado, while the
 * name shown is Aluno.
 */
#include "screens/Pontuacao.hpp"

#include <filesystem>

#include "engine/core/Engine.hpp"
#include "frame/Score2.hpp"
#include "frame/Trilingual.hpp"
#include "state/Estaticos3D.hpp"
#include "state/ProfileFiles.hpp"
#include "state/StoredKeys.hpp"

namespace {
// The parts between the bars are English, Portuguese and Spanish, in that order, so a text must
// not contain a bar itself.
const char* const kSemPasta =
    "The picture cannot be saved: there is no folder for it on this device.|"
    "A imagem não pode ser salva: não há uma pasta para ela neste aparelho.|"
    "La imagen no se puede guardar: no hay una carpeta para ella en este dispositivo.";
const char* const kSalva = "Picture saved to |Imagem salva em |Imagen guardada en ";
const char* const kBaixada =
    "The picture was downloaded as |A imagem foi baixada como |La imagen se descargó como ";
// Each part begins with a blank because it is appended to a finished sentence.
const char* const kTextoCopiado =
    " The text is on the clipboard.| O texto está na área de transferência.| El texto está en el portapapeles.";
const char* const kSemFoto =
    "The picture could not be taken. Please try again.|"
    "Não foi possível fazer a imagem. Tente de novo.|"
    "No se pudo hacer la imagen. Inténtalo de nuevo.";
}  // namespace

void Pontuacao::OnCreate() {
    const auto& store = GetEngine().Store();
    Total = 0;
    // Games are numbered from 1 and the lists from 0. A star needs a score above the pass mark,
    // not equal to it, and the total counts a game even if its label is absent.
    for (std::size_t n = 1; n <= ListaChecks.size(); ++n) {
        const int best = store.GetInt(StoredKeys::Game(Estaticos3D::Logado, static_cast<int>(n)));
        if (ListaChecks[n - 1]) ListaChecks[n - 1]->text = std::to_string(best);
        if (n <= Estrelas.size() && Estrelas[n - 1]) Estrelas[n - 1]->SetActive(best > Score2::kPassMark);
        Total += best;
    }
    if (Tot) Tot->text = std::to_string(Total);
    if (TxtNome) TxtNome->text = Estaticos3D::Aluno;
}

// Unloads only the board's own scene and loads nothing in its place.
void Pontuacao::ClicouVoltar() { GetEngine().Unload("Pontuacao"); }

void Pontuacao::ClicouComp() { StartRoutine(Compartilhar()); }

engine::Routine Pontuacao::Compartilhar() {
    if (Aviso) Aviso->text.clear();
    MostraBotoes(false);
    // Gives the screen time to be drawn without the buttons and the old notice, which would
    // otherwise be in the picture.
    co_await engine::Wait{kEsperaFoto};
    const std::string aviso = FotografaECompartilha();
    if (Aviso) Aviso->text = aviso;
    co_await engine::Wait{kEsperaFoto};
    MostraBotoes(true);
}

void Pontuacao::MostraBotoes(bool mostra) {
    for (std::size_t i = 0; i < 2 && i < Bts.size(); ++i)
        if (Bts[i]) Bts[i]->SetActive(mostra);
}

// Returns the notice to show; an empty one means the picture was handed over and there is nothing
// to tell.
std::string Pontuacao::FotografaECompartilha() {
    auto& engine = GetEngine();
    if (engine.persistentFolder.empty()) {
        engine.log.Warning("the score board picture is not saved: there is no player folder");
        return Trilingual::Pick(kSemPasta, Estaticos3D::IDIOMA);
    }
    const std::string file = ProfileFiles::ScorePicture(engine.persistentFolder, Estaticos3D::Logado);
    if (!engine.GetPlatform().CaptureScreen(file)) {
        engine.log.Warning("the score board picture " + file + " could not be taken");
        return Trilingual::Pick(kSemFoto, Estaticos3D::IDIOMA);
    }
    const engine::ShareOutcome outcome = engine.GetPlatform().Share(file, kTextoCompartilhado);
    if (outcome == engine::ShareOutcome::Handed) return {};
    // The page's own folder means nothing to the player: the download has the picture's name.
    if (outcome == engine::ShareOutcome::Downloaded)
        return Trilingual::Pick(kBaixada, Estaticos3D::IDIOMA) + std::filesystem::path(file).filename().string() + ".";
    // The other outcomes name the full path, as in "Picture saved to ", the file and a full stop,
    // followed by the clipboard sentence if the text was copied.
    std::string aviso = Trilingual::Pick(kSalva, Estaticos3D::IDIOMA) + file + ".";
    if (outcome == engine::ShareOutcome::SavedAndTextCopied) aviso += Trilingual::Pick(kTextoCopiado, Estaticos3D::IDIOMA);
    return aviso;
}
