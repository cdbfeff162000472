/*
 * Checks which addresses may be opened and what they turn into. OpenableAddress takes an address
 * and the folder of pages, and gives back the address to open, or an empty string with a reason.
 * The fixture lays out real files and links on disk, because a page is judged by where its path
 * leads and not by how it is spelled. The last tests cover the conversion between paths and file
 * addresses by itself.
 */
#include "engine/platform/OpenableAddress.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/FileAddress.hpp"
#include "tests/engine/resource/TempFolder.hpp"

namespace fs = std::filesystem;

namespace {

/// A data folder with its pages in "help", a page and a text beside it, and links out of it.
class OpenableAddressTest : public ::testing::Test {
protected:
    TempFolder temp;  // one of its own: CTest runs the cases of this suite side by side
    fs::path root = fs::path(temp.Root()) / "data folder";
    fs::path pages = root / "help";

    // "help-other" starts with the same letters as "help", so comparing bare text prefixes would
    // let it in. "folder.html" has a page's ending but is a folder. "out.html" and "up" sit inside
    // the pages and lead out of them, while "in.html" sits outside and leads in.
    void SetUp() override {
        fs::remove_all(root);
        fs::create_directories(pages / "en");
        fs::create_directories(root / "help-other");
        for (const fs::path& file : {pages / "en" / "how-to-play.html", pages / "notes.txt",
                                     root / "outside.html", root / "help-other" / "page.html"})
            std::ofstream(file) << "<p>page</p>";
        fs::create_directories(pages / "en" / "folder.html");
        fs::create_symlink(root / "outside.html", pages / "en" / "out.html");
        fs::create_symlink(root, pages / "en" / "up");
        fs::create_symlink(pages / "en" / "how-to-play.html", root / "in.html");
    }

    std::string File(const fs::path& path) const { return engine::FileAddress(path.string()); }
};

TEST_F(OpenableAddressTest, OpensWebAddressesAndTheGamesOwnPagesOnly) {
    const std::string own = File(pages / "en" / "how-to-play.html");
    struct Case {
        std::string address;
        std::string opened;  // empty: refused
    };
    const Case cases[] = {
        {"http://example.org/help", "http://example.org/help"},
        {"https://example.org/help?q=1#top", "https://example.org/help?q=1#top"},
        {own, own},
        // Another way to the same page opens the page itself.
        {File(pages / "en" / ".." / "en" / "how-to-play.html"), own},
        {File(root / "in.html"), own},
        {"file://" + (pages / "en" / "how-to-play.html").string(), own},
        {File(root / "outside.html"), ""},
        {File(root / "help-other" / "page.html"), ""},
        {File(pages / "en" / ".." / ".." / "outside.html"), ""},
        {File(pages / "en" / "up" / "outside.html"), ""},
        {File(pages / "en" / "out.html"), ""},
        {File(pages / "en" / "missing.html"), ""},
        {File(pages / "notes.txt"), ""},
        {File(pages / "en" / "folder.html"), ""},
        {"file://localhost" + (pages / "en" / "how-to-play.html").string(), ""},
        {own + "#start", ""},
        {own + "?page=2", ""},
        {"file:" + (pages / "en" / "how-to-play.html").string(), ""},
        {(pages / "en" / "how-to-play.html").string(), ""},
        {"ftp://example.org/help", ""},
        {"javascript:alert(1)", ""},
        {"--help", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        std::string why;
        EXPECT_EQ(engine::OpenableAddress(c.address, pages.string(), why), c.opened);
        // A reason is given exactly when the address is refused; `why` is made anew for each case,
        // so no earlier reason carries over.
        EXPECT_EQ(why.empty(), !c.opened.empty()) << why;
    }
}

TEST_F(OpenableAddressTest, WithoutThePagesFolderOnlyWebAddressesOpen) {
    std::string why;
    EXPECT_EQ(engine::OpenableAddress(File(pages / "en" / "how-to-play.html"), "", why), "");
    // A pages folder that does not exist refuses local pages just as an empty name does.
    EXPECT_EQ(engine::OpenableAddress(File(pages / "en" / "how-to-play.html"), (root / "none").string(), why), "");
    EXPECT_EQ(engine::OpenableAddress("https://example.org", "", why), "https://example.org");
}

TEST(FileAddressTest, EscapesEveryByteAPathCouldBeMisreadByAndReadsItBack) {
    const std::string path = "/data/my games/100% #1?/página.html";
    const std::string address = engine::FileAddress(path);
    // The percent sign itself becomes %25, or it could be taken for the start of an escape when
    // read back. "á" is two bytes in UTF-8, so it takes two escapes, %C3%A1.
    EXPECT_EQ(address, "file:///data/my%20games/100%25%20%231%3F/p%C3%A1gina.html");
    EXPECT_EQ(engine::PathOfFileAddress(address), path);
}

TEST(FileAddressTest, ReadsOnlyPlainLocalFileAddresses) {
    // In turn: a host, an escape cut short, one without hex digits, one that gives a NUL byte, a
    // fragment, another scheme, and too few slashes.
    for (const char* address : {"file://host/a.html", "file:///a%2", "file:///a%zz.html", "file:///a%00.html",
                                "file:///a.html#x", "https:///a.html", "file:/a.html"}) {
        SCOPED_TRACE(address);
        EXPECT_FALSE(engine::PathOfFileAddress(address));
    }
}

}  // namespace
