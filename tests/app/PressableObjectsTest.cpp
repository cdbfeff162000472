/*
 * Plays two mini-games through the harness and compares the list of pressable objects with the
 * game's state at each stage. Listed takes a snapshot, so the tests call it again after the game
 * moves on.
 */
#include "app/PressableObjects.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/ui/PointerDispatcher.hpp"
#include "games/game04/Game4_Taco.hpp"
#include "tests/support/Harness.hpp"

namespace {

/// What `print objects` lists now, by name; every listed object can be reached, so none is without size.
std::map<std::string, nlohmann::ordered_json> Listed(const engine::Engine& engine) {
    std::map<std::string, nlohmann::ordered_json> listed;
    const nlohmann::ordered_json answer = PressableObjects(engine);
    for (const auto& object : answer["objects"]) {
        EXPECT_GT(object["width"].get<int>(), 0) << object["path"];
        EXPECT_GT(object["height"].get<int>(), 0) << object["path"];
        // Objects that share a name collapse into the last one, so size() counts names rather than
        // objects.
        listed[object["name"].get<std::string>()] = object;
    }
    return listed;
}

TEST(PressableObjectsTest, Game4ListsTheAimHandleOnlyWhileItCanBeDraggedAndNoPottedBall) {
    Harness h;
    h.OpenGame(4, "Bruna");
    const auto& taco = *h.Get("Taco").GetComponent<Game4_Taco>();
    auto listed = Listed(h.Engine());
    ASSERT_EQ(listed.count("Fantasma"), 1u);
    for (int i = 0; i < Game4_Taco::kRespostas; ++i) EXPECT_EQ(listed.count("Bola" + std::to_string(i)), 1u) << i;

    h.Drag("Fantasma", "Bola2");
    ASSERT_TRUE(taco.Soltado);
    EXPECT_EQ(Listed(h.Engine()).count("Fantasma"), 0u) << "the handle cannot be dragged during a shot";
    // Stops at the step that brings the ball to scale 0, or after 180 steps; the assertion after
    // the loop tells the two apart.
    for (int k = 0; k < 180 && h.Get("Bola2").transform.localScale.x > 0; ++k) h.Steps(1);
    ASSERT_EQ(h.Get("Bola2").transform.localScale.x, 0) << "the ball is potted";
    listed = Listed(h.Engine());
    EXPECT_EQ(listed.count("Bola2"), 0u) << "a potted ball is no longer on the table";
    EXPECT_EQ(listed.count("Fantasma"), 0u) << "nor is the handle while the verdict runs";

    // Allows up to 60 * 12 = 720 steps for the verdict and leaves as soon as atual turns from 0.
    for (int k = 0; k < 60 * 12 && taco.atual == 0; ++k) h.Steps(1);
    ASSERT_EQ(taco.atual, 1);
    listed = Listed(h.Engine());
    EXPECT_EQ(listed.count("Fantasma"), 1u) << "the next sentence is aimed at again";
    EXPECT_EQ(listed.count("Bola2"), 1u) << "and its ball is back";
}

TEST(PressableObjectsTest, WhileGame15JudgesAnAnswerOnlyItsBackArrowIsListed) {
    Harness h;
    h.OpenGame(15, "Rita");
    h.Click("Start");
    auto listed = Listed(h.Engine());
    ASSERT_EQ(listed.count("Resposta0"), 1u);
    h.Drag("Resposta1", "Pergunta");
    // The missing PointerDispatcher marks the judging phase, so the list below is taken while that
    // phase lasts.
    ASSERT_EQ(h.Engine().FindComponent<engine::PointerDispatcher>(), nullptr) << "the answer is being judged";
    listed = Listed(h.Engine());
    EXPECT_EQ(listed.count("Resposta0"), 0u) << "no answer can be dragged now";
    EXPECT_EQ(listed.count("Voltar"), 1u) << "but the way back can be pressed";
    // With Voltar found above, a size of 1 rules out any other name, Start and Pergunta included.
    EXPECT_EQ(listed.size(), 1u);
}

}  // namespace
