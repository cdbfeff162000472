#pragma once
#include "engine/resource/ContentRules.hpp"

/// Every shipped content file that has a rule: the shared files, then one line per game, each
/// game's rule taken from its own folder. The checker tool, the game's readers and the tests all
/// use this one table.
const engine::ContentRules& ShippedContentRules();
