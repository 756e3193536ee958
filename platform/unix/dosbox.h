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
// `directory`) with `tail`. False when DOSBox's command line cannot carry
// them unchanged: a directory with a double quote or a control character, or
// a tail with a control character or one of the redirections "<", ">", "|".
bool dosboxArguments(const std::string& directory, const std::string& dosName,
                     const std::string& tail, std::vector<std::string>& arguments);

}  // namespace zolt
