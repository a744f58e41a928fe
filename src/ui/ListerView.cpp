/*
 * Paints one side's rows from the core's row views and passes mouse, wheel, tooltip and drop input
 * back to the core for that side. applyFont sets the cell width and the drawn row height that
 * rowAt, rowRect, the fitting counts and coreY all use, and the constructor calls it first. Each
 * mouse, double-click and drop handler calls the core and then RunRequestedFileTypeAction, so an
 * action the core asks for runs at once.
 */
#include "ListerView.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHelpEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QToolTip>
#include <QUrl>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "Colors.h"
#include "commands/FileTypeRun.h"
#include "core/App.h"
#include "core/CharWidth.h"
#include "lister/Drops.h"
#include "lister/Mouse.h"
#include "lister/Scrolling.h"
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
    // The columns line up only in a fixed-width font: a family that is missing or
    // proportional gives way to the system's fixed-width font at the same size.
    if (!QFontInfo(font_).fixedPitch()) {
        QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        fixed.setPointSize(app_.settings.ListerFontSize);
        font_ = fixed;
    }
    QFontMetrics metrics(font_);
    // Measured on 'M' and kept at 1 or more, since fittingChars divides by it.
    cellWidth_ = std::max(metrics.horizontalAdvance(QLatin1Char('M')), 1);
    // Never shorter than the font needs, so descenders are not cut off.
    rowHeight_ = std::max(app_.settings.RowHeight, metrics.height() + 2);
    update();
}

int ListerView::fittingRows() const {
    return std::max(1, height() / rowHeight_);
}

int ListerView::fittingChars() const {
    return std::max(1, width() / cellWidth_);
}

QRect ListerView::rowRect(int row) const {
    return QRect(0, row * rowHeight_, width(), rowHeight_);
}

int ListerView::rowAt(QPoint point) const {
    int row = point.y() / rowHeight_;
    const auto& rows = app_.Sides[side_].Rows;
    // The y >= 0 test is needed because integer division truncates toward zero: y = -5 would
    // otherwise give row 0.
    return point.y() >= 0 && row < static_cast<int>(rows.size()) ? row : -1;
}

int ListerView::coreY(int y) const {
    // The core measures rows in configured row heights.
    int configured = std::max(app_.settings.RowHeight, 1);
    // Scales a drawn y into configured row units. With a configured height of 16 and a drawn
    // height of 20, y = 50 becomes floor(50 * 16 / 20) = 40.
    return static_cast<int>(std::floor(double(y) * configured / rowHeight_));
}

bool ListerView::cursorShown() const {
    const tarvex::Side& side = app_.Sides[side_];
    // The cursor shows only on a non-empty side, within the rows on screen, and while TopIndex +
    // CursorRow does not pass LastIndex.
    return !side.IsEmpty && side.CursorRow >= 0 &&
           side.CursorRow < static_cast<int>(side.Rows.size()) &&
           side.TopIndex + side.CursorRow <= side.LastIndex;
}

bool ListerView::cursorEntrySelected() const {
    const tarvex::Side& side = app_.Sides[side_];
    // A negative sum wraps to a huge size_t and fails the bounds check.
    size_t entry = static_cast<size_t>(side.TopIndex + side.CursorRow);
    return entry < side.Entries.size() && side.Entries[entry].Selected;
}

