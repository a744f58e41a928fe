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
            caret = requester.InsertName(press.source, press.scope, caret);
            texts.push_back(requester.MainText);
            carets.push_back(caret);
        }
        return texts;
    }

    TestApp t;
    std::vector<int> carets;
};

TEST_F(NameInsertion, F1CyclesThroughTheSelectedEntries) {
    std::vector<std::string> expected = {"copy a.txt now", "copy c.txt now", "copy a.txt now"};
    EXPECT_EQ(Run("copy  now", 5, {kF1, kF1, kF1}), expected);
    EXPECT_EQ(carets, (std::vector<int>{10, 10, 10}));
}

TEST_F(NameInsertion, ShiftOffersEveryEntry) {
    std::vector<std::string> expected = {"a.txt", "b.txt", "c.txt", "a.txt"};
    EXPECT_EQ(Run("", 0, {kShiftF1, kShiftF1, kShiftF1, kShiftF1}), expected);
}

TEST_F(NameInsertion, F2TakesTheOtherListerAndSwitchingRestarts) {
    std::vector<std::string> expected = {"x other.doc", "x a.txt", "x c.txt", "x other.doc",
                                         "x a.txt"};
    EXPECT_EQ(Run("x ", 2, {kF2, kF1, kF1, kF2, kF1}), expected);
}

TEST_F(NameInsertion, TheTextAtTheFirstPressIsKept) {
    t.app.requester.RequesterText = "ab";
    MultiRequester requester(t.app, 10);
    int caret = requester.InsertName(kF1.source, kF1.scope, 1);
    EXPECT_EQ(requester.MainText, "aa.txtb");
    // An edit between presses does not move the remembered parts or caret.
    requester.MainText = "something else";
    caret = requester.InsertName(kF1.source, kF1.scope, 0);
    EXPECT_EQ(requester.MainText, "ac.txtb");
    EXPECT_EQ(caret, 6);
}

TEST_F(NameInsertion, CaretCountsCharactersNotBytes) {
    std::vector<std::string> expected = {"\xC3\xA9"
                                         "a.txt\xC3\xBC"};
    EXPECT_EQ(Run("\xC3\xA9\xC3\xBC", 1, {kF1}), expected);
    EXPECT_EQ(carets, (std::vector<int>{6}));
}

TEST_F(NameInsertion, CaretOutsideTheTextIsKeptInside) {
    EXPECT_EQ(Run("ab", 99, {kF1}), (std::vector<std::string>{"aba.txt"}));
    carets.clear();
    EXPECT_EQ(Run("ab", -3, {kF1}), (std::vector<std::string>{"a.txtab"}));
    EXPECT_EQ(carets, (std::vector<int>{5}));
}

TEST_F(NameInsertion, NothingOfferedChangesNothing) {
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
    inserter.Reset();
    NameInserter::Result second =
        inserter.Insert(t.app, kF1.source, kF1.scope, first.Text, first.Caret);
    EXPECT_EQ(second.Text, "xa.txta.txt");
    EXPECT_EQ(second.Caret, 11);
}

} // namespace
} // namespace tarvex
