#include "TarvexWindow.h"

#include <QCloseEvent>
#include <QVBoxLayout>

#include "Colors.h"
#include "core/App.h"
#include "core/StatusTimer.h"
#include "lister/Activation.h"
#include "lister/ListerButtons.h"
#include "lister/Scrolling.h"

using tarvex::App;
using tarvex::ViewPart;

TarvexWindow::TarvexWindow(App& app, QWidget* parent) : QWidget(parent), app_(app) {
    setObjectName("Tarvex");
    area_ = new ListerArea(app, this);
    status_ = new QLineEdit(this);
    status_->setObjectName("TextStatusbar");
    status_->setReadOnly(true);
    status_->setFocusPolicy(Qt::NoFocus);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(area_, 1);
    layout->addWidget(status_);

    for (int side = 0; side < 2; ++side) {
        SidePanel* panel = area_->side(side);
        panel->pathField()->installEventFilter(this);
        connect(panel->view(), &ListerView::areaChanged, this, [this] { updateVisibleAreas(); });
    }
    connect(area_->sideCopyButton(), &QPushButton::clicked, this, [this] {
        tarvex::PressListerButton(app_, app_.ActiveSide, tarvex::ListerButton::SideCopy);
    });
    connect(&statusTimer_, &QTimer::timeout, this, [this] { tarvex::StatusTimerTick(app_); });
    statusTimer_.start(tarvex::kStatusTimerMilliseconds);
    resize(1000, 700);
    refreshAll();
}

void TarvexWindow::updateVisibleAreas() {
    for (int side = 0; side < 2; ++side) {
        ListerView* view = area_->side(side)->view();
        tarvex::SetVisibleArea(app_, side, view->fittingRows(), view->fittingChars());
    }
}

void TarvexWindow::refresh(ViewPart part, int side) {
    switch (part) {
    case ViewPart::Rows:
        if (side >= 0)
            area_->side(side)->refreshRows();
        break;
    case ViewPart::PathField:
        if (side >= 0)
            area_->side(side)->refreshPathField();
        break;
    case ViewPart::StatusLine:
        status_->setText(toQString(app_.window.StatusLine));
        break;
    case ViewPart::Caption:
        setWindowTitle(toQString(app_.window.Caption));
        break;
    case ViewPart::OutputList:
        area_->refreshOutputList();
        break;
    case ViewPart::SideButtons:
        area_->sideCopyButton()->setText(toQString(app_.window.SideCopyCaption));
        break;
    case ViewPart::Colors:
        applyColors();
        break;
    case ViewPart::Font:
        applyFont();
        break;
    case ViewPart::Layout:
        area_->relayout();
        updateVisibleAreas();
        break;
    case ViewPart::Focus:
        area_->side(app_.ActiveSide)->pathField()->setFocus();
        break;
    }
}

void TarvexWindow::refreshAll() {
    for (int side = 0; side < 2; ++side) {
        area_->side(side)->refreshRows();
        area_->side(side)->refreshPathField();
        area_->side(side)->refreshTexts();
    }
    refresh(ViewPart::StatusLine, -1);
    refresh(ViewPart::Caption, -1);
    refresh(ViewPart::SideButtons, -1);
    area_->refreshOutputList();
    applyColors();
}

void TarvexWindow::applyColors() {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, toQColor(app_.settings.WindowBackColor));
    setPalette(palette);
    setAutoFillBackground(true);
    QPalette statusPalette = status_->palette();
    statusPalette.setColor(QPalette::Base, toQColor(app_.settings.WindowBackColor));
    statusPalette.setColor(QPalette::Text, toQColor(app_.settings.EntryColors[10]));
    status_->setPalette(statusPalette);
    for (int side = 0; side < 2; ++side) {
        area_->side(side)->refreshPathField();
        area_->side(side)->view()->update();
    }
}

void TarvexWindow::applyFont() {
    QFont font(toQString(app_.settings.ListerFontName), app_.settings.ListerFontSize);
    font.setStyleHint(QFont::TypeWriter);
    area_->outputList()->setFont(font);
    for (int side = 0; side < 2; ++side)
        area_->side(side)->view()->applyFont();
    updateVisibleAreas();
}

void TarvexWindow::placeOverActiveSide(QWidget* dialog) const {
    QWidget* panel = area_->side(app_.ActiveSide);
    QPoint center = panel->mapToGlobal(panel->rect().center());
    dialog->adjustSize();
    dialog->move(center - QPoint(dialog->width() / 2, dialog->height() / 2));
}

void TarvexWindow::closeFromProgram() {
    closingFromProgram_ = true;
    close();
}

void TarvexWindow::closeEvent(QCloseEvent* event) {
    event->accept();
}

bool TarvexWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        for (int side = 0; side < 2; ++side) {
            if (watched == area_->side(side)->pathField())
                tarvex::ActivateSide(app_, side);
        }
    }
    return QWidget::eventFilter(watched, event);
}
