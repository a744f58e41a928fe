#pragma once
// The about window: the program's title and what it is.
#include <QDialog>

namespace tarvex {
class App;
}

class AboutForm : public QDialog {
    Q_OBJECT
public:
    AboutForm(const tarvex::App& app, QWidget* parent);
};
