/*
 * Runs the pool game as a chain in which each step starts the next. ColocaGame lays out a
 * sentence, a release in Soltou starts Anima, and the tip's contact in Golpeia sets the cue ball
 * rolling. Anima waits for the balls to touch and starts Encacapa, which starts TestaAcerto, which
 * calls ColocaGame again until Fim. Soltado stays set from the release to the next layout, so one
 * shot runs at a time, and golpeando_ lets one contact count per shot.
 */
#include "games/game04/Game4_Taco.hpp"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Engine.hpp"
#include "engine/physics/Body2D.hpp"
#include "engine/tween/Easing.hpp"
#include "frame/DragAndDrop.hpp"
#include "frame/Randomizar.hpp"
#include "games/game04/Game4_Bola.hpp"
#include "state/Estaticos3D.hpp"

namespace {

// Degrees in a radian: multiplying turns radians into degrees, dividing turns them back.
constexpr float kGraus = 57.2957763671875f;

// Local positions compare correctly only between objects under the same parent, as the balls and
// SeuBuraco must be.
glm::vec2 Onde(const engine::SceneObject& object) { return glm::vec2(object.LocalPosition()); }

/// The angle in degrees of the line from `from` to `to`, in world space.
float Angulo(const engine::SceneObject& from, const engine::SceneObject& to) {
    const glm::vec3 d = to.WorldPosition() - from.WorldPosition();
    // The result lies in -180..180 with the quadrant kept: a d of (-1, 1) gives 135.
    return std::atan2(d.y, d.x) * kGraus;
}

void Parar(engine::SceneObject& object) {
    if (auto* body = object.GetComponent<engine::Body2D>()) body->SetVelocity({0, 0});
}

}  // namespace

std::string& Game4_Taco::FraseCompleta(int k) {
    // The table points into this object, so it is built on each call; k is not checked and must be
    // 0..9.
    std::string* const campos[kFrases] = {&fraseCompleta1, &fraseCompleta2, &fraseCompleta3, &fraseCompleta4,
                                          &fraseCompleta5, &fraseCompleta6, &fraseCompleta7, &fraseCompleta8,
                                          &fraseCompleta9, &fraseCompleta10};
    return *campos[k];
}

Game4_Taco::Alternativas& Game4_Taco::AlternativasDe(int k) {
    Alternativas* const campos[kFrases] = {&alternativas1, &alternativas2, &alternativas3, &alternativas4,
                                           &alternativas5, &alternativas6, &alternativas7, &alternativas8,
                                           &alternativas9, &alternativas10};
    return *campos[k];
}

void Game4_Taco::OnCreate() {
    // Taken before ColocaGame, which already puts the cue back at PosTaco.
    PosTaco = Taco ? Taco->LocalPosition() : Object().LocalPosition();
    Respostas.clear();
    Completas.clear();
    for (int k = 0; k < kFrases; ++k) {
        const Alternativas& a = AlternativasDe(k);
        Respostas.emplace_back(a.begin(), a.end());
        Completas.push_back(FraseCompleta(k));
    }
    Randomizar::randomizaNumero(Index);
    ColocaGame();
}

void Game4_Taco::ColocaGame() {
    Estaticos3D::Tacando = false;
    // The third wrong answer makes erros 3, above kErros - 1 = 2, and ends the game even with
    // sentences left.
    if (atual > kFrases - 1 || erros > kErros - 1) {
        Fim();
        return;
    }
    if (Bola) {
        // The cue ball's home is its parent's origin; without the stop it would roll on from
        // there.
        Bola->SetLocalPosition({0, 0, 0});
        Parar(*Bola);
    }
    if (Taco) Taco->SetLocalPosition(PosTaco);
    // The ball potted last comes back. It is kept apart from the choice, which a ball rolling to its
    // pocket, or the cue ball rolling on, may change after the pot.
    if (encacapada_) encacapada_->transform.localScale = {1, 1, 1};
    encacapada_ = {};
    // The next shot needs a ball entered anew, since Soltou ignores a release with no choice.
    Estaticos3D::Game4_Colidiu = {};
    Soltado = false;
    DragLigado(true);

    const auto k = static_cast<std::size_t>(Index[static_cast<std::size_t>(atual)]);
    if (_Pergunta) _Pergunta->text = frases[k];
    // A copy is shuffled, so Respostas keeps the right word first; Certa must be read before the
    // shuffle moves it.
    std::vector<std::string> a = Respostas[k];
    Certa = a[0];
    Randomizar::randomizaTexto(a);
    for (std::size_t i = 0; i < _Respostas.size() && i < a.size(); ++i)
        if (_Respostas[i]) _Respostas[i]->text = a[i];
}

