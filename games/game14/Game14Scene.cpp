/*
 * Assembles the opening and play screens of Game 14 from widgets and wires them to the controller.
 * BuildGame14Scene loads the content and creates the controller, then each helper builds one part
 * and stores references to it where the controller, the counters or the photo views will look.
 * Afterwards buttons and the box's drag events call the controller, while the view components
 * follow its state. The order of building matters: Photos and Opening read the drawn rounds, and
 * Photos needs the drag that Box returns.
 */
#include "games/game14/Game14Scene.hpp"

#include <array>

#include "engine/audio/ClipLibrary.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/Body2D.hpp"
#include "frame/GameArt.hpp"
#include "frame/Motion.hpp"
#include "frame/Widgets.hpp"
#include "games/game14/Apoio14.hpp"
#include "games/game14/Game14.hpp"
#include "games/game14/Game14Caixa.hpp"
#include "games/game14/Game14Content.hpp"
#include "games/game14/Game14Foto.hpp"
#include "games/game14/Game14Placar.hpp"

using engine::LayoutRect;
using engine::SceneObject;

namespace {

/// Everything a player needs stays within 2208 x 1104 around the centre.
constexpr float kTopRow = 470;
constexpr glm::vec2 kMuralAt{0, 95};
constexpr glm::vec2 kFoto{500, 500};
// Has to stay wider than kPonta.x: 160 against 140 leaves 20 units in which the box's point
// touches neither photo.
constexpr float kFotoGap = 160;
constexpr float kBottomRow = -380;
// The mural's lower edge lies at 95 - 280 = -185 and the box's top at -380 + 115 = -265, so the
// resting box is 80 units clear of the photos.
constexpr glm::vec2 kCaixaAt{150, kBottomRow};
constexpr glm::vec2 kCaixa{1100, 230};
constexpr glm::vec2 kOuvirAt{-760, kBottomRow};
constexpr glm::vec2 kOuvir{230, 230};
/// The box's body: the finger's point at its centre, smaller than the gap between two photos, so that
/// a drop is on one photo at most.
constexpr glm::vec2 kPonta{140, 140};

constexpr Look::ButtonColors kMoldura{Look::kWhite, {0.93f, 0.96f, 1.00f, 1}, Look::kInk};
constexpr engine::Color kCortica{0.95f, 0.82f, 0.62f, 1};
constexpr engine::Color kCorticaFundo{0.88f, 0.70f, 0.48f, 1};
constexpr engine::Color kOuvindo{1, 1, 1, 0.92f};

using Widgets::Centre;

using Widgets::Layer;

/// A photo in a white frame with a pin: the frame's picture, the photo "Figura" (with a hidden label
/// naming it) and its tick or cross "Selo".
SceneObject& Photo(SceneObject& parent, const std::string& name, glm::vec2 at, glm::vec2 size, const std::string& foto) {
    auto& frame = Widgets::Panel(parent, name, Centre(at, size), kMoldura.top);
    frame.gradient = true;
    frame.colorBottom = kMoldura.bottom;
    SceneObject& object = frame.Object();
    // The picture area is raised by 5% of the height, which leaves a deeper white strip below than
    // above: for a 500 x 500 photo it measures 440 x 380, with 35 units free at the top and 85 at
    // the bottom.
    const glm::vec2 inner = size * glm::vec2(0.88f, 0.76f);
    auto& quadro = Widgets::Panel(object, "Quadro", Centre({0, size.y * 0.05f}, inner), Look::kSkyBottom, 28);
    quadro.shadow = 0;
    // Takes no pointer hits, leaving them to the frame, whose object carries the button on the
    // play screen.
    quadro.raycastTarget = false;
    auto& figura = Widgets::Emoji(object, "Figura", Centre({0, size.y * 0.05f}, inner * 0.85f), foto);
    figura.Object().AddComponent<engine::TextLabel>().enabled = false;
    Widgets::Emoji(object, "Pino", Centre({0, size.y * 0.5f - 10}, size * 0.18f), "📌");
    return object;
}

SceneObject& Opening(SceneObject& canvas, Game14& jogo) {
    SceneObject& start = Layer(canvas, "canvasStart");
    SceneObject& panel = Widgets::Panel(start, "Cartao", Centre({0, 70}, {1500, 760})).Object();
    Widgets::Emoji(panel, "Figura", Centre({-470, 60}, {300, 300}), GameArt::Emoji(14));
    // The examples are the photos of the first round drawn, so infoRodadas must already be filled
    // when this runs; front() on an empty list is undefined.
    const auto& fotos = jogo.infoRodadas.front().imgPainel;
    for (std::size_t k = 0; k < fotos.size(); ++k) {
        // Centres fall at x = -40, 260 and 560; at 270 wide, the cards stand 30 units apart.
        SceneObject& foto = Photo(panel, "Exemplo" + std::to_string(k), {-40 + 300.0f * k, 170}, {270, 290}, fotos[k]);
        Motion::PopIn(foto, 0.15f + 0.08f * k, 0.3f, 0.5f);
    }
    auto& caixa = Widgets::Panel(panel, "ExemploCaixa", Centre({260, -190}, {640, 150}), Look::kSunny.top, 75);
    caixa.gradient = true;
    caixa.colorBottom = Look::kSunny.bottom;
    Widgets::Emoji(caixa.Object(), "Alto", LayoutRect::At({0, 0.5f}, {85, 0}, {100, 100}), "🔊");
    Widgets::Label(caixa.Object(), "Texto", LayoutRect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {50, 0}, {-140, 0}}, "• • •",
                   Look::kHeading, Look::kInk, true);
    Widgets::Emoji(caixa.Object(), "Dedo", LayoutRect::At({1, 1}, {-20, 0}, {120, 120}), "👆");
    Motion::Bob(caixa.Object(), 22, 2.2f);
    auto& button = Widgets::MakeButton(start, "Start", Centre({0, -450}, {560, 170}), "", Look::kPrimary, Look::kButton, "▶️");
    Widgets::Bind(button, engine::Ref<Game14>(&jogo), &Game14::chamaGame);
    Motion::PopIn(panel, 0, 0.3f, 0.85f);
    Motion::PopIn(button.Object(), 0.15f);
    return start;
}

