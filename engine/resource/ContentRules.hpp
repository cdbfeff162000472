#pragma once
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "engine/resource/ContentFile.hpp"
#include "engine/resource/Resources.hpp"

namespace engine {

/// A clip named by a content file: a line to speak, or "fx:NAME" for an effect of the file of
/// effects; `record` and `field` say where it is named.
struct ClipReference {
    std::string text;
    ContentRecord record;
    std::string field;
};

/// The prefix that marks an effect reference ("fx:click").
inline constexpr const char* kEffectPrefix = "fx:";

/// Every clip reference of `file`: each text, or list of texts, under a key whose name starts with
/// "audio" or "Audio", at any depth. Throws ContentError when such a key holds anything else.
/// When `file` is `effectsFile` (effect name -> sox effects), it names every effect it defines
/// instead, so each gets a clip whether or not content names it (the games' code plays "fx:click").
std::vector<ClipReference> ClipReferences(const ContentFile& file, const std::string& effectsFile);

// ---- Rule helpers: each reads a field and throws a ContentError naming it when it falls short.

/// How many entries a list may hold, said in messages as "exactly 2 lines", "at least 8 records",
/// "2 to 5 words".
struct Count {
    std::size_t min;
    std::size_t max;
};
inline constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();
inline Count AtLeast(std::size_t min) { return {min, kNoLimit}; }
inline Count Between(std::size_t min, std::size_t max) { return {min, max}; }
inline Count Exactly(std::size_t count) { return {count, count}; }

/// A text that is not blank.
std::string Text(const ContentRecord& record, const std::string& field);
/// A list of non-blank texts; `noun` names one entry in messages: "line", "word".
std::vector<std::string> Texts(const ContentRecord& record, const std::string& field, Count count,
                               const std::string& noun);
/// A list of records, returned so that each can be checked.
std::vector<ContentRecord> Records(const ContentRecord& record, const std::string& field, Count count);
/// One emoji picture ("🍎", "👩‍🚀"): pictographs and the glue that joins them, nothing else.
void Emoji(const ContentRecord& record, const std::string& field);
/// A list of emoji pictures, as Emoji checks each.
std::vector<std::string> Emojis(const ContentRecord& record, const std::string& field, Count count);

// ---- A rules table: what each file must hold beyond well-formed JSON. The engine names no file;
// the game assembles its table from the rules of each file's reader.

struct ContentRule {
    std::string file;  ///< relative to the data folder
    bool optional;     ///< an absent file is skipped (content still being written)
    void (*check)(const ContentFile&);
};
using ContentRules = std::vector<ContentRule>;

/// The required files of `rules` that `resources` lacks, in table order.
std::vector<std::string> MissingRequiredFiles(const ContentRules& rules, const Resources& resources);
/// Throws ContentError ("file is missing") for the first required file that `resources` lacks.
void CheckRequiredFiles(const ContentRules& rules, const Resources& resources);

/// Runs the rule of `rules` for `file` (if it has one) and checks each of its clip references: a
/// line to speak must be plain English text, an effect must be named in `effects`. Throws
/// ContentError at the first problem.
void CheckContent(const ContentRules& rules, const ContentFile& file, const ContentFile& effects);

}  // namespace engine
