// Creating and replacing files: the shared steps behind ZOLT.CFG, ZOLT.NUM
// and the response file.
#include "platform/files.h"
#include "platform/textfile.h"
#include "tests/helpers/gamedir.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace zolt;

namespace {
namespace fs = std::filesystem;


// A scratch directory on another file system than the game directory, where
// the machine has one.
fs::path otherFileSystem(const fs::path& near) {
    // Candidates are tried in order and the first that qualifies wins. An empty result means the
    // machine has none, and the caller then skips its case.
    for (const char* candidate : {"/dev/shm", "/run/shm"}) {
        struct stat here, there;
        // stat follows links, so st_dev is that of the directory finally reached. Two different
        // device numbers mean that a plain rename from one to the other fails, which is the
        // situation the caller wants. Write access is needed because the caller creates a
        // directory there.
        if (stat(candidate, &there) == 0 && stat(near.c_str(), &here) == 0 &&
            here.st_dev != there.st_dev && access(candidate, W_OK) == 0)
            return candidate;
    }
    return "";
}

// A link into the game directory's own folders is followed; one out of it,
// here onto another file system, is replaced itself and its file kept.
TEST(FileReplace, KeepsTheModeAndTheLinkOfTheFileItReplaces) {
    const struct {
        const char* what;
        bool linked, otherFileSystem;
    } cases[] = {
        {"a plain file", false, false},
        {"a link into a subdirectory", true, false},
        {"a link onto another file system", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameDirectory dir;
        fs::path elsewhere = dir.path() / "elsewhere";
        if (c.otherFileSystem) {
            fs::path base = otherFileSystem(dir.path());
            if (base.empty()) continue;
            elsewhere = base / ("zolt-replace-" + std::to_string(getpid()));
        }
        fs::create_directories(elsewhere);
        fs::path target = c.linked ? elsewhere / "PHONES.NUM" : dir.path() / "PHONES.NUM";
        writeFileBytes(target, "old");
        fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write |
                                    fs::perms::group_read);
        if (c.linked) fs::create_symlink(target, dir.path() / "PHONES.NUM");
        dir.write("PHONES.TMP", "new");

        EXPECT_EQ(fileReplace("PHONES.TMP", "PHONES.NUM"), dosOk);
        bool followed = c.linked && !c.otherFileSystem;
        EXPECT_EQ(readFileBytes(target), followed || !c.linked ? "new" : "old");
        EXPECT_EQ(dir.read("PHONES.NUM"), "new");
        EXPECT_EQ(fs::status(target).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        EXPECT_EQ(fs::is_symlink(dir.path() / "PHONES.NUM"), followed);
        EXPECT_FALSE(dir.exists("PHONES.TMP"));
        if (c.linked) {
            EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), fs::directory_iterator()), 1)
                << "no copy left beside the file";
        }
        if (c.otherFileSystem) fs::remove_all(elsewhere);
    }
}

// Another instance saves the same file while this one is half-way through.
int otherInstanceResult = -1;
// Each call writes 40 lines, so a save made of two calls is clearly longer than a save made of
// one.
void writeLines(TextFile& file, const char* line) {
    for (int number = 0; number < 40; ++number) {
        writeText(file, line);
        endLine(file);
    }
}
void writeOtherInstance(TextFile& file) { writeLines(file, "other instance"); }
// The second save runs from start to finish inside the first one's writer, so both are open at
// once without threads. If the two shared a temporary file, the inner save would disturb the 40
// lines already written or the 40 still to come.
void writeThisInstance(TextFile& file) {
    writeLines(file, "this instance");
    // A writer returns nothing, so the inner result goes to a variable that the test checks after
    // the outer save.
    otherInstanceResult = replaceTextFile("ZOLT.CFG", writeOtherInstance);
    writeLines(file, "this instance");
}

TEST(FileReplace, OfTwoInstancesSavingAtOnceTheLastLeavesItsWholeFile) {
    GameDirectory dir;
    dir.write("ZOLT.CFG", "old");
    EXPECT_EQ(replaceTextFile("ZOLT.CFG", writeThisInstance), dosOk);
    EXPECT_EQ(otherInstanceResult, dosOk);
    std::string whole;
    // 40 lines from before the inner save and 40 from after it make 80, with none of the other
    // instance's lines among them.
    for (int number = 0; number < 80; ++number) whole += "this instance\r\n";
    EXPECT_EQ(dir.read("ZOLT.CFG"), whole);
    // Neither save may leave a temporary file behind, so the configuration is the only name in the
    // directory.
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"ZOLT.CFG"});
}

