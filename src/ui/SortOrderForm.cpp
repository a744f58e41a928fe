/*
 * Shows the sort order model as a caption and two stepping buttons. Each grouping or method click
 * steps the model and then rereads every caption through refresh, so the texts match the model. OK
 * and Cancel tell the model first and then close the dialog with accept or reject.
 */
#include "SortOrderForm.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "Colors.h"
#include "lister/SortOrderDialog.h"

SortOrderForm::SortOrderForm(tarvex::SortOrderDialog& model, QWidget* parent)
    : QDialog(parent), model_(model) {
    setObjectName("FormSort");
    caption_ = new QLabel(this);
    grouping_ = new QPushButton(this);
    grouping_->setObjectName("CommandGrouping");
    method_ = new QPushButton(this);
    method_->setObjectName("CommandMethod");
    // The OK and Cancel captions are read once; refresh does not touch them.
    auto* ok = new QPushButton(toQString(model.OkCaption()), this);
    ok->setObjectName("CommandOk");
    auto* cancel = new QPushButton(toQString(model.CancelCaption()), this);
    cancel->setObjectName("CommandCancel");

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption_);
    layout->addWidget(grouping_);
    layout->addWidget(method_);
    layout->addLayout(buttons);

    connect(grouping_, &QPushButton::clicked, this, [this] {
        model_.StepGrouping();
        refresh();
    });
    connect(method_, &QPushButton::clicked, this, [this] {
        model_.StepMethod();
        refresh();
    });
    connect(ok, &QPushButton::clicked, this, [this] {
        model_.Ok();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, [this] {
        model_.Cancel();
        reject();
    });
    refresh();
}

// The model's caption serves as both the window title and the label text.
void SortOrderForm::refresh() {
    setWindowTitle(toQString(model_.Caption()));
    caption_->setText(toQString(model_.Caption()));
    grouping_->setText(toQString(model_.GroupingCaption()));
    method_->setText(toQString(model_.MethodCaption()));
}
