/*
 * Tests queued answers to requesters, and the :requesters record of each requester shown.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Instruction.h"
#include "cli/CliSession.h"
#include "operations/MultiRequester.h"

namespace tarvex {
namespace {

TEST(RequesterInstruction, QueuedAnswersAndTheRecordOfRequesters) {
    CliSession session;
    EXPECT_EQ(Instruction(session, ":requesters"), "");

    Instruction(session, ":answer ok  New  Name.txt");
    session.app().requester.RequesterText = "old\rname";
    EXPECT_EQ(ShowRequester(session.app(), 12), ChoiceOk);
    // The answer text is everything after "ok ", so its leading space and doubled spaces survive.
    EXPECT_EQ(session.app().requester.RequesterText, " New  Name.txt");

    session.app().requester.RequesterText = "C:\\x";
    // No answer is queued any more, so the requester ends with Cancel.
    EXPECT_EQ(ShowRequester(session.app(), 3), ChoiceCancel);

    Instruction(session, ":answer yes");
    EXPECT_EQ(ShowRequester(session.app(), 3), ChoiceYes);

    // Each line holds the id, the text before, the text after and the choice; the carriage return
    // prints as a backslash and r.
    EXPECT_EQ(Instruction(session, ":requesters"), "12\told\\rname\t New  Name.txt\t1\n"
                                                   "3\tC:\\x\tC:\\x\t4\n"
                                                   "3\tC:\\x\tC:\\x\t5\n");
}

} // namespace
} // namespace tarvex
