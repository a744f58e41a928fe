#pragma once
// Puts the names of lister entries into a text at the caret, one per key press: the
// requester's F1/F2 keys and the requester scripts' text fields share this.
#include <optional>
#include <string>

namespace tarvex {

class App;

enum class NameSource { ActiveLister, OtherLister }; // F1, F2
enum class NameScope { Selected, All };              // without / with Shift

class NameInserter {
public:
    struct Result {
        std::string Text;
        int Caret = 0; // characters
    };

    // The first call remembers `text` and `caret`; every call puts the next offered entry
    // of the source lister between the remembered parts before and after the caret. A
    // change of source starts again from the first entry. Without an offered entry the
    // text and caret come back unchanged.
    Result Insert(const App& app, NameSource source, NameScope scope, const std::string& text,
                  int caret);
    // Ends the sequence: the next call remembers the text anew.
    void Reset();

private:
    bool started_ = false;
    std::string before_;
    std::string after_;
    std::optional<NameSource> source_;
    int lastEntry_ = -1;
};

} // namespace tarvex
