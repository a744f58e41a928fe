/*
 * Shows an AttributeDialog model as a dialog. Four buttons, one each for R, H, S and A, pass
 * presses to the model by index and then reread their captions from it. OK and All tell the model
 * and accept, while Cancel tells it and rejects. The form keeps only a reference, so the model
 * must outlive it, and all button text comes from the model.
 */
#include "AttribForm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "Colors.h"
#include "operations/AttributeEngine.h"

AttribForm::AttribForm(tarvex::AttributeDialog& model, QWidget* parent)
    : QDialog(parent), model_(model) {
    setObjectName("FormAttrib");
    setWindowTitle("Attributes");
    auto* label = new QLabel(toQString(model.EntryText()), this);
    label->setObjectName("LabelAttrib");
    auto* grid = new QGridLayout;
    static const char* kLetters[] = {"R", "H", "S", "A"};
    // Index i is shared by the letter, the button's object name and the model call, so index 0 is
    // R and 3 is A.
    for (int i = 0; i < 4; ++i) {
        attributes_[size_t(i)] = new QPushButton(this);
        attributes_[size_t(i)]->setObjectName(QString("CommandAttrib%1").arg(i));
        grid->addWidget(new QLabel(kLetters[i], this), 0, i);
        grid->addWidget(attributes_[size_t(i)], 1, i);
        connect(attributes_[size_t(i)], &QPushButton::clicked, this, [this, i] {
            model_.PressAttribute(i);
            // Captions change only through this refresh, after the model has handled the press.
            refresh();
        });
    }
    auto* ok = new QPushButton(toQString(model.OkCaption()), this);
    ok->setObjectName("CommandAttribOK");
    auto* all = new QPushButton(toQString(model.AllCaption()), this);
    all->setObjectName("CommandAttribAll");
    auto* cancel = new QPushButton(toQString(model.CancelCaption()), this);
    cancel->setObjectName("CommandAttribCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(all);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] {
        model_.PressOk();
        accept();
    });
    connect(all, &QPushButton::clicked, this, [this] {
        model_.PressAll();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, [this] {
        model_.PressCancel();
        reject();
    });
    // Fills the four captions before the dialog is first shown.
    refresh();
}

void AttribForm::refresh() {
    for (int i = 0; i < 4; ++i)
        attributes_[size_t(i)]->setText(toQString(model_.ButtonCaption(i)));
}
