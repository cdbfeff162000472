/*
 * Builds the opening as a canvas of pictures and labels plus one object, "Controle", that carries
 * the timer and the animation. The builder only sets the starting state and hands references to
 * IntroOpening, which moves the objects as time passes. Creation order is stacking order, so the
 * curtain follows the scenery, title and toys, and the clear skip button comes last.
 */
#include "screens/IntroScene.hpp"

#include "engine/audio/ClipLibrary.hpp"
#include "engine/core/Engine.hpp"
#include "engine/resource/ContentFile.hpp"
#include "frame/Widgets.hpp"
#include "screens/Intro.hpp"
#include "screens/IntroOpening.hpp"
#include "screens/Scenery.hpp"

using engine::LayoutRect;
using engine::SceneObject;

void BuildIntroScene(engine::Scene& scene) {
    auto& engine = engine::Engine::Get();
    const auto content = engine::ContentFile::Load(engine.GetResources(), "content/intro.json");

    SceneObject& canvas = Widgets::MakeCanvas(scene, "Canvas");
    BeachScenery(canvas);
    SceneObject& controle = scene.Create("Controle");
    controle.AddComponent<Intro>();
    auto& opening = controle.AddComponent<IntroOpening>();
    opening.Voz = &controle.AddComponent<engine::AudioPlayer>();
    for (const auto& line : content.Strings("audioIntro")) opening.Falas.push_back(engine.Clips().Get(line));

    Widgets::Emoji(canvas, "Nuvem", LayoutRect::At({0, 1}, {420, -150}, {200, 200}), "☁️");
    // BeachScenery has already put the sun on the canvas, so that call must come before this
    // lookup.
    opening.Sol = canvas.FindChild("Sol");
    opening.Sol->rect->anchorMin = opening.Sol->rect->anchorMax = {0.5f, 1};
    opening.Sol->rect->sizeDelta = {300, 300};

    // Letter widths of the bold title font at this size, so that the word keeps its shape.
    const std::vector<std::pair<std::string, float>> title{{"Q", 170}, {"u", 135}, {"e", 125}, {"l", 70}, {"l", 70},
                                                           {"m", 200}, {"o", 135}, {"o", 135}, {"r", 100}};
    // The advances add up to 1140 units, which makes the word's box exactly as wide as its letters
    // and keeps it centred.
    float width = 0;
    for (const auto& letter : title) width += letter.second;
    SceneObject& word = canvas.CreateChild("Titulo");
    word.rect = LayoutRect::At({0.5f, 0.5f}, {0, 140}, {width, 260});
    float x = 0;
    for (std::size_t i = 0; i < title.size(); ++i) {
        const auto& [text, letterWidth] = title[i];
        // Each box is 40 units wider than the letter's advance, 20 on either side, so neighbours
        // overlap without moving: "Q" is centred at 85, "u" at 170 + 67.5 = 237.5.
        auto& letter = Widgets::Label(word, "Letra" + std::to_string(i),
                                      LayoutRect::At({0, 0.5f}, {x + letterWidth / 2, 0}, {letterWidth + 40, 260}), text,
                                      210, i % 2 ? Look::kPrimary.top : Look::kWhite, true);
        x += letterWidth;
        // At zero scale a letter is invisible until the opening makes it pop in.
        letter.Object().transform.localScale = {0, 0, 1};
        opening.Letras.emplace_back(&letter.Object());
    }
    Widgets::Label(canvas, "Lema", LayoutRect::At({0.5f, 0.5f}, {0, -60}, {1600, 110}), "English • Português • Español",
                   Look::kHeading, Look::kSeaDeep, true);

    const char* const toys[] = {"🎈", "📚", "🔤", "⭐", "🐠"};
    for (int i = 0; i < 5; ++i) {
        auto& toy = Widgets::Emoji(canvas, std::string("Brinquedo") + std::to_string(i),
                                   LayoutRect::At({0, 0}, {260.0f + 420.0f * i, 330}, {130, 130}), toys[i]);
        opening.Brinquedos.emplace_back(&toy.Object());
    }
    // Starts wholly beyond the left edge, so the skater can roll into view.
    opening.Patinador = &Widgets::Emoji(canvas, "Patinador", LayoutRect::At({0, 0}, {-300, 230}, {220, 220}), "🛼").Object();

    SceneObject& curtain = canvas.CreateChild("Cortina");
    curtain.rect = LayoutRect::Fill();
    auto& shade = curtain.AddComponent<engine::Picture>();
    // Opaque white at first: the scene is covered until the opening changes this colour.
    shade.color = {1, 1, 1, 1};
    shade.raycastTarget = false;
    opening.Cortina = &shade;

    // Over everything, seen by nothing but a finger: the first tap skips the opening.
    SceneObject& skip = canvas.CreateChild("Pular");
    skip.rect = LayoutRect::Fill();
    skip.AddComponent<engine::Picture>().color = {1, 1, 1, 0};
    auto& button = skip.AddComponent<engine::Button>();
    button.back = true;
    button.pressSound = engine.Clips().Get("fx:click");
    const engine::Ref<Intro> intro(controle.GetComponent<Intro>());
    Widgets::Bind(button, intro, &Intro::Pula);
    Widgets::AddDispatcher(scene);
}
