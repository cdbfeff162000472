/*
 * Tests how a profile name becomes a file name and the path of its score picture. Short names are
 * compared with their exact escape and turned back by Unescape, which shows that nothing is lost.
 * Names whose escape is too long are cut and given a hash, so there the tests check the shape, the
 * length and that the start still matches. Sets of paths show that similar names do not share a
 * picture.
 */
#include <gtest/gtest.h>

#include <set>

#include "state/ProfileFiles.hpp"

namespace {

struct SafeNameCase {
    // Ends up in the test's name, so it must be unique and hold only letters and digits.
    const char* name;
    // A std::string with its own length, so that a name with a NUL byte inside is not cut there.
    std::string profile;
    std::string file;
};

class SafeNameTest : public ::testing::TestWithParam<SafeNameCase> {};

/// Undoes the escape, to show that no name is lost.
std::string Unescape(const std::string& safe) {
    std::string name;
    for (std::size_t i = 0; i < safe.size(); ++i) {
        if (safe[i] == '%') {
            // Expects two hex digits after each '%': "%2F" yields the byte 0x2F, '/'. std::stoi
            // throws when it finds no digit.
            name += static_cast<char>(std::stoi(safe.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            name += safe[i];
        }
    }
    return name;
}

TEST_P(SafeNameTest, EscapesWhatCouldMisuseTheFileNameAndKeepsTheRest) {
    const std::string safe = ProfileFiles::SafeName(GetParam().profile);
    EXPECT_EQ(safe, GetParam().file);
    EXPECT_EQ(Unescape(safe), GetParam().profile);
    EXPECT_EQ(safe.find('/'), std::string::npos);
    EXPECT_EQ(safe.find(".."), std::string::npos);
    EXPECT_FALSE(safe.starts_with(".") || safe.starts_with("-"));
    // Without the cast, bytes of accented letters are negative where char is signed and would
    // count as below 0x20.
    for (const char c : safe) EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7F) << GetParam().name;
}

// '%' is escaped too, so "a%2Fb" becomes "a%252Fb" and cannot meet "a/b", which becomes "a%2Fb". A
// dot is escaped at the start or after another dot, as in "a.%2Eb"; a dash only at the start.
// Accented letters stay, but U+0085, a control character of two UTF-8 bytes, becomes "%C2%85".
INSTANTIATE_TEST_SUITE_P(
    Names, SafeNameTest,
    ::testing::Values(SafeNameCase{"Plain", "Maria", "Maria"},
                      SafeNameCase{"BlanksDashesDotsAndDigits", "Ana Maria-2_b.c", "Ana Maria-2_b.c"},
                      SafeNameCase{"AccentedLetters", "João Ñandú", "João Ñandú"},
                      SafeNameCase{"Slash", "a/b", "a%2Fb"}, SafeNameCase{"Percent", "a%2Fb", "a%252Fb"},
                      SafeNameCase{"Underscore", "a_b", "a_b"}, SafeNameCase{"Backslash", "a\\b", "a%5Cb"},
                      SafeNameCase{"DotDot", "..", "%2E%2E"}, SafeNameCase{"UpAFolder", "../x", "%2E%2E%2Fx"},
                      SafeNameCase{"DotsInside", "a..b", "a.%2Eb"}, SafeNameCase{"LeadingDot", ".hidden", "%2Ehidden"},
                      SafeNameCase{"LeadingDash", "-rf", "%2Drf"}, SafeNameCase{"DashInside", "a-", "a-"},
                      SafeNameCase{"Controls", "a\nb\tc\x7F", "a%0Ab%09c%7F"},
                      SafeNameCase{"NulByte", std::string("a\0b", 3), "a%00b"},
                      SafeNameCase{"C1Control", "a\u0085b", "a%C2%85b"},
                      SafeNameCase{"ShellAndListCharacters", "a|b#c*?:\"<>", "a%7Cb%23c%2A%3F%3A%22%3C%3E"},
                      SafeNameCase{"Empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProfileFilesTest, NamesThatDifferOnlyInUnsafeCharactersGetDifferentPictures) {
    // Some names are the escape of another, such as "a%2Fb" for "a/b"; equal paths would merge in
    // the set and leave it smaller than the list.
    const std::string names[] = {"a/b", "a%2Fb", "a_b", "a%252Fb", "a\\b", "..", "%2E%2E", ".", "%2E", "a b", "a\tb"};
    std::set<std::string> files;
    for (const auto& name : names) files.insert(ProfileFiles::ScorePicture("/data", name));
    EXPECT_EQ(files.size(), std::size(names));
}

TEST(ProfileFilesTest, TheScorePictureLiesInTheFolder) {
    // Only the name is escaped; the folder keeps its slashes and its leading dot.
    EXPECT_EQ(ProfileFiles::ScorePicture("/home/ana/.local/share/quellmoor", "Ana Maria"),
              "/home/ana/.local/share/quellmoor/Ana Maria_save.png");
    EXPECT_EQ(ProfileFiles::ScorePicture("/data", "../etc"), "/data/%2E%2E%2Fetc_save.png");
}

struct LongNameCase {
    const char* name;
    std::string profile;
};

class LongNameTest : public ::testing::TestWithParam<LongNameCase> {};

TEST_P(LongNameTest, IsShortenedToAStartOfItsEscapeAndAHashAndFitsAFileName) {
    const std::string& profile = GetParam().profile;
    const std::string safe = ProfileFiles::SafeName(profile);
    EXPECT_LE(safe.size(), ProfileFiles::kLongestSafeName);
    const std::string picture = ProfileFiles::ScorePicture("/data", profile);
    // The file name plus ".part" must stay within 255 bytes, the usual limit for one name;
    // "_save.png" and ".part" take 14 of them, which leaves 241 for the escape.
    EXPECT_LE(picture.size() - std::string("/data/").size() + std::string(".part").size(), 255u);

    const std::size_t mark = safe.rfind('~');
    // '~' and 16 hex digits make up the last 17 characters; a missing '~' gives npos and ends the
    // test here.
    ASSERT_EQ(mark, safe.size() - 17) << safe;
    EXPECT_EQ(safe.find_first_not_of("0123456789abcdef", mark + 1), std::string::npos);
    const std::string start = Unescape(safe.substr(0, mark));  // no escape nor character is cut in two
    // Counted after unescaping: 61 slashes already take 183 characters of escape.
    EXPECT_GT(start.size(), 60u);
    EXPECT_TRUE(profile.starts_with(start)) << safe;
    EXPECT_FALSE(safe.starts_with(".") || safe.starts_with("-"));
    EXPECT_EQ(safe.find('/'), std::string::npos);
    EXPECT_EQ(safe.find(".."), std::string::npos);
}

// Slashes grow to three characters each, so zero, one or two letters in front try all three
// positions of an escape against the cut. The 200 dots become 600 characters, since each one
// starts the name or follows a dot.
INSTANTIATE_TEST_SUITE_P(
    Names, LongNameTest,
    ::testing::Values(LongNameCase{"Letters", std::string(300, 'a')},
                      LongNameCase{"Slashes", std::string(100, '/')},
                      LongNameCase{"SlashesAfterALetter", "a" + std::string(100, '/')},
                      LongNameCase{"SlashesAfterTwoLetters", "ab" + std::string(100, '/')},
                      LongNameCase{"Accents", [] {
                                       std::string name;
                                       for (int i = 0; i < 150; ++i) name += "\u00e9";
                                       return name;
                                   }()},
                      LongNameCase{"AccentAfterALetter", "a" + [] {
                                       std::string name;
                                       for (int i = 0; i < 150; ++i) name += "\u00e9";
                                       return name;
                                   }()},
                      LongNameCase{"LeadingDots", std::string(200, '.')}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProfileFilesTest, LongNamesThatShareTheirStartGetDifferentPictures) {
    const std::string start(400, 'x');
    std::set<std::string> files;
    // The names differ only after 400 equal characters, past the cut, so the hash alone keeps them
    // apart.
    for (const std::string end : {"", "a", "b", "ab", "%7E", "~"})
        files.insert(ProfileFiles::ScorePicture("/data", start + end));
    EXPECT_EQ(files.size(), 6u);
    // A name whose whole escape fits is kept whole, and never equals a shortened one.
    const std::string longest(ProfileFiles::kLongestSafeName, 'x');
    EXPECT_EQ(ProfileFiles::SafeName(longest), longest);
    EXPECT_NE(ProfileFiles::SafeName(longest + "x"), longest + "x");
}

}  // namespace
