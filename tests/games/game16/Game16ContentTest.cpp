/*
 * Checks the Game 16 content: the shipped TVs must be spoken and outnumber the places on the wall,
 * and a built document must be read in file order. Reading also refuses two TVs that share a
 * picture or a person, which is tested by copying one value within an otherwise good document.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/resource/ContentFile.hpp"
#include "games/game16/Game16.hpp"
#include "games/game16/Game16Content.hpp"
#include "tests/support/Harness.hpp"

namespace {

TEST(Game16ContentTest, EveryShippedTVIsSpokenAndHasMoreThanTheWallHolds) {
    Harness h;
    const Game16Content content = Game16Content::Load(h.Engine().GetResources(), h.Engine().Clips());
    // More people than TVs, so each game shows a different ten.
    EXPECT_GT(content.Televisoes.size(), static_cast<std::size_t>(Game16::kTelas));
    for (const auto& tv : content.Televisoes) {
        EXPECT_GT(tv.Audio.length, 0) << tv.palavra;
        EXPECT_GT(tv.audioPalavra.length, 0) << tv.palavra;
        EXPECT_NE(tv.figura, tv.imagemCorreta) << tv.palavra;
    }
}

// Builds the smallest change-ready document: every person and picture is different, while the
// place and both recordings are the same on all ten TVs. Reading accepts those repeats, so one
// copied person or picture is the only fault in a test that adds it.
nlohmann::json Arquivo() {
    nlohmann::json file = {{"Televisoes", nlohmann::json::array()}};
    const char* figuras[] = {"🧑‍⚕️", "🧑‍🌾", "🧑‍🍳", "🧑‍🚒", "🧑‍✈️", "🧑‍🏫", "👮", "🧑‍🚀", "🧑‍🔧", "🧑‍🎨"};
    for (int k = 0; k < 10; ++k)
        file["Televisoes"].push_back({{"palavra", "person " + std::to_string(k)},
                                      {"figura", figuras[k]},
                                      {"imagemCorreta", "🏠"},
                                      {"Audio", "I work here."},
                                      {"audioPalavra", "I'm a person."}});
    return file;
}

// Returns the message of the refusal, or an empty string if the document was read. Only a
// ContentError is caught; another exception would fail the calling test.
std::string Problema(const nlohmann::json& file) {
    Harness h;
    try {
        Game16Content::Read(engine::ContentFile::Parse(Game16Content::kFile, file.dump()), h.Engine().Clips());
    } catch (const engine::ContentError& error) {
        return error.what();
    }
    return "";
}

TEST(Game16ContentTest, ReadsTheTVsInFileOrder) {
    Harness h;
    const auto content =
        Game16Content::Read(engine::ContentFile::Parse(Game16Content::kFile, Arquivo().dump()), h.Engine().Clips());
    ASSERT_EQ(content.Televisoes.size(), 10u);
    EXPECT_EQ(content.Televisoes[3].palavra, "person 3");
    EXPECT_EQ(content.Televisoes[3].figura, "🧑‍🚒");
    EXPECT_EQ(content.Televisoes[3].imagemCorreta, "🏠");
}

TEST(Game16ContentTest, TwoTVsSharingAPictureOrAPersonAreRefused) {
    nlohmann::json figura = Arquivo();
    // Index 7 takes the picture of index 1. The later record gets the blame and the message points
    // back to the earlier one, both counted from 1: record 8 and TV 2.
    figura["Televisoes"][7]["figura"] = "🧑‍🌾";
    EXPECT_EQ(Problema(figura),
              R"(content/game16.json: record 8 of "Televisoes": field "figura": 🧑‍🌾 is the picture of TV 2 too)");
    // Starts from a fresh document, so the copied picture above cannot be what is refused here.
    nlohmann::json palavra = Arquivo();
    palavra["Televisoes"][4]["palavra"] = "person 0";
    EXPECT_EQ(Problema(palavra),
              R"(content/game16.json: record 5 of "Televisoes": field "palavra": "person 0" is on TV 1 too)");
}

}  // namespace
