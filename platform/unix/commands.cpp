/*
 * Turns a command tail into a kind with its operands, and a DOS prompt into text for a shell. The
 * tail is split at blanks, and the first word, then the second, decide the kind; a tail that fits
 * no form keeps the kind `nothing`. Prompt text is cut from the tail itself instead of rejoined
 * from words, so its spacing survives.
 */
#include "platform/unix/commands.h"

#include <strings.h>

namespace zolt {

namespace {
bool named(const std::string& word, const char* name) { return strcasecmp(word.c_str(), name) == 0; }

struct PromptCode {
    char code;
    const char* shown;
};

constexpr PromptCode promptCodes[] = {
    {'p', "${PWD}"}, {'g', ">"}, {'l', "<"}, {'b', "|"}, {'q', "="}, {'_', "\n"},
};

const char* promptCode(char code) {
    // Setting bit 0x20 makes a capital letter small, so 'P' (0x50) finds 'p' (0x70). '_' (0x5F)
    // would become 0x7F, which is why the code is compared unchanged as well.
    for (const PromptCode& entry : promptCodes)
        if (entry.code == code || entry.code == (code | 0x20)) return entry.shown;
    return "";
}

// The tail after its first `count` words, blanks in it kept as they are.
std::string afterWords(const std::string& tail, int count) {
    size_t at = 0;
    for (int word = 0; word < count && at != std::string::npos; ++word) {
        at = tail.find_first_not_of(" \t", at);
        if (at != std::string::npos) at = tail.find_first_of(" \t", at);
    }
    if (at != std::string::npos) at = tail.find_first_not_of(" \t", at);
    return at == std::string::npos ? "" : tail.substr(at);
}
}  // namespace

std::vector<std::string> tailWords(const std::string& tail) {
    std::vector<std::string> words;
    size_t at = 0;
    while ((at = tail.find_first_not_of(" \t", at)) != std::string::npos) {
        size_t end = tail.find_first_of(" \t", at);
        words.push_back(tail.substr(at, end == std::string::npos ? std::string::npos : end - at));
        // After the last word this is npos, from which the next search finds nothing, ending the
        // loop.
        at = end;
    }
    return words;
}

InterpretedCommand interpretTail(const std::string& tail) {
    InterpretedCommand command;
    std::vector<std::string> words = tailWords(tail);
    if (words.empty()) return command;
    if (named(words[0], "/K")) {
        command.kind = InterpretedCommand::shell;
        if (words.size() > 1 && named(words[1], "prompt"))
            command.prompt = afterWords(tail, 2);
        return command;
    }
    if (!named(words[0], "/C") || words.size() < 2) return command;
    if ((named(words[1], "DEL") || named(words[1], "EDIT")) && words.size() == 3) {
        command.kind = named(words[1], "DEL") ? InterpretedCommand::remove : InterpretedCommand::edit;
        command.name = words[2];
        return command;
    }
    // With no name or several, these stay `nothing`; without this line "/C DEL a b" would run a
    // program called DEL.
    if (named(words[1], "DEL") || named(words[1], "EDIT")) return command;
    command.kind = InterpretedCommand::run;
    command.name = words[1];
    command.words.assign(words.begin() + 2, words.end());
    return command;
}

std::string shellPrompt(const std::string& dosPrompt) {
    std::string prompt;
    for (size_t i = 0; i < dosPrompt.size(); ++i) {
        char c = dosPrompt[i];
        // Takes two characters at once: "$p$g" gives "${PWD}>". An unknown code, "$$" or a final
        // lone "$" adds nothing.
        if (c == '$') {
            if (i + 1 < dosPrompt.size()) prompt += promptCode(dosPrompt[++i]);
            continue;
        }
        if (c == '\\' || c == '`' || c == '\'') continue;
        prompt += c;
    }
    return prompt;
}

bool promptByPs1(const std::string& shellPath) {
    // Without a slash, npos + 1 wraps to 0 and the whole text is the name.
    std::string name = shellPath.substr(shellPath.find_last_of('/') + 1);
    return name != "zsh" && name != "fish";
}

}  // namespace zolt
