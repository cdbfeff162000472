#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/resource/ContentRules.hpp"

namespace {

using engine::ContentError;
using engine::ContentFile;
using nlohmann::json;

/// Every effect the games play, leaving out `missing`.
json EffectsWithout(const std::string& missing = "") {
    json effects;
    for (const char* name : {"click", "pop", "right", "wrong", "whoosh", "pass", "fail", "flip", "tick"})
        if (name != missing) effects[name] = "synth 0.1 sine 440";
    return effects;
}

ContentFile Effects() { return ContentFile::Parse(engine::kEffectsFile, EffectsWithout().dump()); }

json Game01(int rounds = 8) {
    json game = {{"audioInstrucao", "Listen, then tap."}, {"rounds", json::array()}, {"cards", json::array()}};
    for (int i = 0; i < rounds; ++i)
        game["rounds"].push_back({{"palavra", {"red", "blue"}}, {"audioRodada", {"Red.", "Blue."}}});
    for (int i = 0; i < 14; ++i) game["cards"].push_back({{"palavra", "apple"}, {"figura", "🍎"}});
    game["cards"][1]["figura"] = "👩‍🚀";  // a joined emoji is one picture
    return game;
}

/// A good game 1 file with the value at `pointer` replaced.
json Game01With(const std::string& pointer, json value) {
    json game = Game01();
    game[json::json_pointer(pointer)] = std::move(value);
    return game;
}

json Game01Without(const std::string& field) {
    json game = Game01();
    game.erase(field);
    return game;
}

struct RuleCase {
    const char* name;
    const char* file;
    json content;
    const char* message;  ///< empty: the content passes
};

void PrintTo(const RuleCase& param, std::ostream* out) { *out << param.name; }

class ContentRulesTest : public testing::TestWithParam<RuleCase> {};

TEST_P(ContentRulesTest, ChecksShippedFileRules) {
    const auto& param = GetParam();
    const auto file = ContentFile::Parse(param.file, param.content.dump());
    try {
        engine::CheckContent(file, Effects());
        EXPECT_STREQ(param.message, "");
    } catch (const ContentError& error) {
        EXPECT_STREQ(error.what(), param.message);
    }
}

const RuleCase kCases[] = {
    {"GoodGame01Passes", "content/game01.json", Game01(), ""},
    {"TooFewRounds", "content/game01.json", Game01(7),
     R"(content/game01.json: field "rounds": expected at least 8 records, found 7)"},
    {"TooManyWords", "content/game01.json", Game01With("/rounds/2/palavra", {"a", "b", "c", "d", "e", "f"}),
     R"(content/game01.json: record 3 of "rounds": field "palavra": expected 2 to 5 words, found 6)"},
    {"LineMissingForAWord", "content/game01.json", Game01With("/rounds/0/audioRodada", {"Red."}),
     R"(content/game01.json: record 1 of "rounds": field "audioRodada": expected exactly 2 lines, found 1)"},
    {"SpokenInstructionMissing", "content/game01.json", Game01Without("audioInstrucao"),
     R"(content/game01.json: field "audioInstrucao": is missing)"},
    {"PictureIsNotAnEmoji", "content/game01.json", Game01With("/cards/4/figura", "apple"),
     R"(content/game01.json: record 5 of "cards": field "figura": expected an emoji picture, found "apple")"},
    {"BlankLine", "content/score.json", {{"AudiosCorretos", {"Well done!"}}, {"AudiosErros", {" "}}},
     R"(content/score.json: field "AudiosErros": line 1 is blank)"},
    {"NoLines", "content/score.json", {{"AudiosCorretos", {"Well done!"}}, {"AudiosErros", json::array()}},
     R"(content/score.json: field "AudiosErros": expected at least 1 line, found 0)"},
    {"UnknownEffect", "content/intro.json", {{"audioIntro", {"Hello!", "fx:boom"}}},
     R"(content/intro.json: field "audioIntro": "fx:boom" names no effect of content/effects.json)"},
    {"CurlyApostrophe", "content/intro.json", {{"audioIntro", {"Let’s go!"}}},
     "content/intro.json: field \"audioIntro\": \"Let’s go!\" is not a line to speak "
     "(plain English text: write ' not ’, no accents)"},
    {"ClipKeyHoldsNumber", "content/other.json", {{"items", {{{"audioName", 3}}}}},
     "content/other.json: record 1 of \"items\": field \"audioName\": "
     "expected a line to speak or \"fx:NAME\", or a list of them"},
    {"StandardEffectMissing", engine::kEffectsFile, EffectsWithout("tick"),
     R"(content/effects.json: field "tick": is missing (the games play it))"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ContentRulesTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<RuleCase>& info) { return info.param.name; });

TEST(ClipReferencesTest, FindsEveryAudioKeyAtAnyDepthWithItsPlace) {
    const auto file = ContentFile::Parse("content/x.json", R"({
      "AudiosCorretos": ["Well done!"],
      "audioTitle": "fx:pop",
      "title": "not a clip",
      "rounds": [{"palavra": ["cat"], "audioRodada": ["Cat."]}],
      "texts": {"audioHelp": "Drag the cat."}
    })");
    std::vector<std::string> found;
    for (const auto& reference : engine::ClipReferences(file))
        found.push_back(reference.record.Error(reference.field, reference.text).what());
    EXPECT_EQ(found, (std::vector<std::string>{
                         R"(content/x.json: field "AudiosCorretos": Well done!)",
                         R"(content/x.json: field "audioTitle": fx:pop)",
                         R"(content/x.json: record 1 of "rounds": field "audioRodada": Cat.)",
                         R"(content/x.json: field "texts": field "audioHelp": Drag the cat.)",
                     }));
}

TEST(ClipReferencesTest, EffectsFileNamesEachOfItsEffects) {
    const auto references = engine::ClipReferences(Effects());
    ASSERT_FALSE(references.empty());
    EXPECT_EQ(references.front().text, "fx:click");
    EXPECT_EQ(references.front().field, "click");
}

}  // namespace
