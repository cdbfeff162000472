#pragma once
#include <string>

/// One item of the kiosks' shop, filled in by the world scene.
struct ItemLoja {
    std::string Nome;
    int Preco = 5;
    /// 1 = a drink (refills thirst); any other value = food (refills hunger).
    int tipo = 1;
};
