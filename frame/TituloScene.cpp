#include <cstdio>

#include "engine/audio/ClipLibrary.hpp"
#include "engine/core/Engine.hpp"
#include "engine/resource/ContentFile.hpp"
#include "frame/FrameScenes.hpp"
#include "frame/GameArt.hpp"
#include "frame/Motion.hpp"
#include "frame/Titulo.hpp"
#include "frame/Widgets.hpp"
#include "state/Estaticos3D.hpp"

using engine::LayoutRect;
using engine::SceneObject;

namespace {

/// The spoken instruction of game `game`: its content file's "audioInstrucao", or no clip while the
/// game has no content file or the file has no such line.
engine::SoundClip SpokenInstruction(int game) {
    static constexpr const char* kField = "audioInstrucao";
    auto& engine = engine::Engine::Get();
    char path[32];
    // Pads to two digits, so game 7 gives "content/game07.json". Even the longest int, 11
    // characters with its sign, makes 28 characters plus the terminator and fits the 32 bytes.
    std::snprintf(path, sizeof path, "content/game%02d.json", game);
    if (game < 1 || !engine.GetResources().Exists(path)) return {};
    try {
        const auto file = engine::ContentFile::Load(engine.GetResources(), path);
        if (file.Has(kField)) return engine.Clips().Get(file.String(kField));
    } catch (const engine::ContentError& error) {
        engine.log.Warning(error.what());  // the screen still shows the written instructions
    }
    // Reached when the field is absent and also after a content error, so the caller sees the same
    // empty clip in both cases.
    return {};
}

}  // namespace

void BuildTituloScene(engine::Scene& scene) {
    SceneObject& canvas = Widgets::SkyScreen(scene);
    SceneObject& controle = scene.Create("Controle");
    Titulo& titulo = controle.AddComponent<Titulo>();
    titulo.Orelha = &controle.AddComponent<engine::AudioPlayer>();
    titulo.Instrucao = SpokenInstruction(Estaticos3D::GameAtual);
    const engine::Ref<Titulo> ref(&titulo);

    auto& figura = Widgets::Emoji(canvas, "Figura", LayoutRect::At({0.5f, 1}, {0, -170}, {240, 240}),
                                  GameArt::Emoji(Estaticos3D::GameAtual));
    Motion::PopIn(figura.Object(), 0.1f, 0.35f, 0.5f);
    SceneObject& card = Widgets::Panel(canvas, "Cartao", LayoutRect::At({0.5f, 0.5f}, {0, -40}, {1700, 600})).Object();
    Motion::PopIn(card, 0, 0.35f, 0.85f);
    Motion::SlideIn(card, {0, -60});
    titulo.Info = &Widgets::Label(card, "Info", LayoutRect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-120, -80}}, "",
                                  Look::kBody, Look::kInk);
    titulo.Info->fit = true;

    // Sits on the card's top edge, clear of the text, and comes in with the card.
    auto& ouvir = Widgets::MakeButton(card, "Ouvir", LayoutRect::At({0, 1}, {120, 40}, {150, 150}), "", Look::kSunny,
                                      Look::kButton, "🔊");
    Widgets::Bind(ouvir, ref, &Titulo::Ouvir);
    ouvir.Object().SetActive(!titulo.Instrucao.Empty());

    Widgets::LanguageButtons(canvas, [ref](int idioma) {
        if (ref) ref->TrocaIdioma(idioma);
    });
    auto& play = Widgets::MakeButton(canvas, "Play", LayoutRect::At({0.5f, 0}, {0, 150}, {560, 170}), "", Look::kPrimary,
                                     Look::kButton, "▶️");
    Widgets::Bind(play, ref, &Titulo::Vai);
    Motion::PopIn(play.Object(), 0.15f, 0.45f, 0.6f, engine::Easing::OutBounce);

    // The way back, as from the game itself: the games menu, or the world (the Back key too).
    if (const SceneObject* back = engine::Engine::Get().templates.Get("Voltar")) scene.Add(back->Clone());
}
