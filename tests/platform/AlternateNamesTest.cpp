/*
 * Checks the rules for 8.3 short names, the aliases AlternateNames gives long names, and
 * WildcardMatch. AlternateNames takes every name in one folder and returns one alias per name, at
 * the same index. The alias is empty when the name is already a valid short name. Alias numbers
 * follow the byte order of the long names and skip short names already taken. The base shrinks as
 * the number grows longer.
 */
#include <cstdio>
#include <gtest/gtest.h>
#include <map>

#include "platform/DirectorySearch.h"

namespace platform {
namespace {

// Lower case passes, so validity ignores case. A name is invalid if it has a base over eight
// characters, an extension over three, a second dot, a dot at either end, a blank, a plus, a
// bracket or any byte above 0x7F.
TEST(IsValid83, AcceptsShortNamesInAnyCaseOnly) {
    struct Case {
        const char* name;
        bool valid;
    };
    const Case cases[] = {
        {"A", true},
        {"README.TXT", true},
        {"readme.txt", true},
        {"12345678.123", true},
        {"$X~1.A", true},
        {"a-b_c", true},
        {"", false},
        {"123456789", false},
        {"a.1234", false},
        {"a.b.c", false},
        {"foo.", false},
        {".bashrc", false},
        {"a b", false},
        {"a+b", false},
        {"caf\xC3\xA9", false},
        {"x.[", false},
        {".", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsValid83(c.name), c.valid);
    }
}

// The cases show the rule. The name is upper-cased, and blanks, leading dots and every dot but the
// last are dropped. Other disallowed characters become underscores, the base is cut to six
// characters before "~1" and the extension to three. A well-formed multi-byte sequence gives one
// underscore, while each byte of a malformed one gives its own, hence "BAD__N~1". A name with
// nothing left, like "...", gets the base "_".
TEST(AlternateNames, FollowTheVfatRuleForSingleNames) {
    struct Case {
        const char* name;
        const char* alias;
    };
    const Case cases[] = {
        {"readme.txt", ""},
        {"README.TXT", ""},
        {"Program Files", "PROGRA~1"},
        {"long filename.html", "LONGFI~1.HTM"},
        {".bashrc", "BASHRC~1"},
        {"archive.tar.gz", "ARCHIV~1.GZ"},
        {"a.b.c", "AB~1.C"},
        {"ab.cdef", "AB~1.CDE"},
        {"abcdefghi", "ABCDEF~1"},
        {"x y", "XY~1"},
        {"foo.", "FOO~1"},
        {"a+b=c.txt", "A_B_C~1.TXT"},
        {"[x]", "_X_~1"},
        {"caf\xC3\xA9.txt", "CAF_~1.TXT"},
        {"bad\xFF\xFEname", "BAD__N~1"},
        {"...", "_~1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The braces build a folder with one name, so every alias here is number 1.
        EXPECT_EQ(AlternateNames({c.name}), std::vector<std::string>{c.alias});
    }
}

// "Program " sorts before "Programs" because a blank is a lower byte than 's', and "Data" sorts
// before "Files". So the numbers go Data 1, Files 2, Old 3 whatever the input order. readme.txt is
// a valid short name and gets no alias.
TEST(AlternateNames, CollisionsCountUpInSortedOrderOfLongNames) {
    std::vector<std::string> names = {"Programs Old", "readme.txt", "Program Files",
                                      "Program Data"};
    EXPECT_EQ(AlternateNames(names),
              (std::vector<std::string>{"PROGRA~3", "", "PROGRA~2", "PROGRA~1"}));
    // Another order of the same directory gives every name the same alias.
    std::vector<std::string> reversed(names.rbegin(), names.rend());
    std::vector<std::string> aliases = AlternateNames(reversed);
    // Reversing the input and then reversing the result must give the original answer, so the
    // numbering depends only on which names the folder holds.
    EXPECT_EQ(std::vector<std::string>(aliases.rbegin(), aliases.rend()), AlternateNames(names));
}

TEST(AlternateNames, ExtensionsSeparateCollisionGroups) {
    // Byte order puts "long name two.txt" (blank) before "long name.txt" (dot).
    EXPECT_EQ(AlternateNames({"long name.txt", "long name.doc", "long name two.txt"}),
              (std::vector<std::string>{"LONGNA~2.TXT", "LONGNA~1.DOC", "LONGNA~1.TXT"}));
}

// "~10" is one character longer than "~9", so the base drops to "DOCUM" to keep the whole alias at
// eight characters.
TEST(AlternateNames, BaseShrinksWhenTheNumberGrows) {
    std::vector<std::string> names;
    for (int i = 1; i <= 11; ++i)
        names.push_back("document number " + std::string(i < 10 ? "0" : "") + std::to_string(i) +
                        ".txt");
    std::vector<std::string> aliases = AlternateNames(names);
    EXPECT_EQ(aliases[0], "DOCUME~1.TXT");
    EXPECT_EQ(aliases[8], "DOCUME~9.TXT");
    EXPECT_EQ(aliases[9], "DOCUM~10.TXT");
    EXPECT_EQ(aliases[10], "DOCUM~11.TXT");
}

// The existing "progra~1" is a valid short name, so it gets no alias but blocks PROGRA~1 whatever
// its case. The long name moves on to 2.
TEST(AlternateNames, NeverRepeatAnExistingShortName) {
    EXPECT_EQ(AlternateNames({"progra~1", "Program Files"}),
              (std::vector<std::string>{"", "PROGRA~2"}));
}

TEST(AlternateNames, BigFoldersCountOnAndSkipTakenNames) {
    // Many real "~" names (more than the tables are first sized for) and a long run of
    // one basis: numbers run into five digits and the base shrinks to two characters.
    std::vector<std::string> names;
    // Indexes 0 to 299 hold F~1 to F~300 and index 300 holds xlongn~2. Indexes 301 and 302 hold
    // the two long x names, and the documents start at 303.
    for (int i = 1; i <= 300; ++i)
        names.push_back("F~" + std::to_string(i));
    names.push_back("xlongn~2");
    names.push_back("x long name");
    names.push_back("x long name2");
    char name[64];
    for (int i = 0; i < 12000; ++i) {
        std::snprintf(name, sizeof name, "document number %05d.txt", i);
        names.push_back(name);
    }
    std::vector<std::string> aliases = AlternateNames(names);
    EXPECT_EQ(aliases[0], "");
    EXPECT_EQ(aliases[300], "");
    EXPECT_EQ(aliases[301], "XLONGN~1");
    EXPECT_EQ(aliases[302], "XLONGN~3"); // ~2 is a real name
    // Document 00008 is ninth in sorted order. 00099 needs "~100", which leaves four base
    // characters, and 09999 needs "~10000", which leaves two.
    EXPECT_EQ(aliases[303 + 8], "DOCUME~9.TXT");
    EXPECT_EQ(aliases[303 + 99], "DOCU~100.TXT");
    EXPECT_EQ(aliases[303 + 9999], "DO~10000.TXT");
    EXPECT_EQ(aliases.back(), "DO~12000.TXT");
}

TEST(WildcardMatch, FollowsTheSystemRules) {
    struct Case {
        const char* pattern;
        const char* name;
        bool matches;
    };
    // Matching ignores case. "*.*" and "readme.*" also match a name with no dot, "*." matches only
    // names without a dot, and "?" takes exactly one character, a multi-byte sequence counting as
    // one. The multi-byte literal is split in two because a hex escape would otherwise swallow the
    // 'c' that follows.
    const Case cases[] = {
        {"*.*", "noext", true},
        {"*", "a.b.c", true},
        {"*.txt", "a.TXT", true},
        {"*.txt", "a.txt.bak", false},
        {"a?c", "abc", true},
        {"a?c", "ac", false},
        {"a?c",
         "a\xC3\xA9"
         "c",
         true},
        {"a?c", "abbc", false},
        {"*.", "noext", true},
        {"*.", "a.b", false},
        {"readme.*", "readme", true},
        {"readme.*", "ReadMe.md", true},
        {"readme.*", "readmes", false},
        {"*a*b", "xxaybzb", true},
        {"*a*b", "ba", false},
        {"abc", "ABC", true},
        {"abc", "abcd", false},
        {"abcd", "abc", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " / " + c.name);
        EXPECT_EQ(WildcardMatch(c.pattern, c.name), c.matches);
    }
}

} // namespace
} // namespace platform
