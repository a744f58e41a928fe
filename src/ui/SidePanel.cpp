/*
 * Builds one side of the main window and ties it to the core. Button clicks, presses on the path
 * field, Enter and focus loss call tarvex functions with the shared App and this side's index. The
 * refresh methods work the other way and copy this side's entry in app_.Sides into the scroll
 * bars, path field and tool tips when the main window asks. For the scroll bars, the updating_
 * flag keeps these two directions apart.
 */
#include "SidePanel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>

#include "Colors.h"
#include "core/App.h"
#include "lister/Activation.h"
#include "lister/ListerButtons.h"
#include "lister/Navigation.h"
#include "lister/PathField.h"
#include "lister/Scrolling.h"

using tarvex::App;
using tarvex::ListerButton;

namespace {
// Side 0 is Left and any other index is Right. The suffix keeps object names apart between the two
// panels, e.g. TextCurDirLeft and TextCurDirRight.
const char* sideName(int side) {
    return side == 0 ? "Left" : "Right";
}
} // namespace

SidePanel::SidePanel(App& app, int side, QWidget* parent)
    : QWidget(parent), app_(app), side_(side) {
    setObjectName(QString("Side") + sideName(side));
    path_ = new QLineEdit(this);
    path_->setObjectName(QString("TextCurDir") + sideName(side));
    // The field starts read-only; refreshPathField makes it writable only in Edit mode.
    path_->setReadOnly(true);
    view_ = new ListerView(app, side, this);
    vertical_ = new QScrollBar(Qt::Vertical, this);
    vertical_->setObjectName(QString("VerticalScroll") + sideName(side));
    horizontal_ = new QScrollBar(Qt::Horizontal, this);
    horizontal_->setObjectName(QString("HorizontalScroll") + sideName(side));

    previous_ = addButton("<", "CommandPreviousBuffer");
    next_ = addButton(">", "CommandNextBuffer");
    reread_ = addButton(QString::fromUtf8("\u21BB"), "CommandReRead");
    clear_ = addButton(QString::fromUtf8("\u2715"), "CommandClearBuffer");
    sort_ = addButton(QString::fromUtf8("\u21C5"), "CommandSortOrder");
    parent_ = addButton("P", "CommandParentB");
    root_ = addButton(":\\", "CommandRoot");
    labelParent_ = addButton("..", "LabelParent");
    labelParent_->setFlat(true);

    auto* top = new QHBoxLayout;
    top->setSpacing(1);
    top->addWidget(labelParent_);
    top->addWidget(parent_);
    top->addWidget(root_);
    top->addWidget(path_, 1);
    for (QPushButton* button : {previous_, next_, reread_, clear_, sort_})
        top->addWidget(button);

    // Row 0 holds the button and path row across both columns. The vertical bar sits beside the
    // rows, and the horizontal bar sits only under them.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(1);
    grid->addLayout(top, 0, 0, 1, 2);
    grid->addWidget(view_, 1, 0);
    grid->addWidget(vertical_, 1, 1);
    grid->addWidget(horizontal_, 2, 0);

    connect(previous_, &QPushButton::clicked, this,
            [this] { tarvex::PressListerButton(app_, side_, ListerButton::PreviousBuffer); });
    connect(next_, &QPushButton::clicked, this,
            [this] { tarvex::PressListerButton(app_, side_, ListerButton::NextBuffer); });
    connect(reread_, &QPushButton::clicked, this,
            [this] { tarvex::PressListerButton(app_, side_, ListerButton::ReRead); });
    connect(clear_, &QPushButton::clicked, this,
            [this] { tarvex::PressListerButton(app_, side_, ListerButton::ClearBuffers); });
    connect(sort_, &QPushButton::clicked, this,
            [this] { tarvex::PressListerButton(app_, side_, ListerButton::SortOrder); });
    connect(parent_, &QPushButton::clicked, this, [this] { tarvex::ParentButton(app_, side_); });
    // The root button does nothing while a command runs or the output list is visible; the parent
    // label does nothing while a command runs.
    connect(root_, &QPushButton::clicked, this, [this] {
        if (!app_.CommandRunning && !app_.window.OutputVisible)
            tarvex::RootButton(app_, side_);
    });
    connect(labelParent_, &QPushButton::clicked, this, [this] {
        if (!app_.CommandRunning)
            tarvex::LabelParentClicked(app_, side_);
    });
    // Enter is acted on only in Edit mode; in Browse mode the field is read-only.
    connect(path_, &QLineEdit::returnPressed, this, [this] {
        if (app_.Sides[side_].PathMode == tarvex::PathFieldMode::Edit)
            tarvex::PathFieldEnter(app_, side_, path_->text().toStdString());
    });
    path_->installEventFilter(this);
    connect(vertical_, &QScrollBar::valueChanged, this, &SidePanel::scrolledVertically);
    connect(horizontal_, &QScrollBar::valueChanged, this, &SidePanel::scrolledHorizontally);
    refreshTexts();
}

