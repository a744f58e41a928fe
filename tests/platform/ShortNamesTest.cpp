/*
 * Tests ShortPathName, which replaces each existing component with its 8.3 alias, and ShellWord,
 * which quotes text as one /bin/sh word. It also tests ConsoleForm, which gives a drive path's
 * host form as such a word. ShellEcho passes a word through the real shell, so the tests check
 * what the shell makes of the quoting, not only the quoted text itself.
 */
#include <cstdio>
#include <gtest/gtest.h>

#include "platform/Programs.h"
#include "platform/ShortNames.h"
#include "support/TestMachine.h"

namespace platform {
namespace {

using tarvex::test::TestMachine;

// What /bin/sh makes of a word: printf prints it back unchanged when it is one word.
std::string ShellEcho(const std::string& word) {
    // The word is appended unquoted so that the shell parses it. printf repeats '%s|' for each
    // argument, so a word the shell splits in two would print two bars.
    std::string command = "printf '%s|' " + word;
    std::string output;
    // If popen fails, the output stays empty.
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[256];
        size_t got = 0;
        while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            output.append(buffer, got);
        ::pclose(pipe);
    }
    return output;
}

TEST(ShortPathName, ReplacesEveryComponentThatHasAnAlias) {
    TestMachine machine;
    machine.WriteFile("C:\\Program Files\\Long File Name.txt");
    machine.MakeDir("C:\\usr\\share");
    struct Case {
        const char* path;
        const char* shortPath;
    };
    // Names already short are kept in their stored case, and "C:" gains a root separator. Any
    // missing component or unmapped drive gives an empty string.
    const Case cases[] = {
        {"c:\\program files\\long file name.txt", "C:\\PROGRA~1\\LONGFI~1.TXT"},
        {"C:\\PROGRA~1", "C:\\PROGRA~1"},
        {"C:\\USR\\Share", "C:\\usr\\share"},
        {"C:", "C:\\"},
        {"C:\\nothere", ""},
        {"C:\\Program Files\\nothere", ""},
        {"Q:\\x", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ShortPathName(c.path), c.shortPath);
    }
}

TEST(ShellWord, QuotesOnlyWhatNeedsIt) {
    struct Case {
        const char* text;
        const char* word;
    };
    // Text made only of letters, digits and / - _ = , : @ % + . is left bare. Anything else is
    // wrapped in single quotes, with each ' written as '\'' (close the quote, escaped quote,
    // reopen). Empty text becomes ''.
    const Case cases[] = {
        {"abc", "abc"},
        {"/a-b_c/x=1,y:2@%+.txt", "/a-b_c/x=1,y:2@%+.txt"},
        {"", "''"},
        {"a b", "'a b'"},
        {"it's", "'it'\\''s'"},
        {"$HOME", "'$HOME'"},
        {"~user", "'~user'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ShellWord(c.text), c.word);
    }
}

TEST(ShellWord, NoTextEscapesItsWord) {
    // Newlines, quotes, command substitution, globs, shell operators and bytes that are not valid
    // UTF-8 must all come back byte for byte.
    const std::string texts[] = {
        "'; touch /tmp/injected; '", "a\"b`c`$(d)", "x\ny", "back\\slash'", "*", "a|b&c;d>e",
        "caf\xC3\xA9 \xFF",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ShellEcho(ShellWord(text)), text + "|");
    }
}

TEST(ConsoleForm, IsTheHostPathAsOneShellWord) {
    TestMachine machine;
    machine.MakeDir("C:\\usr\\share");
    machine.WriteFile("C:\\Program Files\\it's.txt");
    EXPECT_EQ(ConsoleForm("c:\\USR\\share"), machine.Host("C:\\usr\\share"));
    // The apostrophe forces quoting of the whole host path, and inside the quotes it is written as
    // '\''.
    EXPECT_EQ(ConsoleForm("C:\\program files\\IT'S.TXT"),
              "'" + machine.Root() + "/c/Program Files/it'\\''s.txt'");
    // An unmapped drive path is kept as typed and quoted because it contains a space.
    EXPECT_EQ(ConsoleForm("Q:\\x y"), "'Q:\\x y'");
}

TEST(ConsoleForm, ALineFeedNeverSplitsTheLine) {
    TestMachine machine;
    std::string form = ConsoleForm("C:\\new\nline");
    // The line feed becomes a reference to TVX_NL inside double quotes, placed between quoted
    // pieces, so the form stays on one line. The shell yields a line feed only when TVX_NL holds
    // one, as set here. SplitCommandLine gives the same single word back.
    EXPECT_EQ(form, "'" + machine.Root() + "/c/new'\"$TVX_NL\"'line'");
    EXPECT_EQ(form.find('\n'), std::string::npos);
    ::setenv("TVX_NL", "\n", 1);
    EXPECT_EQ(ShellEcho(form), machine.Root() + "/c/new\nline|");
    EXPECT_EQ(SplitCommandLine("x " + form),
              (std::vector<std::string>{"x", machine.Root() + "/c/new\nline"}));
}

} // namespace
} // namespace platform
