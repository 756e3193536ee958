// The command interpreter's tails as the terminal backend understands them.
#include "platform/unix/commands.h"

#include <gtest/gtest.h>

using namespace zolt;

TEST(InterpreterTails, AreUnderstoodWordByWord) {
    using Kind = InterpretedCommand::Kind;
    struct Case {
        const char* tail;
        Kind kind;
        const char* name;
        std::vector<std::string> words;
        const char* prompt;
    };
    const Case cases[] = {
        {"/C DEL ZOLTCMD.TMP", Kind::remove, "ZOLTCMD.TMP", {}, ""},
        {"/c del  zoltcmd.tmp", Kind::remove, "zoltcmd.tmp", {}, ""},
        {"/C EDIT MODEM.CFG", Kind::edit, "MODEM.CFG", {}, ""},
        {"/C DEL A B", Kind::nothing, "", {}, ""},
        {"/C EDIT", Kind::nothing, "", {}, ""},
        {"/C SETUP.EXE", Kind::run, "SETUP.EXE", {}, ""},
        {"/C VRMOUSE.COM ", Kind::run, "VRMOUSE.COM", {}, ""},
        {"/C VRMOUSE.COM -X  C:\\VFX\t2", Kind::run, "VRMOUSE.COM", {"-X", "C:\\VFX", "2"}, ""},
        {"/K prompt [You are using ZOLT!] $p$g", Kind::shell, "", {}, "[You are using ZOLT!] $p$g"},
        {"/K", Kind::shell, "", {}, ""},
        {"/X DEL ZOLT.CFG", Kind::nothing, "", {}, ""},
        {"", Kind::nothing, "", {}, ""},
    };
    for (const Case& c : cases) {
        InterpretedCommand command = interpretTail(c.tail);
        EXPECT_EQ(command.kind, c.kind) << c.tail;
        EXPECT_EQ(command.name, c.name) << c.tail;
        EXPECT_EQ(command.words, c.words) << c.tail;
        EXPECT_EQ(command.prompt, c.prompt) << c.tail;
    }
}

TEST(InterpreterTails, DosPromptCodesBecomeAShellPrompt) {
    const std::pair<const char*, const char*> cases[] = {
        {"[You are using ZOLT!] $p$g", "[You are using ZOLT!] ${PWD}>"},
        {"$P$G", "${PWD}>"},
        {"$l$b$q$_x", "<|=\nx"},
        {"$t$d$", ""},
        {"a`b'c\\d$(rm)", "abcdrm)"},
    };
    for (auto [dos, shell] : cases) EXPECT_EQ(shellPrompt(dos), shell) << dos;
}

TEST(InterpreterTails, ZshAndFishKeepTheirOwnPrompt) {
    EXPECT_TRUE(promptByPs1("/bin/bash"));
    EXPECT_TRUE(promptByPs1("/bin/sh"));
    EXPECT_FALSE(promptByPs1("/usr/bin/zsh"));
    EXPECT_FALSE(promptByPs1("fish"));
}
