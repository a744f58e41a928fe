#pragma once
// FormOptions: the options dialog's tabs. The form edits the model's values and hands
// every one of them back when it closes, however it is closed.
#include <QDialog>
#include <array>
#include <string>
#include <vector>

#include "session/OptionsDialog.h"

class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;

class OptionsForm : public QDialog {
    Q_OBJECT
public:
    OptionsForm(tarvex::OptionsDialog& model, QWidget* parent);

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A line edit bound to one of the model's text values.
    struct BoundField {
        QLineEdit* edit;
        std::string tarvex::OptionsDialog::*value;
    };
    struct FieldInfo;

    QWidget* languageTab();
    QWidget* colorsTab();
    QWidget* miscTab(size_t firstBox, size_t endBox);
    QWidget* bankTab();
    QWidget* archiveTab(size_t firstBox);
    QWidget* pathsTab();
    void addCheckBoxes(QGridLayout* grid, size_t firstBox, size_t endBox);
    void addFields(QGridLayout* grid, const FieldInfo* infos, size_t count);
    QWidget* sizeUnitRow();
    QLabel* addSwatch(QGridLayout* grid, int index, int row, int column);
    void chooseLanguageFile();
    void chooseColor(int index);
    void chooseProgram(size_t slot);
    void refreshColors();
    tarvex::Rgb& colorAt(int index);
    void store();

    tarvex::OptionsDialog& model_;
    const tarvex::App& app_;
    std::vector<tarvex::OptionCheckBox> boxes_;
    std::vector<QCheckBox*> checks_;
    std::vector<BoundField> fields_;
    QLineEdit* language_ = nullptr;
    QButtonGroup* sizeUnit_ = nullptr;
    QCheckBox* multitasking_ = nullptr;
    // Swatches of the entry colours, then the window colour's.
    std::array<QLabel*, tarvex::kEntryColorCount + 1> swatches_{};
    std::array<QLabel*, 4> previews_{};
    std::array<QLineEdit*, tarvex::kProgramPathCount> programs_{};
};
