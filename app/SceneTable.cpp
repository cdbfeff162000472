/*
 * Ties scene names to the functions that build the scenes, and tells which scene's files a name
 * has to wait for. RunApp calls RegisterScenes once, before its first Load, so that the names are
 * known by then. In the browser the engine's sceneFiles hook passes each name through
 * SceneWaitedFor before asking for its files. Both functions rely on the same "Game" plus number
 * naming.
 */
#include "app/SceneTable.hpp"

#include "engine/core/Engine.hpp"
#include "frame/FrameScenes.hpp"
#include "games/game01/Game1Scene.hpp"
#include "games/game02/Game2Scene.hpp"
#include "games/game03/Game3Scene.hpp"
#include "games/game04/Game4Scene.hpp"
#include "games/game05/Game5Scene.hpp"
#include "games/game06/Game6Scene.hpp"
#include "games/game07/Game7Scene.hpp"
#include "games/game08/Game8Scene.hpp"
#include "games/game09/Game9Scene.hpp"
#include "games/game10/Game10Scene.hpp"
#include "games/game11/Game11Scene.hpp"
#include "games/game12/Game12Scene.hpp"
#include "games/game13/Game13Scene.hpp"
#include "games/game14/Game14Scene.hpp"
#include "games/game15/Game15Scene.hpp"
#include "games/game16/Game16Scene.hpp"
#include "screens/FimScene.hpp"
#include "screens/GamesScene.hpp"
#include "screens/IntroScene.hpp"
#include "screens/MainScene.hpp"
#include "screens/MenuMusic.hpp"
#include "screens/PontuacaoScene.hpp"
#include "screens/ResourceTemplates.hpp"
#include "screens/StartScene.hpp"
#include "screens/SuporteScene.hpp"
#include "screens/TutorialScene.hpp"
#include "state/Estaticos3D.hpp"
#include "world/Batida.hpp"
#include "world/GameScene.hpp"

// The names are what Load and --scene are given, so a renamed scene needs its callers changed too.
void RegisterScenes(engine::Engine& engine) {
    RegisterResourceTemplates(engine);
    RegisterWorldTemplates(engine);
    RegisterMenuMusic(engine);
    // RunApp loads this name when no --scene is given.
    engine.scenes.Register("Intro", &BuildIntroScene);
    engine.scenes.Register("Main", &BuildMainScene);
    engine.scenes.Register("Games", &BuildGamesScene);
    // "Tutorial" and "Help" share one builder and differ only in its flag; the lambdas fit its two
    // arguments to the one-argument form used here.
    engine.scenes.Register("Tutorial", [](engine::Scene& scene) { BuildTutorialScene(scene, false); });
    engine.scenes.Register("Help", [](engine::Scene& scene) { BuildTutorialScene(scene, true); });
    engine.scenes.Register("Start", &BuildStartScene);
    engine.scenes.Register("Gameplay", &BuildGameplayScene);
    engine.scenes.Register("Titulo", &BuildTituloScene);
    engine.scenes.Register("Score", &BuildScoreScene);
    engine.scenes.Register("Teste", &BuildTesteScene);
    engine.scenes.Register("Pontuacao", &BuildPontuacaoScene);
    engine.scenes.Register("Fim", &BuildFimScene);
    engine.scenes.Register("Suporte", &BuildSuporteScene);
    engine.scenes.Register("Game", &BuildGameScene);
    // SceneWaitedFor puts these numbered names together from text and a number, so they must keep
    // the form "Game1" to "Game16", without leading zeros.
    engine.scenes.Register("Game1", &BuildGame1Scene);
    engine.scenes.Register("Game2", &BuildGame2Scene);
    engine.scenes.Register("Game3", &BuildGame3Scene);
    engine.scenes.Register("Game4", &BuildGame4Scene);
    engine.scenes.Register("Game5", &BuildGame5Scene);
    engine.scenes.Register("Game6", &BuildGame6Scene);
    engine.scenes.Register("Game7", &BuildGame7Scene);
    engine.scenes.Register("Game8", &BuildGame8Scene);
    engine.scenes.Register("Game9", &BuildGame9Scene);
    engine.scenes.Register("Game10", &BuildGame10Scene);
    engine.scenes.Register("Game11", &BuildGame11Scene);
    engine.scenes.Register("Game12", &BuildGame12Scene);
    engine.scenes.Register("Game13", &BuildGame13Scene);
    engine.scenes.Register("Game14", &BuildGame14Scene);
    engine.scenes.Register("Game15", &BuildGame15Scene);
    engine.scenes.Register("Game16", &BuildGame16Scene);
}

// "Titulo" stands in front of whichever game is current, so it waits for that game's files: with
// GameAtual at 3 it gives "Game3". Other names come back unchanged. GameAtual is read at the
// moment of the call, so it must already hold the chosen game's number, 1 to 16, when "Titulo" is
// asked about.
std::string SceneWaitedFor(const std::string& scene) {
    return scene == "Titulo" ? "Game" + std::to_string(Estaticos3D::GameAtual) : scene;
}
