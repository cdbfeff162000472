#pragma once
#include <string>
#include <vector>

#include <glm/vec2.hpp>

/// The maze as content/game07.json draws it: rows of cells from the top, one character a cell (see
/// Game7Rule.hpp: a wall, plain floor, the start, a chest, a gift). A cell is named by its column and
/// row, (0, 0) at the top left. Anything outside the rows is wall.
class Game7Labirinto {
public:
    /// A straight corridor: two or more floor cells next to each other in a row (from `de` rightwards)
    /// or a column (from `de` downwards), as far as the floor goes.
    struct Corredor {
        glm::ivec2 de{0, 0};
        glm::ivec2 ate{0, 0};
        bool vertical = false;
        bool operator==(const Corredor&) const = default;
    };

    Game7Labirinto() = default;
    explicit Game7Labirinto(std::vector<std::string> linhas) : linhas_(std::move(linhas)) {}

    int Colunas() const { return linhas_.empty() ? 0 : static_cast<int>(linhas_[0].size()); }
    int Linhas() const { return static_cast<int>(linhas_.size()); }
    const std::vector<std::string>& Desenho() const { return linhas_; }
    char Celula(glm::ivec2 celula) const;
    bool Chao(glm::ivec2 celula) const;
    /// The cells drawn with `kind`, in reading order.
    std::vector<glm::ivec2> Onde(char kind) const;
    /// Every corridor: the rows' in reading order, then the columns' from the left.
    std::vector<Corredor> Corredores() const;
    /// How many floor cells can be walked to from `de` (itself included).
    int Alcancaveis(glm::ivec2 de) const;
    /// The top-left cell of the first square of four floor cells, or (-1, -1) when every corridor is
    /// one cell wide.
    glm::ivec2 Praca() const;

private:
    std::vector<std::string> linhas_;
};