void Photos(SceneObject& game, Game14& jogo, Apoio14& apoio) {
    // Three photos and two gaps take 1820 units; the extra 120 leaves 60 of cork at either side,
    // and the extra 60 in height leaves 30 above and below.
    auto& mural = Widgets::Panel(game, "Mural", Centre(kMuralAt, {3 * kFoto.x + 2 * kFotoGap + 120, kFoto.y + 60}), kCortica, 60);
    mural.gradient = true;
    mural.colorBottom = kCorticaFundo;
    mural.raycastTarget = false;
    // Pointers to the controller's three separate references let the loop fill them by index:
    // photo 0 becomes BTN1 and btn1.
    const std::array<engine::Ref<engine::Button>*, 3> botoes{&jogo.btn1, &jogo.btn2, &jogo.btn3};
    const auto& fotos = jogo.infoRodadas.front().imgPainel;
    for (std::size_t i = 0; i < botoes.size(); ++i) {
        // Counts from the middle photo, giving x = -660, 0 and 660; the -1 fits a row of exactly
        // three.
        const float x = (static_cast<float>(i) - 1) * (kFoto.x + kFotoGap);
        SceneObject& foto = Photo(mural.Object(), "BTN" + std::to_string(i + 1), {x, 0}, kFoto, fotos[i]);
        foto.tag = Game14::kImagem;
        foto.AddComponent<engine::TriggerArea>();
        *botoes[i] = &foto.AddComponent<engine::Button>();
        auto& selo = Widgets::Emoji(foto, "Selo", LayoutRect::At({1, 1}, {-40, -40}, {190, 190}), Game14Foto::kCerto);
        Motion::PopIn(selo.Object(), 0, 0.28f, 0);
        // Starts hidden, since no drop has been judged yet; the Game14Foto below receives it to
        // show the verdict.
        selo.Object().SetActive(false);
        auto& view = foto.AddComponent<Game14Foto>();
        view.jogo = &jogo;
        view.apoio = &apoio;
        // The name has to match the child that Photo creates.
        view.figura = foto.FindChild("Figura")->GetComponent<engine::Picture>();
        view.selo = &selo;
        Motion::PopIn(foto, 0.06f * static_cast<float>(i), 0.3f, 0.6f);
    }
}

/// The box and its drag: a locked box until the round's recording has played.
Apoio14& Box(SceneObject& game, Game14& jogo) {
    auto& caixa = Widgets::Panel(game, "Caixa", Centre(kCaixaAt, kCaixa), Look::kSunny.top, kCaixa.y / 2);
    caixa.gradient = true;
    SceneObject& object = caixa.Object();
    // Stretches with the box: 1100 - 270 gives 830 units of text, and the shift of 95 leaves 230
    // free on the left for the small speaker and 40 on the right.
    const LayoutRect textRect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {95, 0}, {-270, -40}};
    auto& texto = Widgets::Label(object, "painelTexto", textRect, "", Look::kBody, Look::kInk, true);
    // Sentences come from the content file, whose rule sets no length here, so the label may
    // shrink its type down to kMinText to fit three lines.
    texto.fit = true;
    texto.minFontSize = Look::kMinText;
    texto.maxLines = 3;
    texto.Object().SetActive(false);
    jogo.painelTexto = &texto;
    // Shares the sentence's rectangle, so exchanging one for the other does not shift the text.
    auto& espera = Widgets::Label(object, "Espera", textRect, "• • •", Look::kTitle, Look::kInkSoft, true);

    auto& body = object.AddComponent<engine::Body2D>();
    // A sensor reports overlaps without pushing, so the box can pass over the photos' trigger
    // areas.
    body.sensor = true;
    body.size = kPonta;
    auto& apoio = object.AddComponent<Apoio14>();
    apoio.SegueCursor = true;
    auto& view = object.AddComponent<Game14Caixa>();
    view.apoio = &apoio;
    view.texto = &texto.Object();
    view.espera = &espera.Object();
    // The handlers run long after this function has returned, so they hold a Ref by value and test
    // it before each use instead of capturing the local references.
    const engine::Ref<Game14Caixa> caixaRef(&view);
    apoio.EventoSoltar.Add([caixaRef](SceneObject&) {
        if (caixaRef) caixaRef->Voltou();
    });
    const engine::Ref<Game14> ref(&jogo);
    apoio.EventoTocarSom.Add([ref](SceneObject&) {
        if (ref) ref->ChamaTocaSom();
    });

    // The box's own speaker says the recording too.
    auto& ouvir = Widgets::MakeButton(object, "CaixaOuvir", LayoutRect::At({0, 0.5f}, {110, 0}, {Look::kMinTouch + 4, Look::kMinTouch + 4}), "", Look::kLight,
                                      Look::kButton, "🔊");
    const engine::Ref<Apoio14> apoioRef(&apoio);
    ouvir.onClick.Add([apoioRef](SceneObject&) {
        if (apoioRef) apoioRef->TocarSom();
    });
    Motion::PopIn(object, 0.1f, 0.3f, 0.6f);
    jogo.apoio = &apoio;
    return apoio;
}

