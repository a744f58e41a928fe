#pragma once
// FormAttrib: four buttons cycle Ignore/Set/Clear for R, H, S, A; OK, All, Cancel.
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <array>

namespace tarvex {
class AttributeDialog;
}

class AttribForm : public QDialog {
    Q_OBJECT
public:
    AttribForm(tarvex::AttributeDialog& model, QWidget* parent);

private:
    void refresh();

    tarvex::AttributeDialog& model_;
    std::array<QPushButton*, 4> attributes_{};
};
