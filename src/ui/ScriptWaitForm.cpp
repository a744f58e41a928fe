#include "ScriptWaitForm.h"

#include <QVBoxLayout>

#include "Colors.h"
#include "TarvexWindow.h"

using namespace tarvex;

ScriptWaitForm::ScriptWaitForm(ScriptWaitWindow& model, QWidget* parent)
    : QDialog(parent), model_(model) {
    setObjectName("FormWait");
    setWindowTitle(toQString(model.Caption()));
    button_ = new QPushButton(toQString(model.ButtonCaption()), this);
    button_->setObjectName("CommandReactivate");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(button_);
    setFixedHeight(pixels(ScriptWaitWindow::kHeightTwips));
    setMinimumWidth(240);
    connect(button_, &QPushButton::clicked, this, [this] {
        model_.ForceReturn();
        accept();
    });
    timer_.setInterval(ScriptWaitWindow::kPollMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &ScriptWaitForm::poll);
}

void ScriptWaitForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!started_) {
        started_ = true;
        // Started from the event loop, so the window is on screen while the script starts.
        QTimer::singleShot(0, this, &ScriptWaitForm::start);
    }
}

void ScriptWaitForm::start() {
    if (ran_)
        return;
    ran_ = true;
    model_.Start();
    if (model_.Closed()) {
        accept();
        return;
    }
    timer_.start();
}

void ScriptWaitForm::poll() {
    model_.Poll();
    if (model_.Closed()) {
        timer_.stop();
        accept();
    }
}

void ScriptWaitForm::reject() {
    // Escape and the close box end the wait like the button; the script runs anyway.
    start();
    timer_.stop();
    model_.ForceReturn();
    QDialog::reject();
}
