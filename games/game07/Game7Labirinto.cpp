/*
 * Answers questions about a maze kept as rows of text. Celula reads one cell and treats anything
 * outside the rows as wall; the searches look at cells through it or through Chao. That is why
 * they can step past an edge without a bounds test of their own. Nothing here changes the rows, so
 * the results depend on the drawing alone.
 */
#include "games/game07/Game7Labirinto.hpp"

#include <array>

#include "games/game07/Game7Rule.hpp"

char Game7Labirinto::Celula(glm::ivec2 celula) const {
    // The width comes from the first row, so the index below holds only when the rows are equally
    // wide.
    if (celula.y < 0 || celula.y >= Linhas() || celula.x < 0 || celula.x >= Colunas()) return kGame7Parede;
    return linhas_[static_cast<std::size_t>(celula.y)][static_cast<std::size_t>(celula.x)];
}

bool Game7Labirinto::Chao(glm::ivec2 celula) const { return Celula(celula) != kGame7Parede; }

std::vector<glm::ivec2> Game7Labirinto::Onde(char kind) const {
    std::vector<glm::ivec2> cells;
    for (int y = 0; y < Linhas(); ++y)
        for (int x = 0; x < Colunas(); ++x)
            if (Celula({x, y}) == kind) cells.emplace_back(x, y);
    return cells;
}

std::vector<Game7Labirinto::Corredor> Game7Labirinto::Corredores() const {
    std::vector<Corredor> corredores;
    const auto walk = [&](glm::ivec2 de, glm::ivec2 passo, bool vertical) {
        // In "#..B#" the walk starts at column 1 and ends at column 3; columns 2 and 3 are refused
        // as starts because floor lies before them.
        if (!Chao(de) || Chao(de - passo)) return;  // a corridor starts where the floor before it ends
        glm::ivec2 ate = de;
        while (Chao(ate + passo)) ate += passo;
        if (ate != de) corredores.push_back({de, ate, vertical});
    };
    for (int y = 0; y < Linhas(); ++y)
        for (int x = 0; x < Colunas(); ++x) walk({x, y}, {1, 0}, false);
    for (int x = 0; x < Colunas(); ++x)
        for (int y = 0; y < Linhas(); ++y) walk({x, y}, {0, 1}, true);
    return corredores;
}

int Game7Labirinto::Alcancaveis(glm::ivec2 de) const {
    if (!Chao(de)) return 0;
    std::vector<bool> visto(static_cast<std::size_t>(Linhas() * Colunas()), false);
    const auto index = [this](glm::ivec2 c) { return static_cast<std::size_t>(c.y * Colunas() + c.x); };
    std::vector<glm::ivec2> pendentes{de};
    visto[index(de)] = true;
    int count = 0;
    constexpr std::array<glm::ivec2, 4> kVizinhos{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
    while (!pendentes.empty()) {
        const glm::ivec2 at = pendentes.back();
        pendentes.pop_back();
        ++count;
        for (const glm::ivec2 passo : kVizinhos) {
            const glm::ivec2 next = at + passo;
            if (!Chao(next) || visto[index(next)]) continue;
            // Marked when queued, not when visited, so a cell with two visited neighbours is
            // counted once.
            visto[index(next)] = true;
            pendentes.push_back(next);
        }
    }
    return count;
}

glm::ivec2 Game7Labirinto::Praca() const {
    for (int y = 0; y + 1 < Linhas(); ++y)
        for (int x = 0; x + 1 < Colunas(); ++x)
            if (Chao({x, y}) && Chao({x + 1, y}) && Chao({x, y + 1}) && Chao({x + 1, y + 1})) return {x, y};
    return {-1, -1};
}
