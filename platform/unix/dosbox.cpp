#include "platform/unix/dosbox.h"

#include <fstream>
#include <strings.h>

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
    if (endsWithCom(path)) return true;
    std::ifstream file(path, std::ios::binary);
    char magic[2] = {};
    return file.read(magic, 2) && magic[0] == 'M' && magic[1] == 'Z';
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
