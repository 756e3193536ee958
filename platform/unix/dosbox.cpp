#include "platform/unix/dosbox.h"

#include <fstream>
#include <cstdlib>
#include <strings.h>
#include <unistd.h>

namespace zolt {

namespace {
bool hasControl(const std::string& text) {
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7F) return true;
    return false;
}

std::string withoutExpansion(const std::string& text) {
    std::string doubled;
    for (char c : text) doubled += c == '%' ? "%%" : std::string(1, c);
    return doubled;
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

bool mountTakesPath(const std::string& directory) {
    return directory.find('"') == std::string::npos && !hasControl(directory);
}

bool dosboxArguments(const std::string& directory, const std::string& dosName,
                     const std::string& tail, std::vector<std::string>& arguments,
                     const std::vector<std::string>& before) {
    if (!mountTakesPath(directory)) return false;
    if (hasControl(dosName) || dosName.find_first_of(" <>|\"") != std::string::npos) return false;
    if (hasControl(tail) || tail.find_first_of("<>|") != std::string::npos) return false;
    std::string command = dosName;
    if (!tail.empty()) command += ' ' + tail;
    arguments = {"-noconsole", "-c", "mount c \"" + withoutExpansion(directory) + "\"", "-c", "c:"};
    for (const std::string& line : before) arguments.insert(arguments.end(), {"-c", withoutExpansion(line)});
    arguments.insert(arguments.end(), {"-c", withoutExpansion(command), "-c", "exit"});
    return true;
}

MountLink::MountLink(const std::string& directory) {
    char holder[] = "/tmp/zolt-mount-XXXXXX";
    if (mkdtemp(holder) == nullptr) return;
    holder_ = holder;
    std::string link = holder_ + "/C";
    if (symlink(directory.c_str(), link.c_str()) == 0) path_ = link;
}

MountLink::~MountLink() {
    if (!path_.empty()) unlink(path_.c_str());
    if (!holder_.empty()) rmdir(holder_.c_str());
}

}  // namespace zolt
