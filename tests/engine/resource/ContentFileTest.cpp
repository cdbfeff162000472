/*
 * Checks how ContentFile turns JSON text into typed fields and how it words its errors. A table of
 * cases sends a text through Parse and then through one typed read, and compares the complete
 * message, so place, field and wording are all fixed here. Separate tests cover reads that
 * succeed, the nesting limit, the parts an error carries besides its message, and a file that does
 * not exist. The texts are parsed from memory under made-up paths; the missing-file test alone
 * goes through Load.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/resource/ContentFile.hpp"

namespace {

using engine::ContentError;
using engine::ContentFile;

// The second round differs from the first in type: its "palavra" is a lone text instead of a list,
// and its "tempo" is 2.5. Reads of record 2 therefore fail where the same reads of record 1
// succeed, and several expected messages rest on that.
const char* const kGame = R"({
  "title": "Colours",
  "level": 2,
  "words": ["red", "blue"],
  "rounds": [
    {"palavra": ["red", "blue"], "tempo": 3},
    {"palavra": "green", "tempo": 2.5}
  ]
})";

// One failing read: `text` is parsed, `read` runs on the result, and either step may throw.
// `message` is the complete what() text. Cases that already fail while parsing carry an empty
// `read`.
struct ErrorCase {
    const char* name;
    const char* text;
    std::function<void(const ContentFile&)> read;
    const char* message;
};
// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as the raw bytes of the struct.
void PrintTo(const ErrorCase& param, std::ostream* out) { *out << param.name; }

class ContentFileErrorTest : public testing::TestWithParam<ErrorCase> {};

TEST_P(ContentFileErrorTest, NamesFileRecordAndField) {
    const auto& param = GetParam();
    try {
        // Parse stands inside the try because malformed text, a top level that is no object and an
        // overflowing number throw from it, before a field is asked for.
        param.read(ContentFile::Parse("content/x.json", param.text));
        FAIL() << "no error";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.what(), std::string(param.message));
    }
}

// Messages count records from 1 while the code indexes from 0: `Records("rounds")[1]` is "record
// 2", and the 7 after two empty objects is "record 3". 2147483648 and -2147483649, one past each
// end of a 32-bit int, get the same messages as numbers beyond 64 bits. 3.0 is refused although
// its value is whole.
const ErrorCase kErrors[] = {
    {"MissingField", kGame, [](const ContentFile& f) { f.String("name"); },
     R"(content/x.json: field "name": is missing)"},
    {"TextExpected", kGame, [](const ContentFile& f) { f.String("level"); },
     R"(content/x.json: field "level": expected a text)"},
    {"TextsExpected", kGame, [](const ContentFile& f) { f.Strings("title"); },
     R"(content/x.json: field "title": expected a list of texts)"},
    {"WholeNumberExpected", kGame, [](const ContentFile& f) { f.Int("words"); },
     R"(content/x.json: field "words": expected a whole number)"},
    {"WholeNumberBeyondSixtyFourBits", R"({"n": 99999999999999999999})", [](const ContentFile& f) { f.Int("n"); },
     R"(content/x.json: field "n": number too large (at most 2147483647))"},
    {"WholeNumberBeyondAnInt", R"({"n": 2147483648})", [](const ContentFile& f) { f.Int("n"); },
     R"(content/x.json: field "n": number too large (at most 2147483647))"},
    {"NegativeBeyondSixtyFourBits", R"({"n": -99999999999999999999})", [](const ContentFile& f) { f.Int("n"); },
     R"(content/x.json: field "n": number too small (at least -2147483648))"},
    {"NegativeBeyondAnInt", R"({"n": -2147483649})", [](const ContentFile& f) { f.Int("n"); },
     R"(content/x.json: field "n": number too small (at least -2147483648))"},
    {"WholeNumberWrittenAsAFraction", R"({"n": 3.0})", [](const ContentFile& f) { f.Int("n"); },
     R"(content/x.json: field "n": expected a whole number)"},
    {"RecordsExpected", kGame, [](const ContentFile& f) { f.Records("title"); },
     R"(content/x.json: field "title": expected a list of records)"},
    {"RecordNotAnObject", R"({"rounds": [{}, {}, 7]})", [](const ContentFile& f) { f.Records("rounds"); },
     R"(content/x.json: record 3 of "rounds": expected a record (an object with fields))"},
    {"WrongTypeInRecord", kGame, [](const ContentFile& f) { f.Records("rounds")[1].Strings("palavra"); },
     R"(content/x.json: record 2 of "rounds": field "palavra": expected a list of texts)"},
    {"FractionInRecord", kGame, [](const ContentFile& f) { f.Records("rounds")[1].Int("tempo"); },
     R"(content/x.json: record 2 of "rounds": field "tempo": expected a whole number)"},
    {"MissingInNestedRecord", R"({"levels": [{"rounds": [{"palavra": ["a"]}]}]})",
     [](const ContentFile& f) { f.Records("levels")[0].Records("rounds")[0].Int("tempo"); },
     R"(content/x.json: record 1 of "levels", record 1 of "rounds": field "tempo": is missing)"},
    {"NotAnObject", "[1, 2]", [](const ContentFile&) {}, "content/x.json: expected an object at the top level"},
    {"MalformedJson", "{\n  \"a\": 1,\n  \"b\": \n}", [](const ContentFile&) {},
     "content/x.json: line 4, column 1: malformed JSON (syntax error while parsing value - unexpected '}'; "
     "expected '[', '{', or a literal)"},
    {"NumberTooLarge", "{\n  \"a\": 1e999\n}", [](const ContentFile&) {},
     "content/x.json: line 2, column 13: malformed JSON (number overflow parsing '1e999')"},
};

// The case's name becomes part of the test's name, so it must be unique in the table and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, ContentFileErrorTest, testing::ValuesIn(kErrors),
                         [](const testing::TestParamInfo<ErrorCase>& info) { return info.param.name; });

TEST(ContentFileTest, ReadsTypedFieldsOfFileAndRecords) {
    const auto file = ContentFile::Parse("content/x.json", kGame);
    EXPECT_EQ(file.String("title"), "Colours");
    EXPECT_EQ(file.Int("level"), 2);
    EXPECT_EQ(file.Strings("words"), (std::vector<std::string>{"red", "blue"}));
    // The names come back in alphabetical order, not in that of the text, where "title" stands
    // first.
    EXPECT_EQ(file.Fields(), (std::vector<std::string>{"level", "rounds", "title", "words"}));

    // The ContentFile is a temporary that is gone after this statement, so the reads below work
    // only if the records keep their data alive themselves.
    const auto rounds =
        ContentFile::Parse("content/y.json", R"({"rounds": [{"tempo": 3}, {"tempo": 4}]})").Records("rounds");
    EXPECT_EQ(rounds[1].Int("tempo"), 4);  // the records outlive their file
    EXPECT_EQ(rounds[1].Place(), "record 2 of \"rounds\"");
}

/// `{"a": [[...]]}` with `lists` lists inside each other under "a".
std::string Nested(std::size_t lists) {
    // Nested(2) gives `{"a": [[]]}`: two lists, three levels with the object.
    return "{\"a\": " + std::string(lists, '[') + std::string(lists, ']') + "}";
}

TEST(ContentFileTest, NestingIsRefusedPastTheDeepestLevelWithItsPlace) {
    const std::size_t inside = ContentFile::kDeepestNesting - 1;  // the top-level object is one level
    EXPECT_NO_THROW(ContentFile::Parse("content/x.json", Nested(inside)));
    // With the limit at 64, `inside` is 63, so 64 lists are the first refused depth. 15000 must
    // give the same message: the refusal comes at the 64th list, however many follow.
    for (const std::size_t lists : {inside + 1, std::size_t{15000}}) {
        try {
            ContentFile::Parse("content/x.json", Nested(lists));
            FAIL() << lists << " levels were read";
        } catch (const ContentError& error) {
            // The 64th list opens at column 7 + 63.
            EXPECT_STREQ(error.what(), "content/x.json: line 1, column 70: values nested deeper than 64 levels");
        }
    }
}

TEST(ContentFileTest, ErrorCarriesItsPlace) {
    const auto rounds = ContentFile::Parse("content/x.json", kGame).Records("rounds");
    // The same read passes on record 1, so the error below comes from the type in record 2.
    EXPECT_NO_THROW(rounds[0].Strings("palavra"));
    try {
        rounds[1].Strings("palavra");
        FAIL() << "no error";
    } catch (const ContentError& error) {
        // The parts come separately: the record's place without the file, and the field's name
        // without quotes.
        EXPECT_EQ(error.File(), "content/x.json");
        EXPECT_EQ(error.Record(), "record 2 of \"rounds\"");
        EXPECT_EQ(error.Field(), "palavra");
    }
}

TEST(ContentFileTest, MissingFileSaysSo) {
    try {
        // The message names the path as it was asked for, without the root folder.
        ContentFile::Load(engine::Resources("/nonexistent-quellmoor"), "content/x.json");
        FAIL() << "no error";
    } catch (const ContentError& error) {
        EXPECT_STREQ(error.what(), "content/x.json: file is missing");
    }
}

}  // namespace
