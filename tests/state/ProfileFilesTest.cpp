#include <gtest/gtest.h>

#include <set>

#include "state/ProfileFiles.hpp"

namespace {

struct SafeNameCase {
    const char* name;
    std::string profile;
    std::string file;
};

class SafeNameTest : public ::testing::TestWithParam<SafeNameCase> {};

/// Undoes the escape, to show that no name is lost.
std::string Unescape(const std::string& safe) {
    std::string name;
    for (std::size_t i = 0; i < safe.size(); ++i) {
        if (safe[i] == '%') {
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
    for (const char c : safe) EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7F) << GetParam().name;
}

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
    const std::string names[] = {"a/b", "a%2Fb", "a_b", "a%252Fb", "a\\b", "..", "%2E%2E", ".", "%2E", "a b", "a\tb"};
    std::set<std::string> files;
    for (const auto& name : names) files.insert(ProfileFiles::ScorePicture("/data", name));
    EXPECT_EQ(files.size(), std::size(names));
}

TEST(ProfileFilesTest, TheScorePictureLiesInTheFolder) {
    EXPECT_EQ(ProfileFiles::ScorePicture("/home/ana/.local/share/quellmoor", "Ana Maria"),
              "/home/ana/.local/share/quellmoor/Ana Maria_save.png");
    EXPECT_EQ(ProfileFiles::ScorePicture("/data", "../etc"), "/data/%2E%2E%2Fetc_save.png");
}

}  // namespace
