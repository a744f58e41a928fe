/*
 * Lists a side's drives from the model's lines. A click or activation hands the row to the model
 * and closes with accept; Escape or closing cancels through reject. The window is sized for
 * between 4 and 20 rows.
 */
#include "DriveListForm.h"

#include <QVBoxLayout>

#include "Colors.h"
#include "lister/DriveListWindow.h"

namespace {

// Longer lists scroll.
constexpr int kMostRowsShown = 20;

} // namespace

DriveListForm::DriveListForm(tarvex::DriveListWindow& model, QWidget* parent)
    : QDialog(parent), model_(model) {
    setObjectName("FormDrives");
    setWindowTitle(toQString(model.Caption()));
    list_ = new QListWidget(this);
    list_->setObjectName("ListDrives");
    for (const std::string& line : model.Lines())
        list_->addItem(toQString(line));
    // The first row starts current, so Enter chooses it straight away.
    list_->setCurrentRow(0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(list_);

    connect(list_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { choose(list_->row(item)); });
    connect(list_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { choose(list_->row(item)); });
    // 30 drives show 20 rows and scroll, while 2 drives still get room for 4. The width is at
    // least 280.
    int rows = qBound(4, list_->count(), kMostRowsShown);
    int height = rows * list_->sizeHintForRow(0) + 2 * list_->frameWidth() + 4;
    resize(qMax(280, list_->sizeHintForColumn(0) + 40), height);
}

QPoint DriveListForm::placeFor(const QRect& mainFrame, int side) {
    // For a frame at x 100 with width 800, the left side's list starts at 300 and the right side's
    // at 700.
    int left = mainFrame.left() + mainFrame.width() / 4;
    if (side == 1)
        left += mainFrame.width() / 2;
    return {left, mainFrame.top() + mainFrame.height() / 4};
}

void DriveListForm::choose(int row) {
    // A model that is already closed takes no further choice.
    if (model_.Closed() || row < 0)
        return;
    model_.Choose(row);
    accept();
}

void DriveListForm::reject() {
    // Cancel is skipped when the model has already closed.
    if (!model_.Closed())
        model_.Cancel();
    QDialog::reject();
}
