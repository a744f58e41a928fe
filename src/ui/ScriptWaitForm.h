#pragma once
// The waiting window ("Force Return"): starts a console script and, while the script
// runs, looks at its indicator every 2.5 seconds; the window stays responsive and its
// button ("&Reactivate Tarvex") ends the wait.
#include <QDialog>
#include <QPushButton>
#include <QTimer>

#include "commands/ScriptWait.h"

class ScriptWaitForm : public QDialog {
    Q_OBJECT
public:
    ScriptWaitForm(tarvex::ScriptWaitWindow& model, QWidget* parent);
    QPushButton* reactivateButton() const { return button_; }

protected:
    void showEvent(QShowEvent* event) override;

public slots:
    void reject() override;

private:
    void start();
    void poll();

    tarvex::ScriptWaitWindow& model_;
    QPushButton* button_;
    QTimer timer_;
    bool started_ = false; // the start is on its way
    bool ran_ = false;     // the model started the script
};
