// The directory search over a real directory, with the DOS attribute rules.
#include "platform/dirsearch.h"
#include "platform/dos.h"
#include "tests/gamedir.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>

using namespace zolt;

namespace fs = std::filesystem;

namespace {
// Every entry a search with the attribute mask reports, with its attributes.
std::map<std::string, int> search(unsigned char attributes) {
    std::map<std::string, int> found;
    DirectoryEntry entry;
    for (int result = findFirstEntry(attributes, entry); result == 0; result = findNextEntry(entry))
        found[std::string(entry.name.data(), entry.name.length())] = entry.attributes;
    return found;
}
}  // namespace

TEST(DirectorySearch, ReportsWhatTheAttributeMaskAllows) {
    GameDirectory dir;
    fs::create_directory(dir.path() / "Sub");
    fs::create_directory(dir.path() / ".hidden");
    dir.write("plain.wad", "");
    dir.write(".dot", "");
    dir.write("locked.wad", "");
    fs::permissions(dir.path() / "locked.wad", fs::perms::owner_read);
    dir.write("twelve12.wad", "");
    dir.write("thirteen.wads", "");  // more than a DOS entry holds
    fs::create_symlink("nowhere", dir.path() / "dangling");

    const int hidden = attributeHidden, directory = attributeDirectory;
    const int file = attributeArchive;
    std::map<std::string, int> all = {
        {".", directory},          {"..", directory},
        {"Sub", directory},        {".hidden", directory | hidden},
        {"plain.wad", file},       {".dot", file | hidden},
        {"twelve12.wad", file},    {"locked.wad", file | (geteuid() == 0 ? 0 : attributeReadOnly)},
    };
    EXPECT_EQ(search(everyAttribute), all);
    EXPECT_EQ(search(0), (std::map<std::string, int>{
                             {"plain.wad", file}, {"twelve12.wad", file}, {"locked.wad", all["locked.wad"]}}));
    EXPECT_EQ(search(attributeDirectory).count(".hidden"), 0u);
    EXPECT_EQ(search(attributeDirectory).count("Sub"), 1u);
    EXPECT_TRUE(search(attributeVolume).empty()) << "no volume label on a Unix file system";
}

TEST(DirectorySearch, TheRootHasNoDotEntries) {
    GameDirectory dir;
    ASSERT_EQ(changeDrive('c'), 0);
    std::map<std::string, int> root = search(everyAttribute);
    EXPECT_EQ(root.count("."), 0u);
    EXPECT_EQ(root.count(".."), 0u);
    EXPECT_FALSE(root.empty());
    EXPECT_NE(changeDrive('D'), 0) << "Unix has one drive";
}