void Game4_Taco::Step(float) {
    // After the release the angle belongs to Soltou and then Recolhe, and aiming here would
    // overwrite it.
    if (Soltado || !Taco || !Fantasma) return;
    // The handle at home on the cue ball points nowhere (the few hundredths of a unit between them after
    // a shot would turn the cue any way): the cue rests along the table, between the balls.
    const bool emCasa = glm::distance(Fantasma->LocalPosition(), Taco->LocalPosition()) < 1;
    Taco->transform.SetLocalEuler({0, 0, emCasa ? kRepouso : Angulo(*Taco, *Fantasma)});
}

void Game4_Taco::Soltou() {
    const engine::Ref<engine::SceneObject> alvo = Estaticos3D::Game4_Colidiu;
    // A release with no ball chosen returns before Soltado is set, so the player can aim again.
    if (!alvo || Soltado || !Taco || !Bola) return;
    Soltado = true;
    DragLigado(false);
    const float angle = Angulo(*Taco, *alvo);
    Taco->transform.SetLocalEuler({0, 0, angle});
    // The cue ball's own rotation stores the shot's direction until Golpeia reads it.
    Bola->transform.SetLocalEuler({0, 0, angle});
    StartRoutine(Anima());
}

void Game4_Taco::Golpeia() {
    // Contacts during the draw back, or after the first one of the strike, do nothing.
    if (!golpeando_ || !Bola) return;
    golpeando_ = false;
    const float angle = Bola->transform.LocalEuler().z / kGraus;
    // An angle of 90 degrees gives a velocity of about (0, 1600).
    if (auto* body = Bola->GetComponent<engine::Body2D>()) body->SetVelocity(kTacada * glm::vec2(std::cos(angle), std::sin(angle)));
    if (auto* som = Object().GetComponent<engine::AudioPlayer>()) som->PlayOneShot(SomTacada);
    StartRoutine(Recolhe());
}

engine::Routine Game4_Taco::Recolhe() {
    if (!Taco) co_return;
    const glm::vec3 de = Taco->LocalPosition();
    const float angulo = Taco->transform.LocalEuler().z;
    const double inicio = GetEngine().clock.time;
    for (double t = 0; t < kRecolhe; t = GetEngine().clock.time - inicio) {
        const float s = engine::Ease(engine::Easing::InOutQuad, static_cast<float>(t / kRecolhe));
        // At s = 0.5 the cue is halfway home, and an angle of 40 has come down to 20.
        Taco->SetLocalPosition(de + (PosTaco - de) * s);
        Taco->transform.SetLocalEuler({0, 0, angulo + (kRepouso - angulo) * s});
        co_await engine::NextStep();
    }
    // The loop ends without drawing s = 1, so the exact rest pose is set here.
    Taco->SetLocalPosition(PosTaco);
    Taco->transform.SetLocalEuler({0, 0, kRepouso});
}

void Game4_Taco::Tira(engine::SceneObject& ele) { ele.Destroy(); }

void Game4_Taco::Mover(float units) {
    if (!Taco) return;
    const float angle = Taco->transform.LocalEuler().z / kGraus;
    Taco->SetLocalPosition(Taco->LocalPosition() + units * glm::vec3(std::cos(angle), std::sin(angle), 0));
}

bool Game4_Taco::Encostou() const {
    const engine::SceneObject* alvo = Estaticos3D::Game4_Colidiu.get();
    if (!alvo || !Bola) return false;
    // Half the sum of the widths is the sum of the radii: balls 60 and 50 wide touch at 55.
    const float contato = (alvo->RectSize().x + Bola->RectSize().x) * 0.5f;
    return glm::distance(Onde(*alvo), Onde(*Bola)) <= contato;
}

engine::Routine Game4_Taco::Anima() {
    // From here until ColocaGame, a body leaving the chosen ball no longer clears the choice.
    Estaticos3D::Tacando = true;
    co_await engine::NextStep();
    for (int i = 0; i < kPuxadas; ++i) {
        Mover(-kPuxada);
        co_await engine::NextStep();
    }
    // Set only after the draw back. The cue goes back 11 * 12 = 132 units and forward 5 * 30 =
    // 150, ending 18 past its start.
    golpeando_ = true;
    for (int i = 0; i < kGolpes; ++i) {
        Mover(kGolpe);
        if (i + 1 < kGolpes) co_await engine::NextStep();
    }
    while (!Encostou()) {
        if (!Estaticos3D::Game4_Colidiu) co_return;
        co_await engine::NextStep();
    }
    // Once the balls have touched, a late tip contact must not strike the cue ball again.
    golpeando_ = false;
    StartRoutine(Encacapa(Estaticos3D::Game4_Colidiu));
}

