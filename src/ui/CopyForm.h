#pragma once
// FormCopy: the operation window. It shows the core's operation-window model (paths,
// byte counts, two bars) while the engine runs in the core and pumps the event loop;
// Cancel and Skip only call the model, which sets the flags the engine polls.
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <array>

namespace tarvex {
class OperationWindow;
}

class CopyForm : public QDialog {
    Q_OBJECT
public:
    CopyForm(tarvex::OperationWindow& model, QWidget* parent);
    void refresh();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    tarvex::OperationWindow& model_;
    std::array<QLabel*, 7> labels_{};
    std::array<QProgressBar*, 2> bars_{};
    QPushButton* cancel_;
    QPushButton* skip_;
};
