/*
 * Builds the interview's opening screen and its question board, and connects both to the
 * controller and the board's view. BuildGame15Scene moves the questions into the controller and
 * their pictures into the view, then the helpers create the widgets and hand references to
 * whichever of the two drives them. During play a dropped box first reaches the controller, which
 * judges it, and then the view, which marks the result. Both are created before the helpers run,
 * because the drop handlers and the start button refer to them.
 */
#include "games/game15/Game15Scene.hpp"

#include "engine/audio/ClipLibrary.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/Body2D.hpp"
#include "frame/DragAndDrop.hpp"
#include "frame/GameArt.hpp"
#include "frame/Motion.hpp"
#include "frame/Widgets.hpp"
#include "games/game15/Game15Content.hpp"
#include "games/game15/Game15Quadro.hpp"
#include "games/game15/Game15_Principal.hpp"

using engine::LayoutRect;
using engine::SceneObject;

namespace {

/// Everything a player needs stays within 2208 x 1104 around the centre.
constexpr float kTopRow = 450;
constexpr glm::vec2 kBalaoAt{300, 140};
// The card spans x from -330 to 930. The three boxes with their gaps take 3 * 390 + 2 * 40 = 1250
// units, so the row fits just under its 1260.
constexpr glm::vec2 kBalao{1260, 480};
constexpr float kCaixasY = -330;
constexpr glm::vec2 kCaixa{390, 160};
constexpr float kCaixaGap = 40;
constexpr engine::Color kStage{1.00f, 0.55f, 0.72f, 1};
constexpr engine::Color kStageDeep{0.62f, 0.36f, 0.86f, 1};

using Widgets::Centre;

using Widgets::Layer;

/// The star's card: portrait, name and a bobbing microphone, on a stage-coloured gradient.
void Star(SceneObject& parent, const std::string& name, glm::vec2 at, const Game15Content& content) {
    // Used twice, on the opening panel and beside the question; on the board its right edge at
    // -700 + 270 = -430 stays 100 units clear of the question card.
    auto& card = Widgets::Panel(parent, name, Centre(at, {540, 720}), kStage);
    card.gradient = true;
    card.colorBottom = kStageDeep;
    SceneObject& object = card.Object();
    auto& face = Widgets::Emoji(object, "Estrela", Centre({0, 90}, {320, 320}), content.figuraCelebridade);
    Motion::Bob(face.Object(), 14, 2.4f);
    Widgets::Emoji(object, "Brilho", Centre({-190, 270}, {90, 90}), "✨");
    Widgets::Emoji(object, "Microfone", Centre({180, -60}, {110, 110}), "🎤");
    Widgets::Label(object, "Nome", Centre({0, -230}, {480, 110}), content.celebridade, Look::kHeading, Look::kWhite, true);
}

SceneObject& Opening(SceneObject& canvas, Game15_Principal& jogo, const Game15Content& content) {
    SceneObject& start = Layer(canvas, "CanvasInicio");
    // Nothing in this build deactivates the board, so the opening needs a backdrop of its own to
    // cover it.
    Widgets::Backdrop(start, Look::kSkyTop, Look::kSand);
    SceneObject& panel = Widgets::Panel(start, "Cartao", Centre({0, 70}, {1500, 760})).Object();
    Star(panel, "Palco", {-400, 0}, content);
    Widgets::Emoji(panel, "Figura", Centre({330, 230}, {200, 200}), GameArt::Emoji(15));
    const char* words[] = {"some...", "any...", "no..."};
    const Look::ButtonColors* colors[] = {&Look::kSunny, &Look::kCalm, &Look::kPrimary};
    // The bound must match the two arrays above, as k indexes both. The chips sit at y = 40, -100
    // and -240, with 20 units between them.
    for (int k = 0; k < 3; ++k) {
        auto& chip = Widgets::Panel(panel, "Palavra" + std::to_string(k), Centre({330, 40 - 140.0f * k}, {440, 120}),
                                    colors[k]->top, 60);
        chip.gradient = true;
        chip.colorBottom = colors[k]->bottom;
        Widgets::Label(chip.Object(), "Texto", LayoutRect::Fill(), words[k], Look::kHeading, colors[k]->text, true);
        Motion::PopIn(chip.Object(), 0.2f + 0.1f * k);
    }
    auto& button = Widgets::MakeButton(start, "Start", Centre({0, -450}, {560, 170}), "", Look::kPrimary, Look::kButton, "▶️");
    Widgets::Bind(button, engine::Ref<Game15_Principal>(&jogo), &Game15_Principal::Inicio);
    Motion::PopIn(panel, 0, 0.3f, 0.85f);
    Motion::PopIn(button.Object(), 0.15f);
    return start;
}

/// The question card: the drop area of the boxes, with the question's picture and text.
void Question(SceneObject& board, Game15_Principal& jogo, Game15Quadro& quadro) {
    auto& balao = Widgets::Panel(board, "Pergunta", Centre(kBalaoAt, kBalao));
    balao.gradient = true;
    SceneObject& object = balao.Object();
    object.tag = "Colisor";
    // Counterpart of the sensor bodies that Boxes puts on the answers: the overlap of the two is
    // what a drop on the question rests on.
    object.AddComponent<engine::TriggerArea>();
    // Leaves room for the picture: the text is 1260 - 320 = 940 units wide and shifted by 120, so
    // 280 stay free on the left, where the picture takes 50 to 230, and 40 on the right.
    auto& text = Widgets::Label(object, "TxtPergunta", LayoutRect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {120, 0}, {-320, -70}}, "",
                                64, Look::kInk, true);
    text.fit = true;
    text.minFontSize = 44;
    text.maxLines = 4;
    jogo.TxtPergunta = &text;
    auto& figura = Widgets::Emoji(object, "Figura", LayoutRect::At({0, 0.5f}, {140, 0}, {180, 180}), "");
    Motion::PopIn(figura.Object(), 0.1f, 0.3f, 0.3f);
    auto& selo = Widgets::Emoji(object, "Selo", LayoutRect::At({1, 1}, {-80, -80}, {110, 110}), Game15Quadro::kCerto);
    Motion::PopIn(selo.Object(), 0, 0.28f, 0);
    // Hidden until an answer is judged; the view holds the reference and chooses tick or cross.
    selo.Object().SetActive(false);
    Motion::PopIn(object, 0, 0.3f, 0.9f);
    quadro.balao = &balao;
    quadro.figura = &figura;
    quadro.selo = &selo;
}

