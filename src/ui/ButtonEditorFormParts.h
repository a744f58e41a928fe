#pragma once
// Pieces shared by the two files of the button editor's form.
#include <QColor>
#include <QLineEdit>
#include <functional>
#include <string>

#include "ButtonEditorForm.h"

// The shortcut field: while the model captures shortcuts a key press becomes the
// shortcut (then `captured` runs); otherwise the field is typed into.
QLineEdit* makeShortcutField(tarvex::ButtonEditor& model, QWidget* parent,
                             std::function<void()> captured);
// A stored shortcut may hold a single byte above 127 (the key's character code).
QString shortcutDisplay(const std::string& text);

// A control that changes the table: the grid is shown again with the fields.
template <typename Action> void ButtonEditorForm::act(Action action) {
    action();
    refreshAll();
}

// A control that changes only the edited fields. Widgets set while showing the model
// report nothing back.
template <typename Action> void ButtonEditorForm::edit(Action action) {
    if (refreshing_)
        return;
    action();
    refreshFields();
}
