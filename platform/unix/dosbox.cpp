#include "platform/unix/dosbox.h"

#include <fstream>
#include <strings.h>

namespace zolt {

namespace {
bool hasControl(const std::string& text) {
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7F) return true;
    return false;
}

bool endsWithCom(const std::string& path) {
    return path.size() >= 4 && strcasecmp(path.c_str() + path.size() - 4, ".com") == 0;
}
}  // namespace

bool isDosProgram(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    char magic[4] = {};
    file.read(magic, 4);
    std::string start(magic, static_cast<size_t>(file.gcount()));
    if (start.compare(0, 2, "MZ") == 0) return true;
    return endsWithCom(path) && start.compare(0, 2, "#!") != 0 && start.compare(0, 4, "\x7F" "ELF") != 0;
}

bool dosboxArguments(const std::string& directory, const std::string& dosName,
                     const std::string& tail, std::vector<std::string>& arguments) {
    if (directory.find('"') != std::string::npos || hasControl(directory)) return false;
    if (hasControl(dosName) || dosName.find_first_of(" <>|\"") != std::string::npos) return false;
    if (hasControl(tail) || tail.find_first_of("<>|") != std::string::npos) return false;
    std::string command = dosName;
    if (!tail.empty()) command += ' ' + tail;
    arguments = {"-noconsole", "-c", "mount c \"" + directory + "\"", "-c", "c:", "-c", command, "-c", "exit"};
    return true;
}

}  // namespace zolt