// Uses side_, which the initialiser list sets before any button is added. The buttons take no
// focus, so clicking one leaves keyboard focus where it was.
QPushButton* SidePanel::addButton(const QString& caption, const char* name) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QString(name) + sideName(side_));
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedWidth(24);
    return button;
}

void SidePanel::refreshTexts() {
    // Tool tips are looked up by number in app_.Text, so this runs at construction and again when
    // the texts change; the parent button and the parent label share one text.
    previous_->setToolTip(toQString(app_.Text(420)));
    next_->setToolTip(toQString(app_.Text(421)));
    reread_->setToolTip(toQString(app_.Text(418)));
    clear_->setToolTip(toQString(app_.Text(423)));
    sort_->setToolTip(toQString(app_.Text(424)));
    parent_->setToolTip(toQString(app_.Text(417)));
    labelParent_->setToolTip(toQString(app_.Text(417)));
    root_->setToolTip(toQString(app_.Text(419)));
}

void SidePanel::scrolledVertically(int value) {
    // Values set by refreshRows are not reported back to the core.
    if (!updating_)
        tarvex::VerticalScrollChanged(app_, side_, value);
}

void SidePanel::scrolledHorizontally(int value) {
    if (!updating_)
        tarvex::HorizontalScrollChanged(app_, side_, value);
}

void SidePanel::refreshRows() {
    const tarvex::Side& side = app_.Sides[side_];
    // setRange and setValue can emit valueChanged; updating_ keeps those signals from going back
    // to the core as a scroll. The range is set before the value because QScrollBar clamps the
    // value to its current range.
    updating_ = true;
    vertical_->setRange(0, side.VerticalScroll.Max);
    vertical_->setPageStep(side.VerticalScroll.LargeChange);
    vertical_->setValue(side.TopIndex);
    horizontal_->setRange(0, side.HorizontalScroll.Max);
    horizontal_->setValue(side.HorizontalOffset);
    updating_ = false;
    view_->update();
}

void SidePanel::refreshPathField() {
    const tarvex::Side& side = app_.Sides[side_];
    bool editing = side.PathMode == tarvex::PathFieldMode::Edit;
    // While the person types a path, the field keeps what was typed.
    if (!editing && path_->text() != toQString(side.PathText))
        path_->setText(toQString(side.PathText));
    path_->setReadOnly(!editing);
    // Browsing, the field reads like a label in the side's colour; clicked into, it is a
    // plain white entry field with a frame and a text cursor.
    path_->setFrame(editing);
    path_->setCursor(editing ? Qt::IBeamCursor : Qt::PointingHandCursor);
    QPalette palette = path_->palette();
    // While browsing, the background comes from PathFieldColor for this side; the text stays black
    // in both modes. Bold marks the active side, and only while browsing.
    QColor base = editing ? QColor(Qt::white) : toQColor(tarvex::PathFieldColor(app_, side_));
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, Qt::black);
    path_->setPalette(palette);
    QFont font = path_->font();
    font.setBold(side_ == app_.ActiveSide && !editing);
    path_->setFont(font);
}

bool SidePanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == path_) {
        // A press on a browsing field is reported as PathFieldClicked unless a command runs. Focus
        // loss reports the field's text whatever the mode. Neither event is consumed, so the field
        // and the main window's filter still get them.
        if (event->type() == QEvent::MouseButtonPress &&
            app_.Sides[side_].PathMode == tarvex::PathFieldMode::Browse && !app_.CommandRunning)
            tarvex::PathFieldClicked(app_, side_);
        if (event->type() == QEvent::FocusOut)
            tarvex::PathFieldLeft(app_, side_, path_->text().toStdString());
    }
    return QWidget::eventFilter(watched, event);
}
