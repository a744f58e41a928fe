#pragma once
// FormSort: two buttons cycle the active side's grouping and sort method.
#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace tarvex {
class SortOrderDialog;
}

class SortOrderForm : public QDialog {
    Q_OBJECT
public:
    SortOrderForm(tarvex::SortOrderDialog& model, QWidget* parent);

private:
    void refresh();

    tarvex::SortOrderDialog& model_;
    QLabel* caption_;
    QPushButton* grouping_;
    QPushButton* method_;
};
