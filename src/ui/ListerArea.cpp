/*
 * Lays out the two side panels with a fixed-width separator column between them and the output
 * list over both. It also turns drags on that separator into a new split, which is reported to the
 * core. relayout derives every geometry from the widget's size and the core's MiddleOffset. The
 * event filter tracks a drag in dragOffset_ and moves only the separator until release.
 */
#include "ListerArea.h"

#include <algorithm>

#include "Colors.h"
#include "core/App.h"
#include "core/VisibleText.h"
#include "lister/BufferRing.h"
#include "lister/Separator.h"

#include <QMouseEvent>

namespace {
constexpr int kSeparatorWidth = 14;
}

ListerArea::ListerArea(tarvex::App& app, QWidget* parent) : QWidget(parent), app_(app) {
    setObjectName("ListerArea");
    sides_[0] = new SidePanel(app, 0, this);
    sides_[1] = new SidePanel(app, 1, this);
    separator_ = new QWidget(this);
    separator_->setObjectName("CommandMiddle");
    separator_->setAutoFillBackground(true);
    sideCopy_ = new QPushButton("<", this);
    sideCopy_->setObjectName("CommandSideCopy");
    sideCopy_->setFocusPolicy(Qt::NoFocus);
    showMiddle_ = new QPushButton("I", this);
    showMiddle_->setObjectName("CommandShowMiddle");
    showMiddle_->setFocusPolicy(Qt::NoFocus);
    showMiddle_->setToolTip(toQString(app.Text(458)));
    showMiddle_->installEventFilter(this);
    separator_->installEventFilter(this);
    separator_->setCursor(Qt::SplitHCursor);
    output_ = new QListWidget(this);
    output_->setObjectName("List");
    output_->hide();
    connect(output_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { tarvex::OutputListClicked(app_, output_->row(item)); });
}

void ListerArea::relayout() {
    int width = this->width();
    int height = this->height();
    int middle = std::clamp(app_.window.MiddleOffset, -32, 32);
    // The split moves in percent of the width left after the separator. At width 814 and offset
    // 10, the left side gets 800 * 60 / 100 = 480 pixels, the separator spans 480 to 494, and the
    // right side gets the remaining 320.
    int leftWidth = (width - kSeparatorWidth) * (50 + middle) / 100;
    sides_[0]->setGeometry(0, 0, leftWidth, height);
    separator_->setGeometry(leftWidth, 0, kSeparatorWidth, height);
    sideCopy_->setGeometry(leftWidth, 0, kSeparatorWidth, 24);
    showMiddle_->setGeometry(leftWidth, 26, kSeparatorWidth, 24);
    sides_[1]->setGeometry(leftWidth + kSeparatorWidth, 0, width - leftWidth - kSeparatorWidth,
                           height);
    // The output list starts below the two separator buttons and spans both sides; the max holds
    // its height at zero when the area is shorter than 26 pixels.
    output_->setGeometry(0, 26, width, std::max(height - 26, 0));
}

void ListerArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    relayout();
}

void ListerArea::refreshOutputList() {
    output_->clear();
    for (const std::string& line : app_.window.OutputList)
        output_->addItem(toQString(tarvex::VisibleText(line)));
    output_->setVisible(app_.window.OutputVisible);
    // Raised so it paints above the side panels it overlaps.
    if (app_.window.OutputVisible)
        output_->raise();
}

bool ListerArea::eventFilter(QObject* watched, QEvent* event) {
    auto type = event->type();
    if (watched == showMiddle_ && type == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        tarvex::ResetSeparator(app_);
        return true;
    }
    // Only mouse events may be taken as such: the separator also gets cursor, paint and
    // other events.
    const bool isMouse = type == QEvent::MouseButtonPress || type == QEvent::MouseMove ||
                         type == QEvent::MouseButtonRelease;
    if (watched != separator_ || !isMouse)
        return QWidget::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
        // The grab point is stored relative to the separator, so the separator does not jump under
        // the cursor when the drag starts.
        dragOffset_ = static_cast<int>(mouse->position().x());
        return true;
    }
    if (type == QEvent::MouseMove && dragOffset_ >= 0) {
        // The cursor's global position is mapped into this widget and clamped, so the separator
        // stays fully inside. The side panels keep their geometry until the core reacts to the
        // release.
        int x = mapFromGlobal(mouse->globalPosition().toPoint()).x() - dragOffset_;
        separator_->move(std::clamp(x, 0, width() - kSeparatorWidth), separator_->y());
        return true;
    }
    if (type == QEvent::MouseButtonRelease && dragOffset_ >= 0) {
        dragOffset_ = -1;
        tarvex::SeparatorReleased(app_, separator_->x(), output_->width());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