void Boxes(SceneObject& board, Game15_Principal& jogo, Game15Quadro& quadro) {
    const engine::Ref<Game15_Principal> ref(&jogo);
    const engine::Ref<Game15Quadro> view(&quadro);
    for (std::size_t i = 0; i < jogo.BotoesResp.size(); ++i) {
        // Centres the row under the question card: x = -130, 300 and 730. Subtracting 1 centres a
        // row of three only.
        const float x = kBalaoAt.x + (static_cast<float>(i) - 1) * (kCaixa.x + kCaixaGap);
        auto& caixa = Widgets::Panel(board, "Resposta" + std::to_string(i), Centre({x, kCaixasY}, kCaixa),
                                     Look::kSunny.top, kCaixa.y / 2);
        caixa.gradient = true;
        caixa.colorBottom = Look::kSunny.bottom;
        SceneObject& object = caixa.Object();
        auto& label = Widgets::Label(object, "Texto", LayoutRect::Fill(), "", Look::kButton, Look::kInk, true);
        label.fit = true;
        label.maxLines = 1;
        object.AddComponent<engine::Body2D>().sensor = true;
        auto& drag = object.AddComponent<DragAndDrop>();
        drag.EventoSoltar.Add([ref](SceneObject&) {
            if (ref) ref->TestarAcerto();
        });
        // Has to be added after the controller's handler: Soltou tells a right word by the filled
        // gap, so if it ran first, a right word would still show the gap and be marked wrong.
        drag.EventoSoltar.Add([view](SceneObject& owner) {
            if (view) view->Soltou(owner);
        });
        Motion::PopIn(object, 0.1f + 0.08f * static_cast<float>(i), 0.3f, 0.5f);
        // The place in the array matters: box i shows word SortNum[i] of the question.
        jogo.BotoesResp[i] = &object;
    }
}

void Counters(SceneObject& board, Game15_Principal& jogo, Game15Quadro& quadro) {
    const Widgets::CounterParts round = Widgets::Counter(board, "Rodada", {-620, kTopRow}, "🎙️");
    // The controller writes this counter itself, while the hearts below belong to the view.
    jogo.TxtRodada = &round.text;
    // One heart for each error that the game allows, at x = 630, 760 and 890; the last ends at
    // 945, inside the 1104 units on that side of the centre.
    for (int k = 0; k < Game15_Principal::kErros; ++k) {
        auto& heart = Widgets::Emoji(board, "Vida" + std::to_string(k), Centre({630.0f + 130 * k, kTopRow}, {110, 110}),
                                     Game15Quadro::kVida);
        Motion::GrowIn(heart.Object(), 0, 0.3f);
        quadro.vidas.emplace_back(&heart);
    }
}

}  // namespace

void BuildGame15Scene(engine::Scene& scene) {
    auto& engine = engine::Engine::Get();
    Game15Content content = Game15Content::Load(engine.GetResources(), engine.Clips());

    SceneObject& canvas = Widgets::SkyScreen(scene);

    SceneObject& controle = scene.Create("Controle");
    // Sits on the controller's own object because the controller looks for its player there; no
    // reference is handed over.
    controle.AddComponent<engine::AudioPlayer>();
    auto& jogo = controle.AddComponent<Game15_Principal>();
    // Only the list is moved out; the star's name and picture stay in content, which Star and
    // Opening still read below.
    jogo.Lista = std::move(content.Lista);
    jogo.AudioAcerto = engine.Clips().Get("fx:right");
    jogo.AudioErro = engine.Clips().Get("fx:wrong");
    jogo.EvntSyst = scene.Root().FindChild("EventSystem");

    SceneObject& board = Layer(canvas, "Quadro");
    auto& quadro = board.AddComponent<Game15Quadro>();
    quadro.jogo = &jogo;
    // Place k here must remain the picture of question k in jogo.Lista, so neither list may be
    // reordered alone; a shuffle belongs in SortRodada.
    quadro.figuras = std::move(content.figuras);
    Star(board, "Celebridade", {-700, -40}, content);
    Question(board, jogo, quadro);
    Boxes(board, jogo, quadro);
    Counters(board, jogo, quadro);

    // Opening gets the controller for its start button, and the returned layer is what Inicio
    // hides when play begins.
    jogo.CanvasInicio = &Opening(canvas, jogo, content);

    if (const SceneObject* back = engine.templates.Get("Voltar")) scene.Add(back->Clone());
}
