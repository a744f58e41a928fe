#pragma once
// The options dialog (FormOptions) as a model: it takes the settings when it opens and
// stores them when it is left.
#include "core/Dialog.h"
#include <array>
#include <string>
#include <vector>

#include "core/App.h"

namespace tarvex {

struct OptionCheckBox {
    int number; // check box number in the dialog
    Opt option;
    std::string caption;
    std::string toolTip;
};

class OptionsDialog : public Dialog {
public:
    DialogKind Kind() const override { return DialogKind::Options; }
    explicit OptionsDialog(App& app);
    App& AppOf() const { return app_; }

    // Tab names (interface texts 480 to 486).
    std::vector<std::string> TabNames() const;
    // One check box per option, in check box order.
    std::vector<OptionCheckBox> CheckBoxes() const;
    // Captions of the program path fields ("ASCII Editor", ...) and their tool tips.
    static const std::array<const char*, kProgramPathCount>& ProgramCaptions();
    std::string ProgramToolTip(int slot) const;
    // Captions of the entry colours, in index order 0..10, and of the window colour.
    std::vector<std::string> ColorCaptions() const;

    // Values shown; the front end edits them.
    std::array<bool, kOptionCount> Checked{};
    std::string BufferCountText;
    std::string NameWidthText;
    int SizeUnit = 2;
    std::array<std::string, kProgramPathCount> ProgramPaths;
    std::string TempDir;
    std::string LanguageFile;
    std::string EncodeKey;
    std::string CopyChunkSizeText;
    bool CopyInMultitasking = false;
    std::array<Rgb, kEntryColorCount> EntryColors{};
    Rgb WindowBackColor = 0;
    std::string ButtonColumnsText;
    std::string ButtonRowsText;
    std::string ButtonGapHText;
    std::string ButtonGapVText;

    // A double click on the language file field: the file requester chooses a file.
    void ChooseLanguageFile();
    // Leaving the dialog: everything is stored; a new buffer count asks first. Returns
    // true when the window has to be laid out again.
    bool Leave();

private:
    App& app_;
};

} // namespace tarvex
