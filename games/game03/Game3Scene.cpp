/*
 * Builds the whole memory and jigsaw scene before play starts. The content is loaded and handed to
 * the controller first, because the later builders read the records from there. A card and a piece
 * are kept as detached templates for the controller to copy during play, while the jigsaw box and
 * the final picture are built complete but hidden, with references left in the controller so that
 * it can show each in its turn. Control comes back through callbacks: the start button calls
 * Inicio, a card's button calls CliqueCard and a dropped piece calls VerificaColisao.
 */
#include "games/game03/Game3Scene.hpp"

#include "engine/audio/ClipLibrary.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/Body2D.hpp"
#include "frame/CardTurn.hpp"
#include "frame/DragAndDrop.hpp"
#include "frame/GameArt.hpp"
#include "frame/Motion.hpp"
#include "frame/Widgets.hpp"
#include "games/game03/Game3Content.hpp"
#include "games/game03/Game3Grade.hpp"
#include "games/game03/Game3Placar.hpp"
#include "games/game03/Game3_Card.hpp"
#include "games/game03/Game3_Principal.hpp"

using engine::LayoutRect;
using engine::SceneObject;

namespace {

constexpr const char* kCostas = "🧩";
// Four cards and three gaps a side make a board of 1826 x 886 (4 x 440 + 3 x 22 by 4 x 205 + 3 x
// 22). Centred at y = -45 its top is at 398, 32 units below the counters, whose lower edge is at
// 430; a larger card or gap eats into that space.
constexpr glm::vec2 kCard{440, 205};
constexpr float kCardGap = 22;
constexpr float kSlot = 200;
constexpr float kSlotGap = 8;
constexpr float kPeca = 126;
constexpr float kPecaGap = 8;
/// The picture on the left, the pieces' tray on the right; everything within 2208 x 1104.
constexpr glm::vec2 kQuadro{-560, -10};
// The garden, 880 wide around x = -560, ends at -120 and the tray, 1100 wide around 530, begins at
// -20, which leaves 100 units between them. The tray's right edge, 1080, is still inside the half
// width of 1104.
constexpr glm::vec2 kBandeja{530, -10};
constexpr engine::Color kGrass{0.55f, 0.85f, 0.45f, 1};
constexpr engine::Color kGhost{1, 1, 1, 0.28f};

using Widgets::Centre;

using Widgets::Layer;

// The box that gets this component is sized by its caller with the same sum, n cells plus n - 1
// gaps, so a change of cell or gap has to reach both places.
Game3Grade& Grid(SceneObject& object, int colunas, glm::vec2 celula, float espaco) {
    auto& grade = object.AddComponent<Game3Grade>();
    grade.colunas = colunas;
    grade.celula = celula;
    grade.espaco = espaco;
    return grade;
}

/// A 4 x 4 board in the colours of a sunny garden: sky above, grass below.
SceneObject& Garden(SceneObject& parent, const char* name) {
    // Four slots and three gaps are 824 units; the extra 56 leaves a border of 28 on each side,
    // giving 880.
    const float side = 4 * kSlot + 3 * kSlotGap + 56;
    auto& board = Widgets::Panel(parent, name, Centre(kQuadro, {side, side}), Look::kSkyTop, 56);
    board.gradient = true;
    board.colorBottom = kGrass;
    return board.Object();
}

// Shows the player what a pair is: two matching faces with a face-down card between them. Lista
// must already hold its records, since the first and the last are read at once.
SceneObject& Opening(SceneObject& canvas, Game3_Principal& jogo) {
    SceneObject& inicio = Layer(canvas, "CanvasInicio");
    SceneObject& panel = Widgets::Panel(inicio, "Cartao", Centre({0, 70}, {1500, 760})).Object();
    Widgets::Emoji(panel, "Figura", Centre({0, 200}, {240, 240}), GameArt::Emoji(3));
    const InfoGame3& pergunta = jogo.Lista.front();
    const InfoGame3* resposta = &jogo.Lista.back();
    // The partner is another record with the first one's pair number. Records are told apart by
    // address, not by text, so a pair whose two cards say the same still finds its second card;
    // the last record stands in if no partner exists.
    for (const auto& info : jogo.Lista)
        if (&info != &pergunta && info.ID == pergunta.ID) resposta = &info;
    const struct {
        float x, tilt;
        const char* emoji;
        std::string text;
    } fan[] = {{-420, 8, "", pergunta.Frase}, {0, 0, kCostas, ""}, {420, -8, "", resposta->Frase}};
    for (const auto& card : fan) {
        // An empty text is what marks the face-down card, which then shows its emoji instead of a
        // label.
        const bool back = card.text.empty();
        auto& face = Widgets::Panel(panel, back ? "Costas" : "Frente", Centre({card.x, -130}, {380, 190}),
                                    back ? Look::kSea : Look::kWhite);
        face.gradient = true;
        face.colorBottom = back ? Look::kSeaDeep : Look::kSkyBottom;
        face.Object().transform.SetLocalEuler({0, 0, card.tilt});
        if (back)
            Widgets::Emoji(face.Object(), "Figura", Centre({0, 0}, {120, 120}), card.emoji);
        else
            Widgets::Label(face.Object(), "Texto", Centre({0, 0}, {340, 160}), card.text, Look::kSmall, Look::kInk, true).fit = true;
    }
    auto& start = Widgets::MakeButton(inicio, "Start", Centre({0, -450}, {560, 170}), "", Look::kPrimary, Look::kButton, "▶️");
    Widgets::Bind(start, engine::Ref<Game3_Principal>(&jogo), &Game3_Principal::Inicio);
    Motion::PopIn(panel, 0, 0.3f, 0.85f);
    Motion::PopIn(start.Object(), 0.15f);
    return inicio;
}

// The button needs a parent to be built in, so it is made inside a temporary object and a clone of
// the card alone is returned; the temporary goes when the function ends. Cloning also moves the
// card's figura and texto onto the copy's own children through RemapRefs.
std::shared_ptr<const SceneObject> CardTemplate() {
    SceneObject molde("Molde");
    molde.rect = LayoutRect::Fill();
    auto& button = Widgets::MakeButton(molde, "Card", Centre({0, 0}, kCard), "", Look::kLight, Look::kSmall);
    SceneObject& card = button.Object();
    // The handler asks the clicked object for its card instead of capturing one. A captured card
    // would be the one built here, which is gone by the time the copies are clicked.
    button.onClick.Add([](SceneObject& owner) {
        if (auto* carta = owner.GetComponent<Game3_Card>()) carta->CliqueCard();
    });
    auto& turn = card.AddComponent<CardTurn>();
    turn.seconds = Game3_Card::kViraSegundos;
    turn.sound = engine::Engine::Get().Clips().Get("fx:flip");
    auto& carta = card.AddComponent<Game3_Card>();
    carta.ImgCards = {kCostas, ""};
    carta.figura = &Widgets::Emoji(card, "Figura", Centre({0, 0}, {150, 150}), kCostas);
    Motion::PopIn(carta.figura->Object(), 0, 0.35f, 0.3f);
    // Reuses the label that the button was built with, found by its name "Label", so the face text
    // has no second text object to keep in step.
    auto* label = card.FindChild("Label")->GetComponent<engine::TextLabel>();
    label->Object().rect->sizeDelta = {-44, -30};
    label->color = Look::kInk;
    label->maxLines = 2;
    label->minFontSize = Look::kMinText;
    carta.texto = label;
    return std::shared_ptr<const SceneObject>(card.Clone());
}

// Built on its own and cloned like the card; the picture's emoji and the object's name are filled
// in for each copy by instanciaPeca.
std::shared_ptr<const SceneObject> PieceTemplate() {
    SceneObject peca("Peca");
    peca.rect = Centre({0, 0}, {kPeca, kPeca});
    auto& picture = peca.AddComponent<engine::Picture>();
    picture.raycastTarget = true;
    peca.AddComponent<engine::Body2D>().sensor = true;
    auto& drag = peca.AddComponent<DragAndDrop>();
    // The game is looked up at the moment of the drop, so the template holds no reference to a
    // controller and a drop without one does nothing.
    drag.EventoSoltar.Add([](SceneObject&) {
        if (auto* jogo = engine::Engine::Get().FindComponent<Game3_Principal>()) jogo->VerificaColisao();
    });
    Motion::PopIn(peca, 0, 0.3f, 0.4f);
    return std::shared_ptr<const SceneObject>(peca.Clone());
}

void Counters(SceneObject& jogoLayer, Game3_Principal& jogo) {
    SceneObject& placarObject = jogoLayer.CreateChild("Placar");
    placarObject.rect = LayoutRect::Fill();
    auto& placar = placarObject.AddComponent<Game3Placar>();
    placar.jogo = &jogo;
    // Each row names the Game3Placar field that receives its label, so the loop can fill both
    // through a pointer to member; another counter needs another row and another field.
    const struct {
        const char* name;
        const char* emoji;
        float x;
        engine::Ref<engine::TextLabel> Game3Placar::*label;
    } counters[] = {{"Pares", "🧩", -200, &Game3Placar::pares}, {"Erros", "❌", 200, &Game3Placar::erros}};
    for (const auto& counter : counters) {
        const Widgets::CounterParts parts =
            Widgets::Counter(placarObject, counter.name, {counter.x, 482}, counter.emoji, {320, 104}, Look::kBody);
        SceneObject& panel = parts.pill;
        placar.*counter.label = &parts.text;
        Motion::PopIn(panel, 0, 0.28f, 0.8f);
        panel.SetActive(false);
    }
}

void Jigsaw(SceneObject& jogoLayer, Game3_Principal& jogo) {
    SceneObject& box = Layer(jogoLayer, "BoxQuebraCabeca");
    // The rows come first, so that a bare "PecaN" names the piece rather than its slot.
    SceneObject& bandeja = Widgets::Panel(box, "Bandeja", Centre(kBandeja, {1100, 620}), {1, 1, 1, 0.45f}, 60).Object();
    bandeja.GetComponent<engine::Picture>()->shadow = 0;
    // Eight pieces and seven gaps are 1064 units, which fit the tray's 1100 with 18 to spare at
    // each end.
    const float row = 8 * kPeca + 7 * kPecaGap;
    for (const auto& [name, y] : {std::pair{"BoxCimaQC", 145.0f}, std::pair{"BoxBaixoQC", -145.0f}}) {
        SceneObject& fileira = bandeja.CreateChild(name);
        fileira.rect = Centre({0, y}, {row, kPeca});
        Grid(fileira, 8, {kPeca, kPeca}, kPecaGap);
    }
    Motion::SlideIn(bandeja, {700, 0}, 0, 0.4f);

    SceneObject& quadro = Garden(box, "Quadro");
    Motion::PopIn(quadro, 0, 0.35f, 0.8f);
    const float grid = 4 * kSlot + 3 * kSlotGap;
    SceneObject& molduras = quadro.CreateChild("Molduras");
    molduras.rect = Centre({0, 0}, {grid, grid});
    Grid(molduras, 4, {kSlot, kSlot}, kSlotGap);
    SceneObject& colisores = quadro.CreateChild("Colisores");
    colisores.rect = Centre({0, 0}, {grid, grid});
    Grid(colisores, 4, {kSlot, kSlot}, kSlotGap);
    // Frame, slot and piece are tied by the record position k. The slot is called "Peca" + k and
    // instanciaPeca gives the piece of the same record the same name, which is what
    // VerificaColisao compares. The frames live in a separate box, so they stay when the slots are
    // hidden at the end.
    for (std::size_t k = 0; k < jogo.Lista.size(); ++k) {
        auto& moldura = Widgets::Panel(molduras, "Moldura" + std::to_string(k), Centre({0, 0}, {kSlot, kSlot}), {1, 1, 1, 0.22f}, 28);
        moldura.shadow = 0;
        auto& slot = Widgets::Emoji(colisores, "Peca" + std::to_string(k), Centre({0, 0}, {kSlot, kSlot}), jogo.Lista[k].ImgPeca);
        // The faint picture hints at what belongs here; placing the right piece sets the colour
        // back to full strength.
        slot.color = kGhost;
        SceneObject& object = slot.Object();
        object.tag = "Colisor";
        object.AddComponent<engine::TriggerArea>();
        Motion::PopIn(object, 0, 0.3f, 1.25f);
        object.CreateChild("Slot" + std::to_string(k)).rect = LayoutRect::Fill();
    }
    // Hidden until the eighth pair is found. Lookups by name miss hidden objects, so its rows and
    // slots can't be found before then.
    box.SetActive(false);
    jogo.BoxQuebraCabeca = &box;
}

// Uses the same garden, grid and record order as the jigsaw, so the finished picture appears
// exactly where the player put it together. The message takes the place of the tray, around the
// same centre.
void FinalPicture(SceneObject& jogoLayer, Game3_Principal& jogo, const std::string& frase) {
    SceneObject& final = Layer(jogoLayer, "ImgFinal");
    SceneObject& quadro = Garden(final, "Quadro");
    const float grid = 4 * kSlot + 3 * kSlotGap;
    SceneObject& figura = quadro.CreateChild("Figura");
    figura.rect = Centre({0, 0}, {grid, grid});
    Grid(figura, 4, {kSlot, kSlot}, kSlotGap);
    for (std::size_t k = 0; k < jogo.Lista.size(); ++k)
        Widgets::Emoji(figura, "Parte" + std::to_string(k), Centre({0, 0}, {kSlot, kSlot}), jogo.Lista[k].ImgPeca);
    Motion::PopIn(quadro, 0, 0.4f, 0.9f);

    SceneObject& mensagem = Widgets::Panel(final, "Mensagem", Centre(kBandeja, {1000, 640})).Object();
    Widgets::Emoji(mensagem, "Festa", Centre({0, 190}, {190, 190}), "🎉");
    Widgets::Label(mensagem, "Frase", Centre({0, -90}, {860, 360}), frase, Look::kHeading, Look::kSeaDeep, true).fit = true;
    Motion::PopIn(mensagem, 0.15f, 0.45f, 0.5f, engine::Easing::OutBounce);
    for (const auto& [name, at] : {std::pair{"Brilho0", glm::vec2{-470, 300}}, std::pair{"Brilho1", glm::vec2{470, -300}}}) {
        SceneObject& brilho = Widgets::Emoji(mensagem, name, Centre(at, {120, 120}), "✨").Object();
        Motion::Bob(brilho, 18, 1.6f);
    }
    final.SetActive(false);
    jogo.ImgFinal = &final;
}

}  // namespace

