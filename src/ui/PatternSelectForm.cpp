/*
 * Shows one button per select action from a fixed table. Each button passes its action to the
 * PatternSelectWindow model once and then closes the dialog. Closing by any other route presses
 * Cancel, unless the model is already closed.
 */
#include "PatternSelectForm.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "Colors.h"
#include "commands/PatternSelect.h"

using tarvex::SelectAction;

namespace {

// Pairs a select action with the object name given to its button.
struct ActionControl {
    SelectAction action;
    const char* objectName;
};

// The table's order is the order of the buttons from top to bottom.
constexpr ActionControl kActionControls[] = {
    {SelectAction::All, "CommandAll"},
    {SelectAction::None, "CommandNone"},
    {SelectAction::Toggle, "CommandToggle"},
    {SelectAction::Select, "CommandSelect"},
    {SelectAction::SelectMissing, "CommandSelectMissing"},
    {SelectAction::Cancel, "CommandCancel"},
};

} // namespace

PatternSelectForm::PatternSelectForm(tarvex::PatternSelectWindow& model, QWidget* parent)
    : QDialog(parent), model_(model) {
    setObjectName("FormSelect");
    setWindowTitle(toQString(model.Caption()));
    auto* layout = new QVBoxLayout(this);
    for (const ActionControl& control : kActionControls) {
        auto* button = new QPushButton(toQString(model.ButtonCaption(control.action)), this);
        button->setObjectName(control.objectName);
        button->setAutoDefault(false);
        SelectAction action = control.action;
        connect(button, &QPushButton::clicked, this, [this, action] { press(action); });
        layout->addWidget(button);
    }
}

void PatternSelectForm::press(SelectAction action) {
    // Once the model is closed, further presses are ignored.
    if (model_.Closed())
        return;
    model_.Press(action);
    // done() does not go through reject(), so a Cancel button press is not sent to the model a
    // second time.
    done(action == SelectAction::Cancel ? Rejected : Accepted);
}

void PatternSelectForm::reject() {
    if (!model_.Closed())
        model_.Press(SelectAction::Cancel);
    QDialog::reject();
}
