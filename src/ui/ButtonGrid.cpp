/*
 * Shows one set's buttons as a read-only table filled row by row, with each cell carrying its
 * button's index under Qt::UserRole. showCurrent and buttonRect expect button index i to sit in
 * cell i-1, so with 4 columns button 6 is at row 1, column 1. Mouse handling is replaced here: a
 * left press emits buttonChosen at once, and a left release over a different button emits
 * buttonDragged. Keyboard moves reach buttonChosen through currentCellChanged. columns_ comes from
 * the last showButtons call.
 */
#include "ButtonGrid.h"

#include <QHeaderView>
#include <QMouseEvent>

#include "Colors.h"

using namespace tarvex;

namespace {

// Cells can be selected but not edited; the UserRole index set here is what the selection handler
// and buttonAt read back.
QTableWidgetItem* makeItem(const GridButton& button) {
    auto* item = new QTableWidgetItem(toQString(button.Caption));
    item->setData(Qt::UserRole, button.Index);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(Qt::AlignCenter);
    // A long caption is cut short in its cell; the tip shows it whole.
    item->setToolTip(toQString(button.Caption));
    item->setForeground(toQColor(button.ForeColor));
    item->setBackground(toQColor(button.BackColor));
    QFont font(toQString(button.FontName), button.FontSize);
    font.setItalic(button.FontItalic);
    font.setBold(button.FontBold);
    item->setFont(font);
    return item;
}

} // namespace

ButtonGrid::ButtonGrid(QWidget* parent) : QTableWidget(parent) {
    setObjectName("GridButtons");
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Room for captions of three lines: most command names then show whole.
    setWordWrap(true);
    // Each row gets three line spacings plus 4 pixels, so a line spacing of 16 gives rows 52
    // pixels high.
    verticalHeader()->setDefaultSectionSize(3 * fontMetrics().lineSpacing() + 4);
    connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        QTableWidgetItem* current = item(row, column);
        // Empty trailing cells of the last row, and a current cell of -1, have no item and choose
        // nothing.
        if (current != nullptr)
            emit buttonChosen(current->data(Qt::UserRole).toInt());
    });
}

void ButtonGrid::showButtons(const std::vector<GridButton>& buttons, int columns) {
    // Columns below 1 count as 1, so the divisions below never divide by zero.
    columns_ = std::max(columns, 1);
    clearContents();
    int count = static_cast<int>(buttons.size());
    setColumnCount(columns_);
    // Rows round up: 10 buttons in 4 columns need 3 rows, the last holding 2.
    setRowCount((count + columns_ - 1) / columns_);
    for (int i = 0; i < count; ++i)
        setItem(i / columns_, i % columns_, makeItem(buttons[static_cast<size_t>(i)]));
}

void ButtonGrid::showCurrent(int index) {
    // Index 0, or an index past the table, leaves the current cell as it is.
    int cell = index - 1;
    if (cell >= 0 && cell < rowCount() * columns_)
        setCurrentCell(cell / columns_, cell % columns_);
}

QRect ButtonGrid::buttonRect(int index) const {
    int cell = index - 1;
    QTableWidgetItem* it = cell < 0 ? nullptr : item(cell / columns_, cell % columns_);
    return it == nullptr ? QRect() : visualItemRect(it);
}

int ButtonGrid::buttonAt(const QPoint& pos) const {
    QTableWidgetItem* it = itemAt(pos);
    // 0 stands for "no button" in the mouse handlers.
    return it == nullptr ? 0 : it->data(Qt::UserRole).toInt();
}

void ButtonGrid::mousePressEvent(QMouseEvent* event) {
    // Only the left button starts a press. The base class is not called, so the table's own
    // selection and dragging do not run.
    pressed_ = event->button() == Qt::LeftButton ? buttonAt(event->position().toPoint()) : 0;
    if (pressed_ != 0)
        emit buttonChosen(pressed_);
    event->accept();
}

// The highlight stays on the pressed button while it is dragged.
void ButtonGrid::mouseMoveEvent(QMouseEvent* event) {
    if (pressed_ == 0) {
        QTableWidget::mouseMoveEvent(event);
        return;
    }
    int over = buttonAt(event->position().toPoint());
    // The drag cursor appears only over a button other than the pressed one.
    viewport()->setCursor(over != 0 && over != pressed_ ? Qt::DragMoveCursor : Qt::ArrowCursor);
    event->accept();
}

void ButtonGrid::mouseReleaseEvent(QMouseEvent* event) {
    int from = pressed_;
    // pressed_ is cleared before the early return, so later moves without a press go back to the
    // table's own handling.
    pressed_ = 0;
    viewport()->unsetCursor();
    event->accept();
    if (from == 0 || event->button() != Qt::LeftButton)
        return;
    int to = buttonAt(event->position().toPoint());
    if (to != 0 && to != from)
        emit buttonDragged(from, to);
}