void BuildGame3Scene(engine::Scene& scene) {
    auto& engine = engine::Engine::Get();
    Game3Content content = Game3Content::Load(engine.GetResources(), engine.Clips());

    SceneObject& canvas = Widgets::SkyScreen(scene);

    SceneObject& controle = scene.Create("Controle");
    controle.AddComponent<engine::AudioPlayer>();
    Game3_Principal& jogo = controle.AddComponent<Game3_Principal>();
    // Moved out first, because the jigsaw, the final picture and the opening screen are built from
    // jogo.Lista; content.Lista must not be read after this.
    jogo.Lista = std::move(content.Lista);
    jogo.Audio = std::move(content.Audio);
    jogo.AudioTakeCare = content.AudioTakeCare;
    jogo.FraseFinal = content.FraseFinal;
    jogo.AudioAcerto = engine.Clips().Get("fx:right");
    jogo.AudioErro = engine.Clips().Get("fx:wrong");
    jogo.PrefabCard = CardTemplate();
    jogo.PrefabPeca = PieceTemplate();

    SceneObject& jogoLayer = Layer(canvas, "Jogo");
    SceneObject& cards = jogoLayer.CreateChild("BoxCards");
    cards.rect = Centre({0, -45}, {4 * kCard.x + 3 * kCardGap, 4 * kCard.y + 3 * kCardGap});
    Grid(cards, 4, kCard, kCardGap);
    Counters(jogoLayer, jogo);
    Jigsaw(jogoLayer, jogo);
    // Two fields differ by one capital: fraseFinal is the sentence to show, FraseFinal the clip to
    // say. It is still intact here, as the moves above took just Lista and Audio.
    FinalPicture(jogoLayer, jogo, content.fraseFinal);
    // Comes after the game layer, whose board is still empty: the cards are dealt when the start
    // button calls Inicio.
    jogo.CanvasInicio = &Opening(canvas, jogo);

    // Without a registered "Voltar" template the scene is simply built without that button.
    if (const SceneObject* back = engine.templates.Get("Voltar")) scene.Add(back->Clone());
}
