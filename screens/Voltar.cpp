/*
 * Passes the back button's press straight on to SaidaDoJogo.
 */
#include "screens/Voltar.hpp"

#include "frame/SaidaDoJogo.hpp"

void Voltar::Volta() { SaidaDoJogo(); }
