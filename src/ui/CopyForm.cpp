/*
 * Builds the operation window's dialog from the model's captions and tips: seven labels laid out
 * as a path grid and a counter row, two bars running 0 to 100, and Skip and Cancel buttons.
 * refresh copies the model's current caption, label texts and bar values into these widgets. The
 * buttons and the window's close only forward to the model's PressSkip and PressCancel.
 */
#include "CopyForm.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "Colors.h"
#include "operations/OperationWindow.h"

using namespace tarvex;

CopyForm::CopyForm(OperationWindow& model, QWidget* parent) : QDialog(parent), model_(model) {
    setObjectName("FormCopy");
    // Label i takes LabelTips[i], and refresh later gives it Labels[i]; LabelFrom and the other
    // names index the same array.
    for (size_t i = 0; i < labels_.size(); ++i) {
        labels_[i] = new QLabel(this);
        labels_[i]->setObjectName(QString("LabelCopy%1").arg(i));
        labels_[i]->setToolTip(toQString(model.LabelTips[i]));
    }
    for (size_t i = 0; i < bars_.size(); ++i) {
        bars_[i] = new QProgressBar(this);
        bars_[i]->setObjectName(QString("ProgressBarCopy%1").arg(i));
        // The model's bar values are shown in this 0 to 100 range.
        bars_[i]->setRange(0, 100);
    }
    cancel_ = new QPushButton(toQString(model.CancelCaption), this);
    cancel_->setObjectName("CommandCopyCancel");
    cancel_->setToolTip(toQString(model.CancelTip));
    skip_ = new QPushButton(toQString(model.SkipCaption), this);
    skip_->setObjectName("CommandSkip");
    skip_->setToolTip(toQString(model.SkipTip));

    auto* paths = new QGridLayout;
    paths->addWidget(labels_[LabelFrom], 0, 0);
    paths->addWidget(labels_[LabelSource], 0, 1);
    paths->addWidget(labels_[LabelTo], 1, 0);
    paths->addWidget(labels_[LabelDestination], 1, 1);
    paths->setColumnStretch(1, 1);
    auto* counters = new QHBoxLayout;
    counters->addWidget(labels_[LabelFileBytes]);
    counters->addWidget(labels_[LabelOverallBytes]);
    counters->addWidget(labels_[LabelFiles]);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(skip_);
    buttons->addStretch();
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(paths);
    layout->addWidget(bars_[0]);
    layout->addWidget(bars_[1]);
    layout->addLayout(counters);
    layout->addLayout(buttons);
    setMinimumWidth(480);

    // The buttons only tell the model; what follows shows up on a later refresh.
    connect(cancel_, &QPushButton::clicked, this, [this] { model_.PressCancel(); });
    connect(skip_, &QPushButton::clicked, this, [this] { model_.PressSkip(); });
    // The widgets are filled before the dialog is first shown.
    refresh();
}

void CopyForm::refresh() {
    setWindowTitle(toQString(model_.Caption()));
    for (size_t i = 0; i < labels_.size(); ++i)
        labels_[i]->setText(toQString(model_.Labels[i]));
    for (size_t i = 0; i < bars_.size(); ++i)
        bars_[i]->setValue(int(model_.Bars[i]));
}

// Closing the window is the Cancel button: the run cannot be left without an answer.
void CopyForm::closeEvent(QCloseEvent* event) {
    // Ignoring the close keeps the dialog open, leaving it to the model to end the run.
    event->ignore();
    model_.PressCancel();
}
