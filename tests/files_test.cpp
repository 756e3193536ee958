// Replacing a file: the shared step behind ZOLT.CFG and ZOLT.NUM.
#include "platform/files.h"
#include "tests/gamedir.h"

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
    for (const char* candidate : {"/dev/shm", "/run/shm"}) {
        struct stat here, there;
        if (stat(candidate, &there) == 0 && stat(near.c_str(), &here) == 0 &&
            here.st_dev != there.st_dev && access(candidate, W_OK) == 0)
            return candidate;
    }
    return "";
}

TEST(FileReplace, KeepsTheModeAndTheLinkOfTheFileItReplaces) {
    const struct {
        const char* what;
        bool linked, otherFileSystem;
    } cases[] = {
        {"a plain file", false, false},
        {"a link into another directory", true, false},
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
        EXPECT_EQ(readFileBytes(target), "new");
        EXPECT_EQ(fs::status(target).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        EXPECT_EQ(fs::is_symlink(dir.path() / "PHONES.NUM"), c.linked);
        EXPECT_FALSE(dir.exists("PHONES.TMP"));
        if (c.linked) {
            EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), fs::directory_iterator()), 1)
                << "no copy left beside the file";
        }
        if (c.otherFileSystem) fs::remove_all(elsewhere);
    }
}
}  // namespace