// Plain text in one call; text with other characters cell by cell, so that a wide
// character takes exactly two cells whatever width the font gives its glyph.
void ListerView::drawCaption(QPainter& painter, const QRect& area, const std::string& caption) {
    QString text = toQString(caption);
    bool plain = std::all_of(caption.begin(), caption.end(),
                             [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    QRect inner = area.adjusted(2, 0, 0, 0);
    if (plain) {
        painter.drawText(inner, Qt::AlignLeft | Qt::AlignVCenter, text);
        return;
    }
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    int x = inner.left();
    // toNextBoundary returns -1 at the end, which the end > 0 test stops on; each pass draws one
    // grapheme cluster.
    for (int start = 0, end = graphemes.toNextBoundary(); end > 0;
         start = end, end = graphemes.toNextBoundary()) {
        QString one = text.mid(start, end - start);
        int cells = tarvex::CharColumns(QString(one.at(0)).toStdString());
        // A character outside the BMP is a surrogate pair, so its width is taken from both halves
        // together.
        if (one.at(0).isHighSurrogate() && one.size() > 1)
            cells = tarvex::CharColumns(one.left(2).toStdString());
        QRect cell(x, inner.top(), cells * cellWidth_, inner.height());
        // Each glyph is centred in its own cells, so a narrow or wide glyph does not shift the
        // columns after it. Drawing stops once x passes the row's right edge.
        painter.drawText(cell, Qt::AlignHCenter | Qt::AlignVCenter, one);
        x += cells * cellWidth_;
        if (x > area.right())
            break;
    }
}

void ListerView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font_);
    const tarvex::Side& side = app_.Sides[side_];
    QColor empty = toQColor(app_.settings.EntryColors[4]);
    // The widget is marked opaque, so Qt does not clear it; this fill also colours the space below
    // the last row.
    painter.fillRect(rect(), empty);
    bool active = side_ == app_.ActiveSide;
    for (size_t r = 0; r < side.Rows.size(); ++r) {
        const tarvex::RowView& row = side.Rows[r];
        QRect area = rowRect(static_cast<int>(r));
        bool cursor = active && cursorShown() && static_cast<int>(r) == side.CursorRow;
        QColor back = toQColor(row.Back);
        QColor fore = toQColor(row.Fore);
        if (cursor) {
            // The cursor of the active side is a solid bar; a marked entry under it shows
            // in amber text, so the marking stays visible.
            back = kCursorBar;
            fore = cursorEntrySelected() ? kCursorBarSelectedText : kCursorBarText;
        }
        painter.fillRect(area, back);
        painter.setPen(fore);
        drawCaption(painter, area, row.Caption);
    }
    if (!active && cursorShown()) {
        painter.setPen(QPen(kCursorBar, 1, Qt::DotLine));
        // The inactive side's cursor is only a dotted outline. It is drawn after all rows so no
        // row fill covers it, and the -1 keeps its right and bottom edges inside the row.
        painter.drawRect(rowRect(side.CursorRow).adjusted(0, 0, -1, -1));
    }
}

void ListerView::wheelEvent(QWheelEvent* event) {
    wheelRemainder_ += event->angleDelta().y();
    // One notch (120) moves three rows.
    int steps = wheelRemainder_ / 40;
    wheelRemainder_ -= steps * 40;
    const tarvex::Side& side = app_.Sides[side_];
    // The remainder is already used up at this point, so wheel turns made while a command runs are
    // dropped, not saved.
    if (steps == 0 || app_.CommandRunning)
        return;
    // The new top stays between 0 and the scroll maximum, and the core hears only of a real
    // change.
    int top = std::clamp(side.TopIndex - steps, 0, std::max(side.VerticalScroll.Max, 0));
    if (top != side.TopIndex)
        tarvex::VerticalScrollChanged(app_, side_, top);
    event->accept();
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
        // Handled even when no tooltip shows, so the event never reaches the base class.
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
    // A press below the last row gives -1, which is still passed to the core.
    pressedRow_ = rowAt(event->position().toPoint());
    tarvex::RowMouseDown(app_, side_, pressedRow_, button);
    tarvex::RunRequestedFileTypeAction(app_);
}

void ListerView::mouseReleaseEvent(QMouseEvent* event) {
    tarvex::MouseButton button;
    if (!coreButton(event->button(), button))
        return;
    QPoint point = event->position().toPoint();
    // A release counts as inside only when it lands in the row the press was on.
    bool inside = pressedRow_ >= 0 && rowRect(pressedRow_).contains(point);
    tarvex::RowMouseUp(app_, side_, pressedRow_, button, inside);
    tarvex::RunRequestedFileTypeAction(app_);
    pressedRow_ = -1;
}

void ListerView::mouseMoveEvent(QMouseEvent* event) {
    Qt::MouseButtons held = event->buttons();
    // Mouse tracking is on, so moves with no button held arrive too; y is converted into the
    // core's row units.
    tarvex::RowMouseMove(app_, side_, coreY(static_cast<int>(event->position().y())),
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
        // Only local files are passed on, as drive paths. An empty conversion result is left out,
        // and the core is called even when no items remain.
        std::string drivePath = platform::ToDrivePath(url.toLocalFile().toStdString());
        if (!drivePath.empty())
            items.push_back(drivePath);
    }
    bool shift = QApplication::keyboardModifiers() & Qt::ShiftModifier;
    tarvex::FilesDropped(app_, side_, items, shift);
    tarvex::RunRequestedFileTypeAction(app_);
    event->acceptProposedAction();
}