// What stands under a name that is created anew, whoever planted it: a link
// is removed and never followed, a FIFO does not block, a directory stays.
TEST(FileCreate, TakesTheNameWithoutFollowingWhatStandsThere) {
    // The lambdas capture nothing and so convert to plain function pointers; whatever they need
    // comes in as the two paths.
    const struct {
        const char* what;
        void (*plant)(const fs::path& name, const fs::path& victim);
        int result;
    } cases[] = {
        {"nothing", [](const fs::path&, const fs::path&) {}, dosOk},
        {"an old file", [](const fs::path& name, const fs::path&) { writeFileBytes(name, "old"); },
         dosOk},
        {"a link to another file",
         [](const fs::path& name, const fs::path& victim) { fs::create_symlink(victim, name); }, dosOk},
        {"a link to nowhere",
         [](const fs::path& name, const fs::path& victim) {
             // The link leads to a name that does not exist. Creating through it would make
             // victim.new, which the last check of the loop looks for.
             fs::create_symlink(victim.string() + ".new", name);
         },
         dosOk},
        {"a FIFO", [](const fs::path& name, const fs::path&) { mkfifo(name.c_str(), 0600); }, dosOk},
        {"a directory", [](const fs::path& name, const fs::path&) { fs::create_directory(name); },
         dosAccessDenied},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameDirectory dir;
        fs::path victim = dir.path() / "victim";
        // The victim exists in every case, so the checks on it after the switch of cases need no
        // exception.
        writeFileBytes(victim, "precious");
        c.plant(dir.path() / "ZOLTCMD.TMP", victim);
        int handle = -1;
        // An assertion and not an expectation, because the writes below need a valid handle.
        ASSERT_EQ(fileCreate("ZOLTCMD.TMP", handle), c.result);
        if (c.result == dosOk) {
            // The nine characters of the parameters plus CR and LF make 11 bytes.
            EXPECT_EQ(fileWrite(handle, "-WARP 1 1\r\n", 11), dosOk);
            EXPECT_EQ(fileClose(handle), dosOk);
            // symlink_status looks at the name itself, where status would follow a link and report
            // a regular file at its other end.
            EXPECT_EQ(fs::symlink_status(dir.path() / "ZOLTCMD.TMP").type(), fs::file_type::regular);
            EXPECT_EQ(dir.read("ZOLTCMD.TMP"), "-WARP 1 1\r\n");
        }
        EXPECT_EQ(readFileBytes(victim), "precious");
        EXPECT_FALSE(fs::exists(victim.string() + ".new"));
    }
}

// Files read by name that are no regular files: none blocks or is read.
TEST(FileOpenRead, TakesRegularFilesOnly) {
    const struct {
        const char* what;
        void (*plant)(const fs::path& name);
        int result;
    } cases[] = {
        {"a file", [](const fs::path& name) { writeFileBytes(name, "x"); }, dosOk},
        {"a link to a file",
         [](const fs::path& name) {
             writeFileBytes(name.string() + ".real", "x");
             // The link text is a bare file name, which is resolved from the directory the link
             // stands in. This case shows that what a link leads to decides, not the link itself.
             fs::create_symlink(name.filename().string() + ".real", name);
         },
         dosOk},
        {"a FIFO", [](const fs::path& name) { mkfifo(name.c_str(), 0600); }, dosAccessDenied},
        {"a link to a device", [](const fs::path& name) { fs::create_symlink("/dev/zero", name); },
         dosAccessDenied},
        {"a directory", [](const fs::path& name) { fs::create_directory(name); }, dosAccessDenied},
        {"nothing", [](const fs::path&) {}, dosFileNotFound},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameDirectory dir;
        c.plant(dir.path() / "DOOMSAV5.DSG");
        int handle = -1;
        ASSERT_EQ(fileOpenRead("DOOMSAV5.DSG", handle), c.result);
        // Without an opened file there is nothing to read or close.
        if (c.result != dosOk) continue;
        // Both start at values the read must change, so the checks for 1 and 'x' cannot pass by
        // themselves.
        char byte = 0;
        unsigned got = 0;
        EXPECT_EQ(fileRead(handle, &byte, 1, got), dosOk);
        EXPECT_EQ(got, 1u);
        EXPECT_EQ(byte, 'x');
        fileClose(handle);
    }
}
}  // namespace
