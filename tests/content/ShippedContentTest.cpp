/*
 * Checks the JSON files lying directly in the source tree's content folder against the shipped
 * rules, one test per file. A listing cannot notice a file that is absent, so a separate test asks
 * for the required ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "content/rules/SharedRules.hpp"
#include "content/rules/ShippedRules.hpp"
#include "engine/resource/ContentRules.hpp"

namespace {

const engine::Resources kSource(QUELLMOOR_SOURCE_DIR);

std::vector<std::string> ShippedFiles() {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(kSource.Path("content")))
        if (entry.path().extension() == ".json") paths.push_back("content/" + entry.path().filename().string());
    // A directory iterator gives its entries in no set order; sorting keeps the order of the tests
    // the same everywhere.
    std::sort(paths.begin(), paths.end());
    return paths;
}

class ShippedContentTest : public testing::TestWithParam<std::string> {};

TEST_P(ShippedContentTest, PassesItsRules) {
    try {
        engine::CheckContent(ShippedContentRules(), engine::ContentFile::Load(kSource, GetParam()),
                             engine::ContentFile::Load(kSource, kEffectsFile));
    } catch (const engine::ContentError& error) {
        FAIL() << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Files, ShippedContentTest, testing::ValuesIn(ShippedFiles()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = std::filesystem::path(info.param).stem().string();
                             // Test names may hold only letters, digits and underscores, so a stem
                             // "a-b" becomes "a_b". Stems that differ only in such characters
                             // would give the same name twice, which gtest refuses.
                             std::replace_if(
                                 name.begin(), name.end(),
                                 [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                             return name;
                         });

TEST(ShippedContentFilesTest, EveryRequiredFileIsThere) {
    try {
        engine::CheckRequiredFiles(ShippedContentRules(), kSource);
    } catch (const engine::ContentError& error) {
        FAIL() << error.what();
    }
}

}  // namespace
