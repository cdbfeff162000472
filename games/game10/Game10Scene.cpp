/*
 * Builds the whole object tree of the advice balloons game and wires it up. The content is loaded
 * first, then a Textos on "Controle" that runs the rules and a Game10Placar on the board that
 * shows their state. The helpers take both by reference and store in them the objects they create,
 * so the two components must exist before any helper runs. An answer click goes to Textos first
 * and then to the board. The opening layer is added last, and its start button begins the first
 * question through Textos::Tira.
 */
#include "games/game10/Game10Scene.hpp"

#include <array>

#include "engine/audio/AudioPlayer.hpp"
#include "engine/audio/ClipLibrary.hpp"
#include "engine/core/Engine.hpp"
#include "frame/GameArt.hpp"
#include "frame/Motion.hpp"
#include "frame/Widgets.hpp"
#include "games/game10/Game10Content.hpp"
#include "games/game10/Game10Placar.hpp"
#include "games/game10/Textos.hpp"

using engine::LayoutRect;
using engine::SceneObject;

namespace {

/// Everything a player needs stays within 2208 x 1104 around the centre.
constexpr float kTopRow = 470;
// The middle row is packed edge to edge around y = 245. The question balloon covers x -1000 to 0,
// the repeat button is centred at 85, the advice balloon covers 180 to 880 and the owl, 200 wide,
// covers 890 to 1090. Widening one of them means moving its neighbours, as the limit at the right
// is 1104.
constexpr glm::vec2 kPerguntaAt{-500, 245};
constexpr glm::vec2 kPergunta{1000, 300};
constexpr glm::vec2 kOuvirAt{85, 245};
constexpr glm::vec2 kCorretoAt{530, 245};
constexpr glm::vec2 kCorreto{700, 300};
constexpr glm::vec2 kCorujaAt{990, 230};
constexpr std::size_t kColumns = 5;
// Five balloons and four gaps make 5 x 400 + 4 x 24 = 2096 units, just inside the 2208 allowed.
// The second row is centred at -90 - 280 = -370, so its balloons end at -480 and their 56-unit
// strings at -536, close to the lower limit of -552.
constexpr glm::vec2 kBalao{400, 220};
constexpr float kBalaoGap = 24;
constexpr float kFirstRow = -90;
constexpr float kRowGap = 280;

constexpr engine::Color kBubble{0.93f, 0.96f, 1.00f, 1};
constexpr engine::Color kAdvice{0.86f, 0.97f, 0.87f, 1};
constexpr engine::Color kBubbleRing{0.80f, 0.90f, 1.00f, 1};
constexpr engine::Color kAdviceRing{0.74f, 0.92f, 0.76f, 1};
/// The balloons' colours, light enough for dark text.
constexpr std::array<Look::ButtonColors, 5> kCores{{
    {{1.00f, 0.72f, 0.80f, 1}, {0.96f, 0.50f, 0.64f, 1}, Look::kInk},
    Look::kSunny,
    {{0.64f, 0.93f, 0.82f, 1}, {0.32f, 0.79f, 0.67f, 1}, Look::kInk},
    {{0.84f, 0.77f, 1.00f, 1}, {0.66f, 0.55f, 0.96f, 1}, Look::kInk},
    {{0.68f, 0.87f, 1.00f, 1}, {0.42f, 0.69f, 0.96f, 1}, Look::kInk},
}};

using Widgets::Centre;

using Widgets::Layer;

/// A label inset in its parent, leaving `left` canvas units at the left for a picture.
engine::TextLabel& Inset(SceneObject& parent, float left, float fontSize, float minFontSize) {
    // The width shrinks by `left` + 50 and the centre moves right by half of `left`, which leaves
    // 25 units free beyond the picture's space and 25 at the right. With `left` 250 in a balloon
    // 1000 wide the text is 700 wide and runs from 275 to 975.
    auto& text = Widgets::Label(parent, "Texto", LayoutRect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {left / 2, 0}, {-left - 50, -50}},
                                "", fontSize, Look::kInk, true);
    // The advice and situations come from the content file and vary in length, so the text may
    // shrink to `minFontSize` and wrap to three lines instead of running out of the bubble.
    text.fit = true;
    text.minFontSize = minFontSize;
    text.maxLines = 3;
    return text;
}

