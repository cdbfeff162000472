/*
 * Collects one profile's 24 keys: eight fixed ones, then the best scores of games 1 to 16.
 */
#include "state/StoredKeys.hpp"

namespace StoredKeys {

std::vector<std::string> OfProfile(const std::string& name) {
    std::vector<std::string> keys{Grana(name), Energia(name), Sede(name), Fome(name), Sexo(name), X(name), Y(name), Z(name)};
    for (int n = 1; n <= kGames; ++n) keys.push_back(Game(name, n));
    return keys;
}

}  // namespace StoredKeys
