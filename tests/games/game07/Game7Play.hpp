#pragma once
// Lucas plays the costume maze from the 2D games menu, walking it with the direction buttons as a
// player does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/ui/Graphic.hpp"
#include "games/game07/Game7Content.hpp"
#include "games/game07/Game7Scene.hpp"
#include "games/game07/Game7_MovePlayer.hpp"
#include "games/game07/Game7_Principal.hpp"
#include "tests/support/Harness.hpp"

class Game7Play {
public:
    Harness h;
    Game7Labirinto maze;

    void Open() {
        h.OpenGame(7, "Lucas");
        maze = Game7Content::Load(h.Engine().GetResources(), h.Engine().Clips()).Labirinto;
    }
    /// Past the opening panel, and the walk started.
    void Start() {
        h.Click("Start");
        h.Click("Player");
    }

    Game7_Principal& Jogo() const {
        auto* jogo = h.Get("Controle").GetComponent<Game7_Principal>();
        if (!jogo) throw std::runtime_error("the game is over: the scene is " + h.TopScene());
        return *jogo;
    }
    Game7_MovePlayer& Move() const { return *h.Get("Player").GetComponent<Game7_MovePlayer>(); }

    glm::vec2 Middle(glm::ivec2 cell) const {
        return {(static_cast<float>(cell.x) - static_cast<float>(maze.Colunas() - 1) * 0.5f) * kGame7Celula,
                (static_cast<float>(maze.Linhas() - 1) * 0.5f - static_cast<float>(cell.y)) * kGame7Celula};
    }
    glm::vec2 At() const { return glm::vec2(h.Get("Player").LocalPosition()); }
    /// The cell the avatar is in.
    glm::ivec2 Cell() const {
        const glm::vec2 at = At();
        return {static_cast<int>(std::lround(at.x / kGame7Celula + static_cast<float>(maze.Colunas() - 1) * 0.5f)),
                static_cast<int>(std::lround(static_cast<float>(maze.Linhas() - 1) * 0.5f - at.y / kGame7Celula))};
    }
    bool Asking() const { return h.Active("CanvasPergunta"); }
    bool AtMiddle(glm::ivec2 cell) const { return glm::distance(At(), Middle(cell)) < 0.01f; }
    /// The avatar faces left (mirrored about its vertical axis).
    bool Mirrored() const { return h.Get("Player").WorldMatrix()[0][0] < 0; }

    /// The cells from the avatar's to `to`, the shortest way.
    std::vector<glm::ivec2> Route(glm::ivec2 to) const {
        const glm::ivec2 from = Cell();
        std::map<std::pair<int, int>, glm::ivec2> came{{{from.x, from.y}, from}};
        std::deque<glm::ivec2> open{from};
        while (!open.empty() && open.front() != to) {
            const glm::ivec2 at = open.front();
            open.pop_front();
            for (const glm::ivec2 step : {glm::ivec2(1, 0), glm::ivec2(-1, 0), glm::ivec2(0, 1), glm::ivec2(0, -1)}) {
                const glm::ivec2 next = at + step;
                if (!maze.Chao(next) || came.count({next.x, next.y})) continue;
                came[{next.x, next.y}] = at;
                open.push_back(next);
            }
        }
        std::vector<glm::ivec2> route{to};
        while (route.back() != from) route.push_back(came.at({route.back().x, route.back().y}));
        std::reverse(route.begin(), route.end());
        return route;
    }

    /// Walks to `to` as a player does: presses the direction of the first straight stretch of the way,
    /// and the next one as the avatar nears each corner (where it turns); stops at `to` (just past it, or
    /// where its corridor ends) or as soon as a question opens. Fails when the avatar does not get there.
    void WalkTo(glm::ivec2 to, double most = 20) {
        const auto route = Route(to);
        std::vector<std::pair<glm::ivec2, glm::ivec2>> stretches;  // (direction, where it ends)
        for (std::size_t i = 1; i < route.size(); ++i) {
            const glm::ivec2 step = route[i] - route[i - 1];
            if (!stretches.empty() && stretches.back().first == step)
                stretches.back().second = route[i];
            else
                stretches.emplace_back(step, route[i]);
        }
        if (stretches.empty()) return;
        h.Click(Button(stretches[0].first));
        for (std::size_t k = 0; k < stretches.size(); ++k) {
            const glm::vec2 along(stretches[k].first.x, -stretches[k].first.y);
            const bool last = k + 1 == stretches.size();
            for (double t = 0;; t += Harness::kFrame) {
                if (Asking()) return;
                const float left = glm::dot(Middle(stretches[k].second) - At(), along);
                if (last && left <= 2.5f) return;
                if (!last && left <= 40) {
                    h.Click(Button(stretches[k + 1].first));
                    break;
                }
                ASSERT_LT(t, most) << "the avatar did not reach column " << stretches[k].second.x << ", row "
                                   << stretches[k].second.y;
                h.Steps(1);
            }
        }
    }
    static const char* Button(glm::ivec2 step) {
        return step.x > 0 ? "Direita" : step.x < 0 ? "Esquerda" : step.y < 0 ? "Cima" : "Baixo";
    }

    /// Walks to the nearest chest left, by the way, until its question opens.
    void ToChest() {
        std::vector<glm::ivec2> chests;
        for (const glm::ivec2 cell : maze.Onde(kGame7Bau))
            if (HasChest(cell)) chests.push_back(cell);
        ASSERT_FALSE(chests.empty());
        std::sort(chests.begin(), chests.end(),
                  [this](glm::ivec2 a, glm::ivec2 b) { return Route(a).size() < Route(b).size(); });
        WalkTo(chests.front());
        ASSERT_TRUE(Asking()) << "no question opened at column " << chests.front().x << ", row " << chests.front().y;
    }
    bool HasChest(glm::ivec2 cell) const {
        for (const auto& child : h.Get("Labirinto").Children())
            if (child->name == "Bau" && !child->DestroyPending() && glm::distance(glm::vec2(child->LocalPosition()), Middle(cell)) < 1)
                return true;
        return false;
    }

    /// The answer button showing the open question's owner, or else one showing someone else.
    std::string Resposta(bool certa) const {
        for (std::size_t i = 0; i < Jogo().BotoesResp.size(); ++i) {
            const std::string name = "Resposta" + std::to_string(i);
            if ((h.Text(name) == Jogo().Atual().Resposta) == certa) return name;
        }
        ADD_FAILURE() << "no such answer";
        return "";
    }
    /// Answers the open question and waits until the maze walks on.
    void Answer(bool certa) {
        h.Click(Resposta(certa));
        h.Run(Game7_Principal::kVolta + Harness::kFrame);
    }
    /// Walks off the chest it stands on (a wrong answer leaves it there) and back onto it.
    void StepOffAndBack() {
        const glm::ivec2 chest = Cell();
        for (const glm::ivec2 step : {glm::ivec2(1, 0), glm::ivec2(-1, 0), glm::ivec2(0, 1), glm::ivec2(0, -1)}) {
            if (!maze.Chao(chest + step)) continue;
            WalkTo(chest + step);
            WalkTo(chest);
            return;
        }
    }
    /// Runs until the result screen (the game waits 2 s after its end).
    void ToScore() { h.Run(2.1); }
};