/// The little corner of a speech bubble, at `at` of its bubble, in the bubble's colour.
void Ponta(SceneObject& bubble, glm::vec2 anchor, glm::vec2 at, engine::Color color) {
    // A 70-unit square turned by 45 degrees reaches about 49 units from its centre. Centred near
    // the bubble's edge, about half of it sticks out as the point and the rest blends into the
    // bubble, which is why it has no shadow and must share the bubble's colour.
    auto& ponta = Widgets::Panel(bubble, "Ponta", LayoutRect::At(anchor, at, {70, 70}), color, 8);
    ponta.shadow = 0;
    ponta.raycastTarget = false;
    ponta.Object().transform.SetLocalEuler({0, 0, 45});
}

/// A bubble's picture "Figura" at `at` from its left edge, on a soft round "Moldura".
engine::Picture& Picture(SceneObject& bubble, glm::vec2 at, float side, engine::Color ring) {
    // The radius is half of the ring's side, which makes the panel a circle: for `side` 190 it is
    // 210 wide with radius 105. The emoji is drawn at 0.8 of `side`, here 152, so that its corners
    // stay within the ring.
    auto& moldura = Widgets::Panel(bubble, "Moldura", LayoutRect::At({0, 0.5f}, at, {side + 20, side + 20}), ring, side / 2 + 10);
    moldura.shadow = 0;
    moldura.raycastTarget = false;
    return Widgets::Emoji(bubble, "Figura", LayoutRect::At({0, 0.5f}, at, {side * 0.8f, side * 0.8f}), "");
}

/// A floating balloon of the given colours on a string: a button when `pressable`, else a picture with its
/// label "Label".
SceneObject& Balao(SceneObject& parent, const std::string& name, const LayoutRect& rect, const Look::ButtonColors& colors,
                   float fontSize, int k, bool pressable) {
    // Both branches have to leave a Picture on the object, because the styling below uses it
    // without a null test.
    SceneObject& object = pressable ? Widgets::MakeButton(parent, name, rect, "", colors, fontSize).Object()
                                    : Widgets::Panel(parent, name, rect, colors.top).Object();
    auto& picture = *object.GetComponent<engine::Picture>();
    picture.gradient = true;
    picture.colorBottom = colors.bottom;
    // For a height of 220 the radius is 99, a little less than the 110 of a full half circle.
    picture.radius = rect.sizeDelta.y * 0.45f;
    // Only the plain panel needs a label added here; for a pressable balloon, Balloons looks up
    // the label below the button and adjusts that one.
    if (!pressable) {
        LayoutRect inset = LayoutRect::Fill();
        inset.sizeDelta = {-60, 0};
        auto& label = Widgets::Label(object, "Label", inset, "", fontSize, colors.text, true);
        label.fit = true;
        label.maxLines = 1;
    }
    // Anchored to the bottom edge and centred 28 units below it, the 56-unit string starts exactly
    // at the balloon's edge. As a child of the balloon it moves with it.
    auto& fio = Widgets::Panel(object, "Fio", LayoutRect::At({0.5f, 0}, {0, -28}, {6, 56}), Look::kInkSoft, 3);
    fio.shadow = 0;
    fio.raycastTarget = false;
    // The last two arguments vary with k modulo 3 and modulo 4, so a pair of them repeats only
    // after 12 balloons. With at most 10 on the board, no two bob alike.
    Motion::Bob(object, 14, 2.4f + 0.3f * static_cast<float>(k % 3), 0.17f * static_cast<float>(k % 4));
    return object;
}

