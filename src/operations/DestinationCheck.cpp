/*
 * Decides whether a direct operation may write to a destination path, asking the person when
 * something already exists there. CheckDestination loops: AskAboutExisting shows requester mode 21
 * and may return a newly typed name, which is checked again from the start. ReplaceExisting then
 * judges the confirmed path against the source. A directory there is skipped with a message unless
 * it is the source and the caller allowed that. ReplaceAllNames and CancelRequested in
 * app.operation carry answers across calls.
 */
#include "operations/DestinationCheck.h"

#include "core/FixedTexts.h"
#include "core/Messages.h"
#include "core/TextUtil.h"
#include "operations/MultiRequester.h"
#include "platform/Files.h"

namespace tarvex {

namespace {

enum class Step { Proceed, Skip, AskAgain };

// Asks with requester mode 21. A changed name (unless answered No) is checked again.
Step AskAboutExisting(App& app, std::string& destination) {
    if (app.operation.ReplaceAllNames)
        return Step::Proceed;
    app.requester.RequesterText = destination;
    int choice = ShowRequester(app, kModeDestinationExists);
    if (choice == ChoiceCancel) {
        app.operation.CancelRequested = true;
        return Step::Skip;
    }
    const std::string& typed = app.requester.RequesterText;
    // No and a closed window never rename, even with edited text; the comparison ignores case, so
    // "A.TXT" for "a.txt" counts as unchanged.
    if (choice != ChoiceNo && choice != ChoiceClosed && !EqualsNoCase(typed, destination)) {
        destination = typed;
        return Step::AskAgain;
    }
    // All is remembered, so later calls in the same operation proceed without asking.
    if (choice == ChoiceAll) {
        app.operation.ReplaceAllNames = true;
        return Step::Proceed;
    }
    // Any answer other than OK or All skips.
    return choice == ChoiceOk ? Step::Proceed : Step::Skip;
}

Step ReplaceExisting(App& app, const std::string& destination, const std::string& source,
                     OnSameAsSource sameAsSource) {
    // Checked again because the path may have vanished while the question was open.
    if (!platform::PathExists(destination))
        return Step::Proceed;
    bool isSource = EqualsNoCase(destination, source);
    bool isFile = !platform::IsDirectory(destination);
    // Example: an existing directory that is the source proceeds only with
    // OnSameAsSource::Proceed; with Skip it gets the message below.
    if (isFile || (isSource && sameAsSource == OnSameAsSource::Proceed)) {
        // The old file stays until the writer has the new one complete and renames it
        // into place: a failed write must not leave the person with neither.
        if (!isSource)
            return Step::Proceed;
        return sameAsSource == OnSameAsSource::Skip ? Step::Skip : Step::Proceed;
    }
    ShowMessage(app, std::string(fixed::kDirectoryExists) + "\r" + std::string(fixed::kSkipping));
    return Step::Skip;
}

} // namespace

DestinationVerdict CheckDestination(App& app, std::string destination, const std::string& source,
                                    OnSameAsSource sameAsSource) {
    // Each pass re-tests the current name, so a typed name that is free returns at once with
    // proceed true.
    while (true) {
        if (!platform::PathExists(destination))
            return {true, destination};
        Step answer = AskAboutExisting(app, destination);
        if (answer == Step::AskAgain)
            continue;
        if (answer == Step::Skip)
            return {false, destination};
        Step replaced = ReplaceExisting(app, destination, source, sameAsSource);
        return {replaced == Step::Proceed, destination};
    }
}

} // namespace tarvex