engine::Routine Game4_Taco::Encacapa(engine::Ref<engine::SceneObject> alvo) {
    auto* corpo = alvo->GetComponent<engine::Body2D>();
    auto* bola = alvo->GetComponent<Game4_Bola>();
    auto* corpoBola = Bola->GetComponent<engine::Body2D>();
    if (!corpo || !bola || !corpoBola) co_return;
    if (auto* som = Object().GetComponent<engine::AudioPlayer>()) som->Play();

    const glm::vec2 casa = Onde(*alvo);
    const glm::vec2 linha = glm::normalize(casa - Onde(*Bola));
    const glm::vec2 v = corpoBola->Velocity();
    // The part of the speed along the line of centres: with linha (1, 0) and v (1200, 500), passa
    // is 1200 and the cue ball keeps (0, 500). The floor of 0 stops a cue ball already moving away
    // from being changed.
    const float passa = std::max(glm::dot(v, linha), 0.0f);
    corpoBola->SetVelocity(v - passa * linha);
    // The wait below measures the distance left along this fixed direction, so a ball that
    // overshoots gives a negative value and still ends it.
    const glm::vec2 rumo = glm::normalize(bola->SeuBuraco - casa);
    corpo->SetVelocity(std::max(passa, kBolaMinima) * rumo);
    while (glm::dot(bola->SeuBuraco - Onde(*alvo), rumo) > kBoca) co_await engine::NextStep();

    corpo->SetVelocity({0, 0});
    alvo->SetLocalPosition({bola->SeuBuraco, 0});
    if (auto* som = Object().GetComponent<engine::AudioPlayer>()) som->PlayOneShot(SomBuraco);
    const double inicio = GetEngine().clock.time;
    for (double t = 0; t < kQueda; t = GetEngine().clock.time - inicio) {
        // Halfway through the drop, at 0.05 s, the ball is at half size.
        const float s = 1 - static_cast<float>(t) / kQueda;
        alvo->transform.localScale = {s, s, 1};
        co_await engine::NextStep();
    }
    alvo->transform.localScale = {0, 0, 0};
    // Moved home only once its scale is zero, so the jump is not seen; ColocaGame restores the
    // scale.
    alvo->SetLocalPosition({casa, 0});
    encacapada_ = alvo;
    StartRoutine(TestaAcerto(bola->MeuTexto ? bola->MeuTexto->text : std::string()));
}

engine::Routine Game4_Taco::TestaAcerto(std::string text) {
    const auto k = static_cast<std::size_t>(Index[static_cast<std::size_t>(atual)]);
    if (text == Certa) {
        if (_Pergunta) _Pergunta->text = Completas[k];
        ++acerto;
        // A bank position beyond the end of Audios gets a default clip instead of an out of range
        // read.
        const engine::SoundClip frase = k < Audios.size() ? Audios[k] : engine::SoundClip{};
        if (Orelha) {
            Orelha->clip = frase;
            Orelha->Play();
        }
        // The sentence and the right sound share one player, so the second waits for the first to
        // finish.
        co_await engine::WaitClip(frase);
        if (Orelha && !CertErrado.empty()) {
            Orelha->clip = CertErrado[0];
            Orelha->Play();
        }
    } else {
        if (Orelha && CertErrado.size() > 1) {
            Orelha->clip = CertErrado[1];
            Orelha->Play();
        }
        ++erros;
    }
    co_await engine::Wait{2};
    // Moves on after a wrong answer too, and before ColocaGame, which uses atual to pick the
    // sentence and to test for the end.
    ++atual;
    ColocaGame();
}

void Game4_Taco::Fim() { Estaticos3D::FinalizaDidatico(acerto); }

void Game4_Taco::DragLigado(bool ligado) {
    if (!Fantasma) return;
    if (auto* drag = Fantasma->GetComponent<DragAndDrop>()) drag->enabled = ligado;
    if (auto* picture = Fantasma->GetComponent<engine::Picture>()) picture->enabled = ligado;
}