// Covers the board until the player starts. The game has no question yet at this point, since
// Start2 first runs when the button calls Tira.
SceneObject& Opening(SceneObject& canvas, Textos& jogo) {
    SceneObject& start = Layer(canvas, "CanvasInicio");
    Widgets::Backdrop(start, Look::kSkyTop, Look::kSand);
    SceneObject& panel = Widgets::Panel(start, "Cartao", Centre({0, 70}, {1500, 760})).Object();
    auto& coruja = Widgets::Emoji(panel, "Conselheiro", Centre({-60, 160}, {260, 260}), "🦉");
    Motion::Bob(coruja.Object(), 16, 2.6f);
    Widgets::Emoji(panel, "Figura", Centre({150, 260}, {150, 150}), GameArt::Emoji(10));
    const char* words[] = {"You should...", "You shouldn't..."};
    for (int k = 0; k < 2; ++k) {
        const auto rect = Centre({(k == 0 ? -1 : 1) * 320.0f, -160}, {560, 200});
        // k * 4 picks colours 0 and 4, the first and last of kCores, so the table must keep at
        // least five entries.
        SceneObject& balao = Balao(panel, "Exemplo" + std::to_string(k), rect, kCores[static_cast<std::size_t>(k * 4)],
                                   Look::kHeading, k, false);
        // The label can be used without a test because Balao adds one whenever `pressable` is
        // false.
        balao.GetComponentInChildren<engine::TextLabel>()->text = words[k];
        Motion::PopIn(balao, 0.2f + 0.1f * static_cast<float>(k));
    }
    auto& button = Widgets::MakeButton(start, "Start", Centre({0, -450}, {560, 170}), "", Look::kPrimary, Look::kButton, "▶️");
    const engine::Ref<Textos> ref(&jogo);
    const engine::Ref<SceneObject> painel(&start);
    // Tira destroys the panel this very button belongs to, so the handler holds Refs and tests
    // them instead of keeping plain references.
    button.onClick.Add([ref, painel](SceneObject&) {
        if (ref && painel) ref->Tira(*painel);
    });
    Motion::PopIn(panel, 0, 0.3f, 0.85f);
    Motion::PopIn(button.Object(), 0.15f);
    return start;
}

// Creates the question balloon and the repeat button. Textos writes to the first text label it
// finds below BalaoPergunta, so the label from Inset has to stay the first one there.
void Situation(SceneObject& board, Textos& jogo, Game10Placar& placar) {
    auto& balao = Widgets::Panel(board, "BalaoPergunta", Centre(kPerguntaAt, kPergunta), Look::kWhite);
    balao.gradient = true;
    balao.colorBottom = kBubble;
    SceneObject& object = balao.Object();
    Ponta(object, {0, 0}, {180, 4}, kBubble);
    Inset(object, 250, 62, 42);
    auto& figura = Picture(object, {140, 0}, 190, kBubbleRing);
    Motion::PopIn(object, 0, 0.3f, 0.85f);
    jogo.BalaoPergunta = &object;
    placar.figura = &figura;

    auto& ouvir = Widgets::MakeButton(board, "Ouvir", Centre(kOuvirAt, {Look::kMinTouch + 4, Look::kMinTouch + 4}),
                                      "", Look::kSunny, Look::kButton, "🔊");
    Widgets::Bind(ouvir, engine::Ref<Game10Placar>(&placar), &Game10Placar::Ouvir);
    placar.ouvir = &ouvir;
}

// Creates the owl and the balloon for the advice, registered with Textos for its text and with the
// board for its picture.
void Advice(SceneObject& board, Textos& jogo, Game10Placar& placar) {
    auto& coruja = Widgets::Emoji(board, "Conselheiro", Centre(kCorujaAt, {200, 200}), "🦉");
    Motion::Bob(coruja.Object(), 12, 3);
    auto& balao = Widgets::Panel(board, "BalaoCorreto", Centre(kCorretoAt, kCorreto), Look::kWhite);
    balao.gradient = true;
    balao.colorBottom = kAdvice;
    SceneObject& object = balao.Object();
    Ponta(object, {1, 0.5f}, {0, -40}, kAdvice);
    Inset(object, 200, 56, 40);
    auto& figura = Picture(object, {115, 0}, 160, kAdviceRing);
    Motion::PopIn(object, 0, 0.35f, 0.4f);
    // There is no advice to show before the first right answer. Textos sets and clears only the
    // text of this balloon and leaves its active state alone.
    object.SetActive(false);
    jogo.BalaoCorreto = &object;
    placar.figuraConselho = &figura;
}

