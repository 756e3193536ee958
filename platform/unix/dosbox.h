#pragma once
// DOS programs started from the Unix terminal run in DOSBox: the game
// directory is mounted as C:, the program runs there with its tail, and
// DOSBox ends when the program does.
#include <string>
#include <vector>

namespace zolt {

// A DOS executable: its file begins with "MZ", or its name ends in ".COM"
// and it is no Unix program (a "#!" script or an ELF file).
bool isDosProgram(const std::string& path);
// The arguments after "dosbox" that run `dosName` (an 8.3 name in
// `directory`) with `tail`. DOSBox expands "%NAME%" on its command line, so
// every "%" goes to it doubled. False when the command line cannot carry
// them unchanged: a directory with a double quote or a control character
// (mount it through a MountLink), or a tail with a control character or one
// of the redirections "<", ">", "|".
// The commands given run before the program (DOSBox's own, such as IPXNET).
bool dosboxArguments(const std::string& directory, const std::string& dosName,
                     const std::string& tail, std::vector<std::string>& arguments,
                     const std::vector<std::string>& before = {});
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
