#pragma once
// DOS programs started from the Unix terminal run in DOSBox: the game
// directory is mounted as C: and a directory of the run's own as Y:, each
// in place of what the user's DOSBox configuration may have mounted there;
// a batch file on Y: runs the program on C: with its tail and leaves its
// exit code on Y:, and DOSBox ends when the program does. DOSBox's own exit
// code is 0 whatever the program's: the exit code is taken inside DOS.
#include <string>
#include <vector>

namespace zolt {

// A DOS executable: its file begins with "MZ", or its name ends in ".COM"
// and it is no Unix program (a "#!" script or an ELF file).
bool isDosProgram(const std::string& path);
// The arguments after "dosbox" that run `dosName` (an 8.3 name in
// `directory`) with `tail` through the batch file of `runDirectory`
// (dosboxBatch). DOSBox expands "%NAME%" on its command line and in a batch
// file, so every "%" goes to it doubled. False when they cannot be carried
// unchanged: a directory with a double quote or a control character (mount
// it through a MountLink), or a tail with a control character or one of the
// redirections "<", ">", "|". The commands given run before the program
// (DOSBox's own, such as IPXNET).
bool dosboxArguments(const std::string& directory, const std::string& runDirectory,
                     const std::string& dosName, const std::string& tail,
                     std::vector<std::string>& arguments,
                     const std::vector<std::string>& before = {});
// The batch file ZOLTRUN.BAT: where the program is on C:, it runs it, writes
// its exit code to EXIT.TXT on Y:, and after one other than 0 keeps its last
// screen until a key is pressed, with a line saying so.
std::string dosboxBatch(const std::string& dosName, const std::string& tail);

// The run's own directory, with the batch file, for as long as the object
// lives.
class DosboxRun {
public:
    // path() is empty when the directory cannot be made.
    DosboxRun(const std::string& dosName, const std::string& tail);
    ~DosboxRun();
    DosboxRun(const DosboxRun&) = delete;
    DosboxRun& operator=(const DosboxRun&) = delete;
    const std::string& path() const { return path_; }
    // The exit code the batch file wrote; -1 where the program never ran.
    int exitCode() const;

private:
    std::string path_;
};
// Whether DOSBox's mount command takes the directory's path as it is.
bool mountTakesPath(const std::string& directory);

// A directory whose path the mount command cannot take is mounted through a
// symbolic link of a plain name, in a directory of its own, for as long as
// the object lives.
class MountLink {
public:
    // path() is empty when the link cannot be made.
    explicit MountLink(const std::string& directory);
    ~MountLink();
    MountLink(const MountLink&) = delete;
    MountLink& operator=(const MountLink&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string holder_, path_;
};

}  // namespace zolt
