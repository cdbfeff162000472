#pragma once
#include <string>
#include <vector>

/// Every key the game keeps in the preference store. `name` is the profile name exactly as typed;
/// numbers are plain decimal.
namespace StoredKeys {

inline const std::string Saves = "Saves";
inline std::string Grana(const std::string& name) { return name + "_Grana"; }
inline std::string Energia(const std::string& name) { return name + "_Energia"; }
inline std::string Sede(const std::string& name) { return name + "_Sede"; }
inline std::string Fome(const std::string& name) { return name + "_Fome"; }
inline std::string Sexo(const std::string& name) { return "Sexo_" + name; }
inline std::string X(const std::string& name) { return name + "_X"; }
inline std::string Y(const std::string& name) { return name + "_Y"; }
inline std::string Z(const std::string& name) { return name + "_Z"; }
/// Best points 0..10 of game `number` (1..16).
inline std::string Game(const std::string& name, int number) { return name + "_Game_" + std::to_string(number); }

constexpr int kGames = 16;

/// Every key of a profile (all sixteen best scores included), as a delete removes them.
std::vector<std::string> OfProfile(const std::string& name);

}  // namespace StoredKeys
