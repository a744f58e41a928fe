#pragma once
// FormButtons: shows the button editor's model and reports which control was used.
#include <QDialog>
#include <array>

#include "commands/ButtonEditor.h"

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class ButtonGrid;

class ButtonEditorForm : public QDialog {
    Q_OBJECT
public:
    ButtonEditorForm(tarvex::ButtonEditor& model, QWidget* parent);

private:
    QPushButton* makeButton(tarvex::EditorControl control, const char* name);
    QLayout* buildGridPart();
    QLayout* buildDefinitionPart();
    QLayout* buildLookPart();
    QLayout* buildColorPart();
    QLayout* buildLinePart();
    QLayout* buildFlagPart();
    QLayout* buildEndButtons();
    void connectDefinition();
    void connectLines();
    void connectLook();

    // After a change of the model: the whole table, or only the edited fields.
    void refreshAll();
    void refreshFields();
    void refreshLines();
    void refreshLineField();
    void refreshColors();
    template <typename Action> void act(Action action);
    template <typename Action> void edit(Action action);
    void pickColor(bool foreground);
    void insertPlaceholder(int n);

    tarvex::ButtonEditor& model_;
    bool refreshing_ = false;

    ButtonGrid* grid_;
    QPushButton* set_;
    QPushButton* dragMode_;
    QLineEdit* name_;
    QComboBox* commands_;
    QLineEdit* shortcut_;
    QPushButton* shortcutToggle_;
    QFontComboBox* fontName_;
    QComboBox* fontSize_;
    QCheckBox* italic_;
    QCheckBox* bold_;
    QPushButton* foreSwatch_;
    QPushButton* backSwatch_;
    QLabel* preview_;
    QListWidget* lines_;
    QLineEdit* line_;
    QComboBox* placeholders_;
    std::array<QCheckBox*, tarvex::kButtonFlagCount> flags_{};
};

// Runs the button editor modally on the application's button table.
void showButtonEditor(tarvex::App& app, QWidget* parent);
