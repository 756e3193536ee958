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

// A single "%" could start a variable reference, so "50%" becomes "50%%".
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
    // A .com file has no signature, so its name decides, unless it starts as a script or an ELF
    // binary.
    return endsWithCom(path) && start.compare(0, 2, "#!") != 0 && start.compare(0, 4, "\x7F" "ELF") != 0;
}

bool mountTakesPath(const std::string& directory) {
    return directory.find('"') == std::string::npos && !hasControl(directory);
}

// Each drive is taken from whatever the user's configuration mounted there
// first ("mount c ~/dos" is common), quietly.
bool dosboxArguments(const std::string& directory, const std::string& runDirectory,
                     const std::string& dosName, const std::string& tail,
                     std::vector<std::string>& arguments,
                     const std::vector<std::string>& before) {
    if (!mountTakesPath(directory) || !mountTakesPath(runDirectory)) return false;
    if (hasControl(dosName) || dosName.find_first_of(" <>|\"") != std::string::npos) return false;
    if (hasControl(tail) || tail.find_first_of("<>|") != std::string::npos) return false;
    arguments = {"-noconsole",
                 "-c", "mount -u c > NUL",
                 "-c", "mount c \"" + withoutExpansion(directory) + "\" > NUL",
                 "-c", "mount -u y > NUL",
                 "-c", "mount y \"" + withoutExpansion(runDirectory) + "\" > NUL"};
    for (const std::string& line : before) arguments.insert(arguments.end(), {"-c", withoutExpansion(line)});
    arguments.insert(arguments.end(), {"-c", "CALL Y:\\ZOLTRUN.BAT", "-c", "exit"});
    return true;
}

// IF ERRORLEVEL N holds for every exit code from N up, and SET leaves the
// exit code alone: the last SET that runs names it.
std::string dosboxBatch(const std::string& dosName, const std::string& tail) {
    std::string command = withoutExpansion(dosName);
    if (!tail.empty()) command += ' ' + withoutExpansion(tail);
    std::string batch = "@ECHO OFF\r\nC:\r\nIF NOT EXIST " + withoutExpansion(dosName) +
                        " GOTO END\r\n" + command + "\r\nSET ZOLTEXIT=0\r\n";
    for (int code = 1; code <= 255; ++code)
        batch += "IF ERRORLEVEL " + std::to_string(code) + " SET ZOLTEXIT=" + std::to_string(code) + "\r\n";
    batch += "ECHO %ZOLTEXIT% > Y:\\EXIT.TXT\r\n"
             "IF ERRORLEVEL 1 ECHO.\r\n"
             "IF ERRORLEVEL 1 ECHO " + withoutExpansion(dosName) +
             " ended with exit code %ZOLTEXIT%! - Press any key to return to ZOLT...\r\n"
             "IF ERRORLEVEL 1 PAUSE > NUL\r\n"
             ":END\r\n";
    return batch;
}

DosboxRun::DosboxRun(const std::string& dosName, const std::string& tail) {
    char holder[] = "/tmp/zolt-run-XXXXXX";
    if (mkdtemp(holder) == nullptr) return;
    std::ofstream batch(std::string(holder) + "/ZOLTRUN.BAT", std::ios::binary);
    batch << dosboxBatch(dosName, tail);
    if (batch.flush()) {
        path_ = holder;
        return;
    }
    unlink((std::string(holder) + "/ZOLTRUN.BAT").c_str());
    rmdir(holder);
}

DosboxRun::~DosboxRun() {
    if (path_.empty()) return;
    for (const char* name : {"/ZOLTRUN.BAT", "/EXIT.TXT"}) unlink((path_ + name).c_str());
    rmdir(path_.c_str());
}

int DosboxRun::exitCode() const {
    std::ifstream file(path_ + "/EXIT.TXT");
    int code = -1;
    if (!(file >> code) || code < 0 || code > 255) return -1;
    return code;
}

MountLink::MountLink(const std::string& directory) {
    char holder[] = "/tmp/zolt-mount-XXXXXX";
    if (mkdtemp(holder) == nullptr) return;
    // mkdtemp has replaced the X's in place. Each member is set only once its step succeeded, so
    // the destructor removes just what was made.
    holder_ = holder;
    std::string link = holder_ + "/C";
    if (symlink(directory.c_str(), link.c_str()) == 0) path_ = link;
}

MountLink::~MountLink() {
    // The link goes first, since rmdir takes only an empty directory; unlink leaves the link's
    // target alone.
    if (!path_.empty()) unlink(path_.c_str());
    if (!holder_.empty()) rmdir(holder_.c_str());
}

}  // namespace zolt
