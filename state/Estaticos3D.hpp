#pragma once
#include <functional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Ref.hpp"
#include "engine/core/SceneObject.hpp"

/// The game state shared by every scene for the whole run; never saved as a whole. Defaults hold
/// from the first use; scene changes never reset it. Tests call Reset() between cases.
class Estaticos3D {
public:
    /// 3D flag of the profile about to be entered: "S" world mode, "N" the 2D games menu.
    static inline std::string COM3D = "S";
    /// Name of the logged-in profile; written only by entering a profile.
    static inline std::string Logado;
    /// Type number of the kiosk entered last.
    static inline int Loja = 0;
    /// Number 1..16 of the current mini-game.
    static inline int GameAtual = 0;
    /// Points 0..10 of the mini-game that just ended.
    static inline int PONTOS = 0;
    /// Where the character was when the world last opened the games menu or its own menu, in the ride
    /// of the profile being played: entering a profile sets it back to (0, 0, 0).
    static inline glm::vec3 Ultima_Pos{0, 0, 0};
    static inline bool SOMPAUSADO = false;
    /// Which screen the end scene shows: true its first, false its second.
    static inline bool FIM = false;
    static inline engine::Ref<engine::SceneObject> Game4_Colidiu;
    static inline bool Tacando = false;
    /// Student name shown on the score board: the name of the profile entered last (until then a
    /// placeholder).
    static inline std::string Aluno = "Tessu";
    static inline int GRANA = 0;
    static inline bool Pausa = false;
    /// Interface language: 0 English, 1 Portuguese, 2 Spanish. Holds for the run, not stored.
    static inline int IDIOMA = 0;
    static inline std::function<void()> RespSim;
    static inline std::function<void()> RespNao;
    static inline float eixoX = 0;
    static inline float eixoY = 0;
    static inline float eixoX2 = 0;
    static inline float eixoY2 = 0;
    static inline bool chamandoDid = false;

    /// A copy of the loading overlay template "Load" in the current scene.
    static void CarregaLoad();
    /// A copy of the back button template "Voltar" in the current scene.
    static void CarregaVoltar();
    /// Stores Ultima_Pos under <Logado>_X, _Y, _Z; nothing while it is (0, 0, 0), before any ride of the
    /// profile (a 2D profile's pass keeps whatever position its world rides stored).
    static void GravaPos();
    /// The stored position of the logged-in profile; 0 for each missing part.
    static glm::vec3 PegaPos();
    /// Opens the yes/no prompt with question `v`; `deleteSim` runs on yes, `nao` on no. Each call replaces
    /// both callbacks, also for prompts already open.
    static void Pergunta(const std::string& v, std::function<void()> deleteSim, std::function<void()> nao);
    /// Shows the loading overlay, keeps the points in PONTOS and loads the result screen "Score".
    static void FinalizaDidatico(int v);

    static void Reset();
};

namespace Tessu {

/// Difficulty level and the world character's collision reaction.
class Estaticos {
public:
    static inline int Nivel = 0;
    static inline bool PAUSADO = false;

    /// The world character bumped into an obstacle: a copy of the hit effect "Batida", and 0.1 less
    /// energy through the world controller on "Controle". Defined with the world, which it reaches into.
    static void Colidiu();
};

}  // namespace Tessu