void Counters(SceneObject& game, Game14& jogo, Game14Placar& placar) {
    const Widgets::CounterParts round = Widgets::Counter(game, "Rodada", {-620, kTopRow}, "📷");
    placar.rodada = &round.text;
    // Hearts are added from left to right, 130 units apart (630, 760 and so on), which is the
    // order Game14Placar expects in vidas.
    for (int k = 0; k < Game14::kErros; ++k) {
        auto& heart = Widgets::Emoji(game, "Vida" + std::to_string(k), Centre({630.0f + 130 * k, kTopRow}, {110, 110}),
                                     Game14Placar::kVida);
        Motion::GrowIn(heart.Object(), 0, 0.28f);
        placar.vidas.emplace_back(&heart);
    }
    auto& ouvir = Widgets::MakeButton(game, "Ouvir", Centre(kOuvirAt, kOuvir), "", Look::kCalm, Look::kButton, "🔊");
    // Half the side as radius, 115 of 230, makes the square button round.
    if (auto* round = ouvir.Object().GetComponent<engine::Picture>()) round->radius = kOuvir.y / 2;
    Widgets::Bind(ouvir, engine::Ref<Game14>(&jogo), &Game14::ChamaTocaSom);
    Motion::PopIn(ouvir.Object(), 0, 0.35f, 0.75f);
    placar.ouvir = &ouvir.Object();
}

/// Over the whole play screen while a clip plays: nothing can be pressed, and the ear says why.
void Veil(SceneObject& game, Game14& jogo) {
    SceneObject& veu = game.CreateChild("FundoEspera");
    veu.rect = LayoutRect::Fill();
    auto& picture = veu.AddComponent<engine::Picture>();
    // Shares the centre of the Ouvir button and is 20 units larger, so the ear covers the speaker
    // while the veil is up.
    auto& ouvindo = Widgets::Panel(veu, "Ouvindo", Centre(kOuvirAt, kOuvir + glm::vec2(20, 20)), kOuvindo, kOuvir.y / 2);
    ouvindo.raycastTarget = false;
    Widgets::Emoji(ouvindo.Object(), "Orelha", Centre({0, 0}, {150, 150}), "👂");
    Motion::PopIn(ouvindo.Object(), 0, 0.25f, 0.6f);
    veu.SetActive(false);
    jogo.FundoEspera = &picture;
}

}  // namespace

void BuildGame14Scene(engine::Scene& scene) {
    auto& engine = engine::Engine::Get();
    // Loaded before the first object is created, so a content error thrown here leaves the scene
    // untouched.
    Game14Content content = Game14Content::Load(engine.GetResources(), engine.Clips());

    SceneObject& canvas = Widgets::SkyScreen(scene);

    SceneObject& script = scene.Create("Script");
    auto& tocador = script.AddComponent<engine::AudioPlayer>();
    Game14& jogo = script.AddComponent<Game14>();
    // Must come before the helpers below, which take the first round's photos from it; drawing
    // again later would leave them showing photos of another play.
    jogo.infoRodadas = content.Sorteia();
    jogo.AudioCertoErrado = {engine.Clips().Get("fx:right"), engine.Clips().Get("fx:wrong")};
    jogo.Tocador = &tocador;

    SceneObject& game = Layer(canvas, "canvasGame");
    auto& placar = game.AddComponent<Game14Placar>();
    placar.jogo = &jogo;
    Counters(game, jogo, placar);
    Apoio14& apoio = Box(game, jogo);
    Photos(game, jogo, apoio);
    Veil(game, jogo);
    jogo.canvasGame = &game;
    jogo.canvasStart = &Opening(canvas, jogo);

    // The back button is added only if a template is registered; cloning leaves the shared
    // template as it was for other scenes.
    if (const SceneObject* back = engine.templates.Get("Voltar")) scene.Add(back->Clone());
}
