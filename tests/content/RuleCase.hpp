#pragma once
// Tests of content rules as tables of cases: a file's content and the problem the checker reports.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "content/rules/SharedRules.hpp"
#include "engine/resource/ContentRules.hpp"

namespace rule_case {

/// Every effect the games play, leaving out `missing`.
inline nlohmann::json EffectsWithout(const std::string& missing = "") {
    nlohmann::json effects;
    for (const char* name : {"click", "pop", "right", "wrong", "whoosh", "pass", "fail", "flip", "tick"})
        if (name != missing) effects[name] = "synth 0.1 sine 440";
    return effects;
}

inline engine::ContentFile Effects() { return engine::ContentFile::Parse(kEffectsFile, EffectsWithout().dump()); }

struct RuleCase {
    const char* name;
    const char* file;
    nlohmann::json content;
    const char* message;  ///< empty: the content passes
};

inline void PrintTo(const RuleCase& param, std::ostream* out) { *out << param.name; }

/// What CheckContent reports for the case's file by `rules`: its message, or "" when it passes.
inline std::string Problem(const engine::ContentRules& rules, const RuleCase& param) {
    try {
        engine::CheckContent(rules, engine::ContentFile::Parse(param.file, param.content.dump()), Effects());
        return "";
    } catch (const engine::ContentError& error) {
        return error.what();
    }
}

inline std::string Name(const testing::TestParamInfo<RuleCase>& info) { return info.param.name; }

}  // namespace rule_case
