#include "ListerView.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QUrl>

#include "Colors.h"
#include "commands/FileTypeRun.h"
#include "core/App.h"
#include "lister/Drops.h"
#include "lister/Mouse.h"
#include "platform/Paths.h"

using tarvex::App;

ListerView::ListerView(App& app, int side, QWidget* parent)
    : QWidget(parent), app_(app), side_(side) {
    setObjectName(side == 0 ? "ListerLeft" : "ListerRight");
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setAcceptDrops(true);
    applyFont();
}

void ListerView::applyFont() {
    font_ = QFont(toQString(app_.settings.ListerFontName), app_.settings.ListerFontSize);
    font_.setStyleHint(QFont::TypeWriter);
    font_.setFixedPitch(true);
    update();
}

int ListerView::fittingRows() const {
    int rowHeight = std::max(app_.settings.RowHeight, 1);
    return std::max(1, height() / rowHeight);
}

int ListerView::fittingChars() const {
    QFontMetrics metrics(font_);
    int charWidth = std::max(metrics.horizontalAdvance(QLatin1Char('M')), 1);
    return std::max(1, width() / charWidth);
}

QRect ListerView::rowRect(int row) const {
    int rowHeight = app_.settings.RowHeight;
    return QRect(0, row * rowHeight, width(), rowHeight);
}

int ListerView::rowAt(QPoint point) const {
    int rowHeight = std::max(app_.settings.RowHeight, 1);
    int row = point.y() / rowHeight;
    const auto& rows = app_.Sides[side_].Rows;
    return point.y() >= 0 && row < static_cast<int>(rows.size()) ? row : -1;
}

void ListerView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font_);
    const tarvex::Side& side = app_.Sides[side_];
    QColor empty = toQColor(app_.settings.EntryColors[4]);
    painter.fillRect(rect(), empty);
    for (size_t r = 0; r < side.Rows.size(); ++r) {
        const tarvex::RowView& row = side.Rows[r];
        QRect area = rowRect(static_cast<int>(r));
        painter.fillRect(area, toQColor(row.Back));
        painter.setPen(toQColor(row.Fore));
        painter.drawText(area.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         toQString(row.Caption));
    }
    if (side.CursorFrame && !side.IsEmpty && side.CursorRow < static_cast<int>(side.Rows.size())) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(rowRect(side.CursorRow).adjusted(0, 0, -1, -1));
    }
}

void ListerView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    emit areaChanged(side_);
}

bool ListerView::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        int row = rowAt(help->pos());
        const auto& rows = app_.Sides[side_].Rows;
        if (row >= 0 && !rows[static_cast<size_t>(row)].ToolTip.empty())
            QToolTip::showText(help->globalPos(), toQString(rows[static_cast<size_t>(row)].ToolTip),
                               this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

namespace {

bool coreButton(Qt::MouseButton button, tarvex::MouseButton& result) {
    if (button == Qt::LeftButton)
        result = tarvex::MouseButton::Left;
    else if (button == Qt::RightButton)
        result = tarvex::MouseButton::Right;
    else
        return false;
    return true;
}

} // namespace

void ListerView::mousePressEvent(QMouseEvent* event) {
    tarvex::MouseButton button;
    if (!coreButton(event->button(), button))
        return;
    pressedRow_ = rowAt(event->position().toPoint());
    tarvex::RowMouseDown(app_, side_, pressedRow_, button);
    tarvex::RunRequestedFileTypeAction(app_);
}

void ListerView::mouseReleaseEvent(QMouseEvent* event) {
    tarvex::MouseButton button;
    if (!coreButton(event->button(), button))
        return;
    QPoint point = event->position().toPoint();
    bool inside = pressedRow_ >= 0 && rowRect(pressedRow_).contains(point);
    tarvex::RowMouseUp(app_, side_, pressedRow_, button, inside);
    tarvex::RunRequestedFileTypeAction(app_);
    pressedRow_ = -1;
}

void ListerView::mouseMoveEvent(QMouseEvent* event) {
    Qt::MouseButtons held = event->buttons();
    tarvex::RowMouseMove(app_, side_, static_cast<int>(event->position().y()),
                         held & Qt::LeftButton, held & Qt::RightButton);
}

void ListerView::mouseDoubleClickEvent(QMouseEvent* event) {
    tarvex::MouseButton button;
    int row = rowAt(event->position().toPoint());
    if (!coreButton(event->button(), button) || row < 0)
        return;
    tarvex::RowDoubleClicked(app_, side_, row, button);
    tarvex::RunRequestedFileTypeAction(app_);
}

void ListerView::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void ListerView::dropEvent(QDropEvent* event) {
    std::vector<std::string> items;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (!url.isLocalFile())
            continue;
        std::string drivePath = platform::ToDrivePath(url.toLocalFile().toStdString());
        if (!drivePath.empty())
            items.push_back(drivePath);
    }
    bool shift = QApplication::keyboardModifiers() & Qt::ShiftModifier;
    tarvex::FilesDropped(app_, side_, items, shift);
    tarvex::RunRequestedFileTypeAction(app_);
    event->acceptProposedAction();
}
