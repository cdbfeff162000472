/*
 * Tests the list of profiles kept in one string, where a profile is a segment "|name#flag". Parse
 * numbers the segments, Append adds one at the end, and Remove empties one but leaves its bar, so
 * later profiles keep their numbers. Contains and Remove match the whole name, case included, and
 * pass over segments without "#".
 */
#include <gtest/gtest.h>

#include "state/ProfileList.hpp"

namespace ProfileList {
// Lies in Entry's namespace so that argument-dependent lookup finds it when EXPECT_EQ compares
// vectors of entries.
bool operator==(const Entry& a, const Entry& b) {
    return a.segment == b.segment && a.name == b.name && a.flag == b.flag;
}
// Found the same way by GoogleTest, which would otherwise print a failed entry as raw bytes.
void PrintTo(const Entry& entry, std::ostream* out) { *out << entry.segment << ":" << entry.name << "#" << entry.flag; }
}  // namespace ProfileList

namespace {

using ProfileList::Entry;

struct ParseCase {
    std::string saves;
    std::vector<Entry> entries;
};

class ProfileListParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ProfileListParseTest, KeepsEverySegmentWithAHashAndItsIndex) {
    EXPECT_EQ(ProfileList::Parse(GetParam().saves), GetParam().entries);
}

// The text before the first bar is segment 0, so Maria is 1, while "Dora#s" without a bar is 0.
// "Bia#S#x" keeps only "S" as its flag, and an empty name or flag still makes an entry.
INSTANTIATE_TEST_SUITE_P(
    Lists, ProfileListParseTest,
    ::testing::Values(ParseCase{"", {}}, ParseCase{"|", {}}, ParseCase{"|||", {}},
                      ParseCase{"|Maria#S|Pedro#N", {{1, "Maria", "S"}, {2, "Pedro", "N"}}},
                      ParseCase{"||Pedro#N", {{2, "Pedro", "N"}}},
                      // A segment without "#" is no entry; only "S" is world mode, whatever else follows.
                      ParseCase{"|Ana|Bia#S#x|Caio#|#N", {{2, "Bia", "S"}, {3, "Caio", ""}, {4, "", "N"}}},
                      ParseCase{"Dora#s", {{0, "Dora", "s"}}}));

TEST(ProfileListTest, AppendsAsBarNameHashFlagAndDeletesByEmptyingTheSegment) {
    std::string saves = ProfileList::Append("", "Maria", "S");
    saves = ProfileList::Append(saves, "Pedro", "N");
    EXPECT_EQ(saves, "|Maria#S|Pedro#N");

    std::string removed;
    saves = ProfileList::Remove(saves, "Maria", &removed);
    EXPECT_EQ(saves, "||Pedro#N");
    EXPECT_EQ(removed, "Maria#S");
    // An unknown name changes nothing, and the third argument may be left out.
    EXPECT_EQ(ProfileList::Remove(saves, "Maria"), "||Pedro#N");
    EXPECT_EQ(ProfileList::Remove(saves, "Pedro"), "||");
}

TEST(ProfileListTest, RemovesOnlyTheSegmentWhoseNameMatchesWhole) {
    EXPECT_EQ(ProfileList::Remove("|Mariana#S|Maria#N|Ana#S", "Maria"), "|Mariana#S||Ana#S");
    EXPECT_EQ(ProfileList::Remove("|Maria#S|Pedro#N", "maria"), "|Maria#S|Pedro#N");
    // The first "Ana" has no "#" and is passed over; the second is emptied and its bar stays.
    EXPECT_EQ(ProfileList::Remove("|Ana|Ana#N", "Ana"), "|Ana|");
}

struct ContainsCase {
    std::string saves;
    std::string name;
    bool stored;
};

class ProfileListContainsTest : public ::testing::TestWithParam<ContainsCase> {};

TEST_P(ProfileListContainsTest, ANameIsStoredOnlyWhenASegmentsNamePartEqualsIt) {
    EXPECT_EQ(ProfileList::Contains(GetParam().saves, GetParam().name), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ProfileListContainsTest,
    ::testing::Values(ContainsCase{"|Maria#S", "Maria", true}, ContainsCase{"|Maria#S", "aria", false},
                      ContainsCase{"|Maria#S", "Mari", false}, ContainsCase{"|Maria#S", "maria", false},
                      ContainsCase{"|Anamaria#N", "maria", false}, ContainsCase{"||Pedro#N", "Pedro", true},
                      ContainsCase{"|Pedro|", "Pedro", false}, ContainsCase{"", "", false},
                      ContainsCase{"|", "", false}, ContainsCase{"|Ana Maria#S", "Ana Maria", true}));

TEST(ProfileListTest, AThousandProfilesKeepTheirSegmentsThroughADelete) {
    std::string saves;
    for (int i = 0; i < 1000; ++i) saves = ProfileList::Append(saves, "P" + std::to_string(i), i % 2 ? "N" : "S");
    saves = ProfileList::Remove(saves, "P500");

    const auto entries = ProfileList::Parse(saves);
    ASSERT_EQ(entries.size(), 999u);
    for (const auto& entry : entries) {
        // Append starts with a bar, so P0 is segment 1 and P499 is 500; P501 must still be 502
        // after the delete.
        const int i = entry.segment - 1;
        EXPECT_NE(i, 500);
        EXPECT_EQ(entry.name, "P" + std::to_string(i));
        EXPECT_EQ(entry.flag, i % 2 ? "N" : "S");
    }
    EXPECT_FALSE(ProfileList::Contains(saves, "P500"));
    // P50 begins the deleted P500, and the stored P100 begins the absent P1000, so a match by
    // prefix would show here.
    EXPECT_TRUE(ProfileList::Contains(saves, "P50"));
    EXPECT_TRUE(ProfileList::Contains(saves, "P999"));
    EXPECT_FALSE(ProfileList::Contains(saves, "P1000"));
}

}  // namespace
