/*
 * Builds the table entries for the shared content files, pairing each path with a function that
 * checks the file and reports a bad one by throwing.
 */
#include "content/rules/SharedRules.hpp"

using engine::AtLeast;
using engine::ContentFile;
using engine::Text;
using engine::Texts;

namespace {

const char* const kStandardEffects[] = {"click", "pop", "right", "wrong", "whoosh", "pass", "fail", "flip", "tick"};

void CheckEffects(const ContentFile& file) {
    for (const char* name : kStandardEffects)
        if (!file.Has(name)) throw file.Error(name, "is missing (the games play it)");
    // Covers extra effects as well as the standard ones. Searching backwards from position 0 can
    // match only at the start, so "synth 0.1" passes and " synth" does not.
    for (const auto& name : file.Fields())
        if (Text(file, name).rfind("synth", 0) != 0)
            throw file.Error(name, "expected sox effects starting with \"synth\"");
}

void CheckIntro(const ContentFile& file) { Texts(file, "audioIntro", AtLeast(1), "line"); }

void CheckScore(const ContentFile& file) {
    Texts(file, "AudiosCorretos", AtLeast(1), "line");
    Texts(file, "AudiosErros", AtLeast(1), "line");
}

}  // namespace

engine::ContentRules SharedContentRules() {
    return {
        {kEffectsFile, false, CheckEffects},
        {"content/intro.json", false, CheckIntro},
        {"content/score.json", false, CheckScore},
    };
}
