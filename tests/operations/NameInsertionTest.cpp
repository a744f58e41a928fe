/*
 * Checks how a mode 10 requester puts lister names in at its caret: each press of a key cycles
 * through the names that key offers and replaces the name the previous press put in. The fixture
 * lists three names on the active side 1, two of them selected, and two on side 0, one selected.
 * Run feeds the presses to one requester and collects the text and caret after each press. The
 * last test drives NameInserter directly to show that Reset starts over from the text it is given.
 */
#include "operations/NameInsertion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ListedNames.h"
#include "operations/MultiRequester.h"
#include "support/TestApp.h"

namespace tarvex {
namespace {

using test::ListNames;
using test::TestApp;

// One key press: where the names come from and whether only selected entries count; the constants
// below are named after the keys the cases describe.
struct Press {
    NameSource source;
    NameScope scope;
};

constexpr Press kF1{NameSource::ActiveLister, NameScope::Selected};
constexpr Press kShiftF1{NameSource::ActiveLister, NameScope::All};
constexpr Press kF2{NameSource::OtherLister, NameScope::Selected};

class NameInsertion : public ::testing::Test {
protected:
    void SetUp() override {
        // Side 1 is active, so F1 offers a.txt and c.txt, Shift+F1 all three names, and F2 only
        // other.doc from side 0.
        t.app.ActiveSide = 1;
        ListNames(t.app, 1, {{"a.txt", true}, {"b.txt", false}, {"c.txt", true}});
        ListNames(t.app, 0, {{"left.doc", false}, {"other.doc", true}});
    }

    // Presses the keys in a mode 10 requester whose text is `text` with the caret at
    // `caret`; returns the text after each press.
    std::vector<std::string> Run(const std::string& text, int caret,
                                 const std::vector<Press>& presses) {
        t.app.requester.RequesterText = text;
        MultiRequester requester(t.app, 10);
        std::vector<std::string> texts;
        for (const Press& press : presses) {
            // Each press gets the caret the previous press returned.
            caret = requester.InsertName(press.source, press.scope, caret);
            texts.push_back(requester.MainText);
            // carets is never cleared here, so callers clear it between runs.
            carets.push_back(caret);
        }
        return texts;
    }

    TestApp t;
    std::vector<int> carets;
};

// Presses in a requester on the lister set up above: the text after each press, and the
// caret after the last one.
TEST_F(NameInsertion, PressesInsertNames) {
    struct Case {
        const char* name;
        std::string text;
        int caret;
        std::vector<Press> presses;
        std::vector<std::string> texts;
        int lastCaret;
    };
    // In the first case caret 5 sits between the two spaces, and a.txt ends the caret at 5 + 5 =
    // 10; later presses swap the name but keep that caret. In the fourth case the text holds two
    // two-byte characters, so caret 1 falls after the first one and ends at 1 + 5 = 6. Carets 99
    // and -3 are clamped to 2 and 0.
    const Case cases[] = {
        {"F1 cycles through the selected entries",
         "copy  now",
         5,
         {kF1, kF1, kF1},
         {"copy a.txt now", "copy c.txt now", "copy a.txt now"},
         10},
        {"Shift offers every entry",
         "",
         0,
         {kShiftF1, kShiftF1, kShiftF1, kShiftF1},
         {"a.txt", "b.txt", "c.txt", "a.txt"},
         5},
        {"F2 takes the other lister and switching restarts",
         "x ",
         2,
         {kF2, kF1, kF1, kF2, kF1},
         {"x other.doc", "x a.txt", "x c.txt", "x other.doc", "x a.txt"},
         7},
        {"the caret counts characters, not bytes",
         "\xC3\xA9\xC3\xBC",
         1,
         {kF1},
         {"\xC3\xA9"
          "a.txt\xC3\xBC"},
         6},
        {"a caret past the end stays inside", "ab", 99, {kF1}, {"aba.txt"}, 7},
        {"a caret before the start stays inside", "ab", -3, {kF1}, {"a.txtab"}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        carets.clear();
        EXPECT_EQ(Run(c.text, c.caret, c.presses), c.texts);
        EXPECT_EQ(carets.back(), c.lastCaret);
    }
}

TEST_F(NameInsertion, TheTextAtTheFirstPressIsKept) {
    t.app.requester.RequesterText = "ab";
    MultiRequester requester(t.app, 10);
    int caret = requester.InsertName(kF1.source, kF1.scope, 1);
    EXPECT_EQ(requester.MainText, "aa.txtb");
    // An edit between presses does not move the remembered parts or caret.
    requester.MainText = "something else";
    // The edited text and caret 0 are ignored: the press rebuilds from "ab" with caret 1, puts in
    // the next selected name c.txt, and returns 1 + 5 = 6.
    caret = requester.InsertName(kF1.source, kF1.scope, 0);
    EXPECT_EQ(requester.MainText, "ac.txtb");
    EXPECT_EQ(caret, 6);
}

TEST_F(NameInsertion, NothingOfferedChangesNothing) {
    // Relisted with nothing selected, side 0 leaves F2 nothing to offer, so the text and caret 2
    // come back unchanged.
    ListNames(t.app, 0, {{"left.doc", false}});
    EXPECT_EQ(Run("keep", 2, {kF2}), (std::vector<std::string>{"keep"}));
    EXPECT_EQ(carets, (std::vector<int>{2}));

    ListNames(t.app, 0, {});
    carets.clear();
    EXPECT_EQ(Run("keep", 2, {Press{NameSource::OtherLister, NameScope::All}}),
              (std::vector<std::string>{"keep"}));
    EXPECT_EQ(carets, (std::vector<int>{2}));
}

TEST_F(NameInsertion, ResetRemembersTheTextAnew) {
    NameInserter inserter;
    NameInserter::Result first = inserter.Insert(t.app, kF1.source, kF1.scope, "x", 1);
    EXPECT_EQ(first.Text, "xa.txt");
    // After Reset, Insert takes the text and caret it is given as its new base and starts the
    // cycle again at a.txt, so the name is appended again: caret 6 + 5 = 11.
    inserter.Reset();
    NameInserter::Result second =
        inserter.Insert(t.app, kF1.source, kF1.scope, first.Text, first.Caret);
    EXPECT_EQ(second.Text, "xa.txta.txt");
    EXPECT_EQ(second.Caret, 11);
}

} // namespace
} // namespace tarvex
