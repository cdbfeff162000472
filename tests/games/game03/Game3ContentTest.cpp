/*
 * Checks Game 3's content in two ways. The shipped file is loaded through the engine and must fill
 * the whole game, while files built in memory go through ContentFile::Parse and then
 * Game3Content::Read. Those start from Cards(), and a test changes one value, so a failure points
 * at that change.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/audio/ClipLibrary.hpp"
#include "games/game03/Game3Content.hpp"
#include "games/game03/Game3_Principal.hpp"
#include "tests/support/Harness.hpp"

namespace {

using nlohmann::json;

class Game3ContentTest : public ::testing::Test {
protected:
    Harness h;
};

TEST_F(Game3ContentTest, TheShippedFileHasEightPairsSixteenPiecesAndEveryClip) {
    const Game3Content content = Game3Content::Load(h.Engine().GetResources(), h.Engine().Clips());
    ASSERT_EQ(content.Lista.size(), static_cast<std::size_t>(Game3_Principal::kPecas));
    std::set<std::string> pieces;
    // A set drops duplicates, so the sizes match only if no two records share a picture.
    for (const auto& info : content.Lista) pieces.insert(info.ImgPeca);
    EXPECT_EQ(pieces.size(), content.Lista.size()) << "each place of the picture has its own piece";
    ASSERT_GE(content.Audio.size(), static_cast<std::size_t>(Game3_Principal::kPares));
    for (const auto& clip : content.Audio) EXPECT_GT(clip.length, 0) << clip.id;
    EXPECT_GT(content.FraseFinal.length, 0);
    EXPECT_FALSE(content.AudioTakeCare.Empty());
}

json Cards() {
    json file = {{"Lista", json::array()}, {"Audio", json::array()}, {"AudioTakeCare", "Bye."}, {"audioFraseFinal", "Well done."}};
    // k / 2 gives cards 0 and 1 the ID 0 and cards 14 and 15 the ID 7: eight pairs. Texts all
    // differ, so a test can create a clash by copying just one.
    for (int k = 0; k < 16; ++k) file["Lista"].push_back({{"Frase", "Text " + std::to_string(k)}, {"ID", k / 2}, {"ImgPeca", "🌼"}});
    return file;
}

struct ReadCase {
    const char* name;
    const char* pointer;
    json value;
    const char* message;
};

class Game3ReadTest : public Game3ContentTest, public testing::WithParamInterface<ReadCase> {};

TEST_P(Game3ReadTest, RefusesWhatTheGameCannotPlay) {
    json file = Cards();
    // The pointer counts from 0 but the messages count from 1, so "/Lista/2/ID" is reported as
    // record 3.
    file[json::json_pointer(GetParam().pointer)] = GetParam().value;
    try {
        Game3Content::Read(engine::ContentFile::Parse("content/game03.json", file.dump()), h.Engine().Clips());
        // Reached only if Read threw nothing; without it an accepted file would pass unnoticed.
        ADD_FAILURE() << "read";
    } catch (const engine::ContentError& error) {
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

const ReadCase kReadCases[] = {
    {"ThreeCardsOfOnePair", "/Lista/2/ID", 0,
     R"(content/game03.json: record 3 of "Lista": field "ID": pair 0 already has two cards)"},
    {"OneTextInTwoPairs", "/Lista/5/Frase", "Text 0",
     R"(content/game03.json: record 6 of "Lista": field "Frase": "Text 0" is also the text of card 1, of another pair)"},
};

INSTANTIATE_TEST_SUITE_P(Cases, Game3ReadTest, testing::ValuesIn(kReadCases),
                         [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST_F(Game3ContentTest, BothCardsOfAPairMayShareOneText) {
    json file = Cards();
    // Cards 0 and 1 both have ID 0, so this is no clash, unlike card 5, which belongs to pair 2.
    file["Lista"][1]["Frase"] = "Text 0";
    const auto content = Game3Content::Read(engine::ContentFile::Parse("content/game03.json", file.dump()), h.Engine().Clips());
    EXPECT_EQ(content.Lista[1].Frase, "Text 0");
}

}  // namespace