// Creates one balloon per question and appends it to BaloesResposta and its colours to `cores` in
// the same pass, so place i means the same balloon in both lists. The texts stay empty until
// colocaTextoResposta deals them out.
void Balloons(SceneObject& board, Textos& jogo, Game10Placar& placar, std::size_t count) {
    const engine::Ref<Textos> ref(&jogo);
    const engine::Ref<Game10Placar> view(&placar);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t row = i / kColumns;
        // Columns are counted from the middle one: i = 0 gives (0 - 2) x 424 = -848 and i = 2
        // gives 0. A short second row stays aligned to the left, so with 8 questions its three
        // balloons stand at -848, -424 and 0.
        const float x = (static_cast<float>(i % kColumns) - (kColumns - 1) * 0.5f) * (kBalao.x + kBalaoGap);
        const float y = kFirstRow - kRowGap * static_cast<float>(row);
        // The shift by two per row keeps balloons above one another in different colours: i = 0
        // takes colour 0, while i = 5 below it takes (5 + 2) % 5 = 2.
        const Look::ButtonColors& colors = kCores[(i + 2 * row) % kCores.size()];
        SceneObject& object = Balao(board, "Resposta" + std::to_string(i), Centre({x, y}, kBalao), colors, 46, static_cast<int>(i), true);
        if (auto* label = object.GetComponentInChildren<engine::TextLabel>()) {
            label->minFontSize = Look::kMinText;
            label->maxLines = 3;
            if (label->Object().rect) label->Object().rect->sizeDelta = {-48, -36};
        }
        auto& selo = Widgets::Emoji(object, "Selo", LayoutRect::At({1, 1}, {-4, 4}, {84, 84}), Game10Placar::kCerto);
        Motion::PopIn(selo.Object(), 0, 0.28f, 0);
        selo.Object().SetActive(false);
        Motion::PopIn(object, 0, 0.3f, 0.5f);
        object.GetComponent<engine::Button>()->onClick.Add([ref, view](SceneObject& owner) {
            // This must be read before TestarAcerto, which sets `testando` for a click it accepts.
            // Read afterwards, an accepted click would look like one ignored during a judgement,
            // and Julgou must run only for accepted ones.
            const bool julgado = ref && !ref->testando;
            if (ref) ref->TestarAcerto(owner);
            if (julgado && view) view->Julgou(owner);
        });
        jogo.BaloesResposta.emplace_back(&object);
        placar.cores.push_back(colors);
    }
}

void Counters(SceneObject& board, Game10Placar& placar) {
    const Widgets::CounterParts round = Widgets::Counter(board, "Rodada", {-620, kTopRow}, "🎈");
    placar.rodada = &round.text;
    for (int k = 0; k < Textos::kErros; ++k) {
        // The four hearts stand at x = 500, 630, 760 and 890, which leaves 20 units between them
        // and ends the row at 945.
        auto& heart = Widgets::Emoji(board, "Vida" + std::to_string(k), Centre({500.0f + 130 * k, kTopRow}, {110, 110}),
                                     Game10Placar::kVida);
        Motion::GrowIn(heart.Object(), 0, 0.3f);
        placar.vidas.emplace_back(&heart);
    }
}

void Clouds(SceneObject& board) {
    // Each entry holds x, y and side length.
    const glm::vec3 clouds[] = {{-130, 480, 230}, {250, 500, 150}};
    int k = 0;
    for (const glm::vec3& cloud : clouds) {
        auto& nuvem = Widgets::Emoji(board, "Nuvem" + std::to_string(k), Centre({cloud.x, cloud.y}, {cloud.z, cloud.z}), "☁️");
        nuvem.color.a = 0.85f;
        Motion::Bob(nuvem.Object(), 10, 4 + static_cast<float>(k), 0.5f * static_cast<float>(k));
        ++k;
    }
}

}  // namespace

void BuildGame10Scene(engine::Scene& scene) {
    auto& engine = engine::Engine::Get();
    Game10Content content = Game10Content::Load(engine.GetResources(), engine.Clips());

    SceneObject& canvas = Widgets::SkyScreen(scene);

    SceneObject& controle = scene.Create("Controle");
    controle.AddComponent<engine::AudioPlayer>();
    auto& jogo = controle.AddComponent<Textos>();
    jogo.TocaSom = &controle;
    jogo.AudioCorreto = engine.Clips().Get("fx:right");
    jogo.AudioErrado = engine.Clips().Get("fx:wrong");
    // The count is taken before the move below, which leaves content.Lista without a dependable
    // size.
    const std::size_t count = content.Lista.size();
    jogo.Lista = std::move(content.Lista);

    SceneObject& board = Layer(canvas, "Quadro");
    auto& placar = board.AddComponent<Game10Placar>();
    placar.jogo = &jogo;
    placar.figurasPergunta = std::move(content.figurasPergunta);
    placar.figurasResposta = std::move(content.figurasResposta);
    Clouds(board);
    Counters(board, placar);
    Situation(board, jogo, placar);
    Advice(board, jogo, placar);
    Balloons(board, jogo, placar, count);

    Opening(canvas, jogo);

    // The template is looked up by name and may be absent, in which case the scene simply has no
    // copy of it.
    if (const SceneObject* back = engine.templates.Get("Voltar")) scene.Add(back->Clone());
}
