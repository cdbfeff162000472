/*
 * Checks that content records hold what the game needs beyond their JSON types, and gathers the
 * sound clips they name. The field helpers read through ContentRecord, then test counts, blankness
 * or emoji, and throw through the same record so that a message names the file, record and field.
 * CheckContent runs the table's rule for a file first and then tests each clip reference, either
 * as speakable text or as an effect looked up in the file of effects. Nothing is stored between
 * calls, and the first problem ends a check.
 */
#include "engine/resource/ContentRules.hpp"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

// Appends a plain "s" for any count but 1 (0 gives "0 words"), so `noun` must form its plural that
// way.
std::string Plural(std::size_t count, const std::string& noun) {
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

/// "exactly 2 lines", "at least 8 records", "2 to 5 words".
std::string Phrase(Count count, const std::string& noun) {
    if (count.min == count.max) return "exactly " + Plural(count.min, noun);
    if (count.max == kNoLimit) return "at least " + Plural(count.min, noun);
    return std::to_string(count.min) + " to " + Plural(count.max, noun);
}

void Expect(const ContentRecord& record, const std::string& field, std::size_t found, Count count,
            const std::string& noun) {
    // Both bounds are inclusive, and with kNoLimit as the maximum the second test cannot be true.
    // For Between(2, 5) and 6 entries the message reads "expected 2 to 5 words, found 6".
    if (found < count.min || found > count.max)
        throw record.Error(field, "expected " + Phrase(count, noun) + ", found " + std::to_string(found));
}

// Empty text counts as blank too, since all_of is true for an empty range.
bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t' || c == '\n'; });
}

/// The code points of UTF-8 `text`, or nothing when it is not valid UTF-8.
std::vector<std::uint32_t> CodePoints(const std::string& text) {
    // Empty text also gives an empty list, so a caller cannot tell it from a decoding failure;
    // IsEmoji rejects both.
    std::vector<std::uint32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The high bits of the first byte give the sequence length. A continuation byte in first
        // place matches no pattern and gets 0.
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        // Testing the length here keeps text[i + k] below inside the string when a sequence is cut
        // short.
        if (length == 0 || i + length > text.size()) return {};
        // The mask keeps the payload bits of the first byte, and each further byte adds six. F0 9F
        // 8D 8E has length 4, so the mask is 0x07 and the point grows 0, 0x1F, 0x7CD, 0x1F34E.
        std::uint32_t point = length == 1 ? lead : lead & (0xFF >> (length + 1));
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next >> 6) != 0x2) return {};
            point = (point << 6) | (next & 0x3F);
        }
        points.push_back(point);
        i += length;
    }
    return points;
}

bool Pictograph(std::uint32_t point) {
    return (point >= 0x2190 && point <= 0x2BFF) || (point >= 0x1F000 && point <= 0x1FAFF) || point == 0x00A9 ||
           point == 0x00AE || point == 0x3030 || point == 0x303D || point == 0x3297 || point == 0x3299;
}

/// Joiners, variation selectors, keycaps and tags that glue pictographs into one emoji.
bool EmojiGlue(std::uint32_t point) {
    return point == 0x200D || point == 0xFE0F || point == 0xFE0E || point == 0x20E3 ||
           (point >= 0xE0020 && point <= 0xE007F);
}

// The first point must be a pictograph, so glue alone fails. U+1F469 U+200D U+1F680 passes as
// pictograph, joiner, pictograph, while a letter at any position fails.
bool IsEmoji(const std::string& text) {
    const auto points = CodePoints(text);
    return !points.empty() && Pictograph(points.front()) &&
           std::all_of(points.begin(), points.end(),
                       [](std::uint32_t point) { return Pictograph(point) || EmojiGlue(point); });
}

