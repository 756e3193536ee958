/*
 * Gives the process a directory of its own under a unique name, enters it so that relative file
 * names land there, and leaves its removal to normal exit.
 */
#include "tests/fuzz/scratch.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;
std::string scratch;

void removeScratch() {
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
}
}  // namespace

void enterScratchDirectory() {
    std::string base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : fs::temp_directory_path().string();
    std::string pattern = base + "/zolt-fuzz-XXXXXX";
    // mkdtemp writes the real name over the X's, so the string's own buffer is handed in.
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    scratch = pattern;
    fs::current_path(scratch);
    std::atexit(removeScratch);
}

void writeScratchFile(const char* name, const unsigned char* bytes, unsigned long size) {
    std::FILE* file = std::fopen(name, "wb");
    if (file == nullptr) std::abort();
    if (size > 0 && std::fwrite(bytes, 1, size, file) != size) std::abort();
    std::fclose(file);
}
