#pragma once
#include <string>
#include <vector>

#include "engine/resource/ContentFile.hpp"
#include "engine/resource/Resources.hpp"

namespace engine {

/// A clip named by a content file: a line to speak, or "fx:NAME" for an effect of
/// content/effects.json; `record` and `field` say where it is named.
struct ClipReference {
    std::string text;
    ContentRecord record;
    std::string field;
};

/// The prefix that marks an effect reference ("fx:click").
inline constexpr const char* kEffectPrefix = "fx:";
/// The file that defines the effects: effect name -> sox effects (starting with "synth").
inline constexpr const char* kEffectsFile = "content/effects.json";

/// Every clip reference of `file`: each text, or list of texts, under a key whose name starts with
/// "audio" or "Audio", at any depth. Throws ContentError when such a key holds anything else.
/// The effects file names every effect it defines, so each gets a clip whether or not content
/// names it (the games' code plays "fx:click").
std::vector<ClipReference> ClipReferences(const ContentFile& file);

/// What one shipped content file must hold beyond well-formed JSON. A game adds one entry to the
/// table in ContentRules.cpp.
struct ContentRule {
    std::string file;  ///< relative to the data folder
    bool optional;     ///< an absent file is skipped (content still being written)
    void (*check)(const ContentFile&);
};

const std::vector<ContentRule>& ShippedContentRules();

/// The required files of the table that `resources` lacks, in table order.
std::vector<std::string> MissingRequiredFiles(const Resources& resources);
/// Throws ContentError ("file is missing") for the first required file that `resources` lacks.
void CheckRequiredFiles(const Resources& resources);

/// Runs the rule for `file` (if it has one) and checks each of its clip references: a line to
/// speak must be plain English text, an effect must be named in `effects`. Throws ContentError
/// at the first problem.
void CheckContent(const ContentFile& file, const ContentFile& effects);

}  // namespace engine
