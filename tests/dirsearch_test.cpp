// The directory search over a real directory, with the DOS attribute rules.
#include "platform/dirsearch.h"
#include "platform/dos.h"
#include "platform/files.h"
#include "platform/posix/dosnames.h"
#include "platform/posix/listing.h"
#include "tests/helpers/gamedir.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <map>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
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
    fs::create_directory_symlink("Sub", dir.path() / "toSub");
    fs::create_symlink("plain.wad", dir.path() / "to.wad");

    const int hidden = attributeHidden, directory = attributeDirectory;
    const int file = attributeArchive;
    std::map<std::string, int> all = {
        {".", directory},          {"..", directory},
        {"Sub", directory},        {".hidden", directory | hidden},
        {"plain.wad", file},       {".dot", file | hidden},
        {"twelve12.wad", file},    {"locked.wad", file},  // no read-only bit on Unix
        {"toSub", directory},      {"to.wad", file},
    };
    EXPECT_EQ(search(everyAttribute), all);
    EXPECT_EQ(search(0), (std::map<std::string, int>{
                             {"plain.wad", file}, {"twelve12.wad", file}, {"locked.wad", file},
                             {"to.wad", file}}));
    EXPECT_EQ(search(attributeDirectory).count(".hidden"), 0u);
    EXPECT_EQ(search(attributeDirectory).count("Sub"), 1u);
    EXPECT_TRUE(search(attributeVolume).empty()) << "no volume label on a Unix file system";
}

// A directory is read once while it stays as it was, and read again once
// anything in it changes.
TEST(DirectorySearch, ASearchSeesWhatChangedSinceTheLast) {
    GameDirectory dir;
    dir.write("old.wad", "");
    // Changed long ago, so that its listing may be kept.
    timespec longAgo[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, dir.path().c_str(), longAgo, 0), 0);
    EXPECT_EQ(search(0).count("old.wad"), 1u);
    EXPECT_EQ(search(0).count("old.wad"), 1u);
    dir.write("new.wad", "");
    EXPECT_EQ(search(0).count("new.wad"), 1u);
    ASSERT_EQ(utimensat(AT_FDCWD, dir.path().c_str(), longAgo, 0), 0);
    search(0);
    fs::remove(dir.path() / "old.wad");
    EXPECT_EQ(search(0).count("old.wad"), 0u);
    // The lookup of a name whatever its case keeps to the same rule.
    ASSERT_EQ(utimensat(AT_FDCWD, dir.path().c_str(), longAgo, 0), 0);
    int handle = -1;
    EXPECT_NE(fileOpenRead("LATE.WAD", handle), 0);
    dir.write("Late.wad", "");
    ASSERT_EQ(fileOpenRead("LATE.WAD", handle), 0);
    fileClose(handle);
}

// The way back up stays open from a directory that cannot be read, or that
// was removed while it was the current one.
TEST(DirectorySearch, ADirectoryThatCannotBeReadStillHasItsParent) {
    GameDirectory dir;
    fs::create_directory(dir.path() / "gone");
    fs::current_path(dir.path() / "gone");
    fs::remove(dir.path() / "gone");
    std::map<std::string, int> dots = {{".", attributeDirectory}, {"..", attributeDirectory}};
    EXPECT_EQ(search(everyAttribute), dots);
    fs::current_path(dir.path());
    if (geteuid() == 0) return;  // permissions do not stop root from reading
    fs::create_directory(dir.path() / "locked");
    fs::permissions(dir.path() / "locked", fs::perms::owner_exec);
    fs::current_path(dir.path() / "locked");
    EXPECT_EQ(search(everyAttribute), dots);
    fs::current_path(dir.path());
    fs::permissions(dir.path() / "locked", fs::perms::owner_all);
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

// One read of the directory serves a start, and each screen or action after
// it, also where no listing may be kept for later: a directory stamped in the
// future (a network share with a clock ahead) is read anew by each of them,
// but only once. The savegame screen looks up its six names, the PWAD screen
// lists the directory.
TEST(DirectorySearch, EachStartAndScreenReadsTheDirectoryOnce) {
    GameDirectory dir({"DOOM2.EXE", "MAPS.WAD", "E1.WAD"});
    const timespec future[2] = {{4102444800, 0}, {4102444800, 0}};  // 2100
    ASSERT_EQ(utimensat(AT_FDCWD, dir.path().c_str(), future, 0), 0);
    const struct {
        const char* what;
        const char* script;
        unsigned long reads;
    } cases[] = {
        {"a start", "wait 10\n", 1},
        {"the savegame screen", "click right 50 15\n", 2},
        {"the PWAD screen", "click left 25 22\n", 2},
        {"the savegame screen twice", "click right 50 15\nkey Esc\nclick right 50 15\n", 3},
    };
    for (const auto& c : cases) {
        unsigned long before = directoriesRead();
        dir.run(c.script);
        EXPECT_EQ(directoriesRead() - before, c.reads) << c.what;
    }
}

// A few lookups of a name whatever its case scan the listing; more build an
// index. Both find the first name in byte order among those that match.
TEST(DirectorySearch, LookupsWhateverTheCaseAgreeWithAndWithoutTheIndex) {
    GameDirectory dir;
    for (const char* name : {"maps.WAD", "Maps.wad", "MAPS.wad", "other.wad"}) dir.write(name, "");
    timespec longAgo[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, dir.path().c_str(), longAgo, 0), 0);
    for (int lookup = 0; lookup < 40; ++lookup) {
        EXPECT_EQ(hostPath("MAPS.WAD"), "MAPS.wad") << "lookup " << lookup;
        EXPECT_EQ(hostPath("OTHER.WAD"), "other.wad") << "lookup " << lookup;
        EXPECT_EQ(hostPath("NONE.WAD"), "NONE.WAD") << "lookup " << lookup;
    }
}