/// A line to speak is plain English for the voice: printable ASCII with a letter in it (a curly
/// apostrophe or an accent would be misread).
void CheckSpokenLine(const ClipReference& reference) {
    const std::string& text = reference.text;
    // isalpha is undefined for negative values, hence the cast. This test also rejects empty text,
    // which the all_of below would let through.
    const bool letter =
        std::any_of(text.begin(), text.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
    // Bytes of multi-byte UTF-8 fail whether char is signed or not: they are either negative or
    // above 0x7E.
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
    if (!letter || !plain)
        throw reference.record.Error(
            reference.field, "\"" + text + "\" is not a line to speak (plain English text: write ' not ’, no accents)");
}

// Searching backwards from position 0 makes rfind a prefix test: "audioIntro" matches,
// "introAudio" does not.
bool IsClipKey(const std::string& key) { return key.rfind("audio", 0) == 0 || key.rfind("Audio", 0) == 0; }

// Walks the raw JSON depth first and descends through Record and Records, so each reference
// carries the innermost record and an error about it names the right place.
void Collect(const ContentRecord& record, std::vector<ClipReference>& references) {
    for (const auto& item : record.Json().items()) {
        const std::string& key = item.key();
        const nlohmann::json& value = item.value();
        if (IsClipKey(key)) {
            if (value.is_string()) {
                references.push_back({value.get<std::string>(), record, key});
                continue;
            }
            // An empty list passes and adds no references; a number, null, object or mixed list
            // throws.
            if (!value.is_array() ||
                !std::all_of(value.begin(), value.end(), [](const nlohmann::json& v) { return v.is_string(); }))
                throw record.Error(key, "expected a line to speak or \"fx:NAME\", or a list of them");
            for (const auto& line : value) references.push_back({line.get<std::string>(), record, key});
        } else if (value.is_object()) {
            Collect(record.Record(key), references);
        } else if (value.is_array() && !value.empty() &&
                   std::all_of(value.begin(), value.end(), [](const nlohmann::json& v) { return v.is_object(); })) {
            // Records reads each entry as an object, so only lists made wholly of objects get
            // here.
            for (const auto& inner : record.Records(key)) Collect(inner, references);
        }
    }
}

}  // namespace

// The text is returned as written, with any surrounding spaces kept.
std::string Text(const ContentRecord& record, const std::string& field) {
    std::string text = record.String(field);
    if (Blank(text)) throw record.Error(field, "is blank");
    return text;
}

std::vector<std::string> Texts(const ContentRecord& record, const std::string& field, Count count,
                               const std::string& noun) {
    std::vector<std::string> texts = record.Strings(field);
    Expect(record, field, texts.size(), count, noun);
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (Blank(texts[i])) throw record.Error(field, noun + " " + std::to_string(i + 1) + " is blank");
    return texts;
}

std::vector<ContentRecord> Records(const ContentRecord& record, const std::string& field, Count count) {
    std::vector<ContentRecord> records = record.Records(field);
    Expect(record, field, records.size(), count, "record");
    return records;
}

void Emoji(const ContentRecord& record, const std::string& field) {
    const std::string text = record.String(field);
    if (!IsEmoji(text)) throw record.Error(field, "expected an emoji picture, found \"" + text + "\"");
}

// The count is checked first, then each picture, so a wrong count is reported ahead of a bad
// picture.
std::vector<std::string> Emojis(const ContentRecord& record, const std::string& field, Count count) {
    std::vector<std::string> pictures = record.Strings(field);
    Expect(record, field, pictures.size(), count, "picture");
    for (std::size_t i = 0; i < pictures.size(); ++i)
        if (!IsEmoji(pictures[i]))
            throw record.Error(field, "picture " + std::to_string(i + 1) + ": expected an emoji picture, found \"" +
                                          pictures[i] + "\"");
    return pictures;
}

std::vector<ClipReference> ClipReferences(const ContentFile& file, const std::string& effectsFile) {
    std::vector<ClipReference> references;
    if (file.File() == effectsFile) {
        // The effect names are the top-level fields, so a field "click" becomes "fx:click" and the
        // values beneath are not walked. The file is recognised by comparing names, so both must
        // be spelled alike.
        for (const auto& name : file.Fields()) references.push_back({kEffectPrefix + name, file, name});
        return references;
    }
    Collect(file, references);
    return references;
}

std::vector<std::string> MissingRequiredFiles(const ContentRules& rules, const Resources& resources) {
    std::vector<std::string> missing;
    for (const auto& rule : rules)
        if (!rule.optional && !resources.Exists(rule.file)) missing.push_back(rule.file);
    return missing;
}

void CheckRequiredFiles(const ContentRules& rules, const Resources& resources) {
    const auto missing = MissingRequiredFiles(rules, resources);
    // No record has been read at this point, so the record and field of the error stay empty.
    if (!missing.empty()) throw ContentError(missing.front(), "", "", "file is missing");
}

void CheckContent(const ContentRules& rules, const ContentFile& file, const ContentFile& effects) {
    // A file without a rule skips straight to the clip checks. Where there is one, its error comes
    // before any clip error.
    for (const auto& rule : rules)
        if (rule.file == file.File()) rule.check(file);
    const std::string prefix = kEffectPrefix;
    for (const auto& reference : ClipReferences(file, effects.File())) {
        if (reference.text.rfind(prefix, 0) != 0) {
            // The prefix is cut off before the lookup: "fx:click" needs a field "click" in
            // `effects`.
            CheckSpokenLine(reference);
        } else if (!effects.Has(reference.text.substr(prefix.size()))) {
            throw reference.record.Error(reference.field,
                                         "\"" + reference.text + "\" names no effect of " + effects.File());
        }
    }
}

}  // namespace engine
