/*
 * Assembles one rules table, shared entries first and then one entry per game in number order, and
 * hands out the same instance on each call.
 */
#include "content/rules/ShippedRules.hpp"

#include "content/rules/SharedRules.hpp"
#include "games/game01/Game1Rule.hpp"
#include "games/game02/Game2Rule.hpp"
#include "games/game03/Game3Rule.hpp"
#include "games/game04/Game4Rule.hpp"
#include "games/game05/Game5Rule.hpp"
#include "games/game06/Game6Rule.hpp"
#include "games/game07/Game7Rule.hpp"
#include "games/game08/Game8Rule.hpp"
#include "games/game09/Game9Rule.hpp"
#include "games/game10/Game10Rule.hpp"
#include "games/game11/Game11Rule.hpp"
#include "games/game12/Game12Rule.hpp"
#include "games/game13/Game13Rule.hpp"
#include "games/game14/Game14Rule.hpp"
#include "games/game15/Game15Rule.hpp"
#include "games/game16/Game16Rule.hpp"

const engine::ContentRules& ShippedContentRules() {
    // The lambda runs once, on the first call, and the language makes that initialisation safe
    // across threads. Later calls cost only a check, and the returned reference stays valid until
    // static objects are destroyed at exit.
    static const engine::ContentRules rules = [] {
        // The shared rules arrive by value, so appending the games' entries changes this table
        // alone.
        engine::ContentRules table = SharedContentRules();
        // A game adds its rule here (a function in games/gameNN/GameNRule.cpp).
        table.push_back(Game1Rule());
        table.push_back(Game2Rule());
        table.push_back(Game3Rule());
        table.push_back(Game4Rule());
        table.push_back(Game5Rule());
        table.push_back(Game6Rule());
        table.push_back(Game7Rule());
        table.push_back(Game8Rule());
        table.push_back(Game9Rule());
        table.push_back(Game10Rule());
        table.push_back(Game11Rule());
        table.push_back(Game12Rule());
        table.push_back(Game13Rule());
        table.push_back(Game14Rule());
        table.push_back(Game15Rule());
        table.push_back(Game16Rule());
        return table;
    }();
    return rules;
}
