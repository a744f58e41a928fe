#pragma once
// FormSelect: six buttons that select entries of the active side and close the window.
#include <QDialog>

namespace tarvex {
class PatternSelectWindow;
enum class SelectAction;
} // namespace tarvex

class PatternSelectForm : public QDialog {
    Q_OBJECT
public:
    PatternSelectForm(tarvex::PatternSelectWindow& model, QWidget* parent);

    // Escape and the window's close press Cancel.
    void reject() override;

private:
    void press(tarvex::SelectAction action);

    tarvex::PatternSelectWindow& model_;
};
