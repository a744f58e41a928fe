/*
 * Builds the about dialog as a vertical stack. It holds the program title in a bold font one and a
 * half times the default size, a wrapped line describing the program, and an exit button that
 * accepts the dialog, pushed to the right by a stretch.
 */
#include "AboutForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "Colors.h"
#include "core/App.h"

AboutForm::AboutForm(const tarvex::App& app, QWidget* parent) : QDialog(parent) {
    setObjectName("FormAbout");
    setWindowTitle(toQString(app.Text(90)));
    auto* title = new QLabel(toQString(app.settings.ProgramTitle), this);
    title->setObjectName("LabelTitle");
    QFont titleFont = title->font();
    titleFont.setBold(true);
    // Scales the label's current point size, so 9 pt becomes 13.5 pt.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
    title->setFont(titleFont);
    auto* line =
        new QLabel("A two-window file manager: listers side by side, button banks, file types, "
                   "archives and disc images browsed as folders.",
                   this);
    line->setObjectName("LabelAbout");
    line->setWordWrap(true);
    auto* exit = new QPushButton(toQString(app.Text(180)), this);
    exit->setObjectName("CommandExit");
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(exit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title, 0, Qt::AlignHCenter);
    layout->addWidget(line);
    layout->addLayout(buttons);
    setMinimumWidth(360);
}
