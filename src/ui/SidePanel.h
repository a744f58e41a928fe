/*
 * The panel holds the App by reference and picks its entry in app_.Sides through side_. It keeps
 * no copy of the state, so the widgets change only when refreshRows, refreshPathField or
 * refreshTexts is called.
 */
#pragma once
// One side of the main window: path field, lister buttons, the rows and both scroll bars.
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>

#include "ListerView.h"

namespace tarvex {
class App;
}

class SidePanel : public QWidget {
    Q_OBJECT
public:
    SidePanel(tarvex::App& app, int side, QWidget* parent = nullptr);

    ListerView* view() const { return view_; }
    QLineEdit* pathField() const { return path_; }
    QScrollBar* verticalBar() const { return vertical_; }
    QScrollBar* horizontalBar() const { return horizontal_; }

    void refreshRows();
    void refreshPathField();
    void refreshTexts();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* addButton(const QString& caption, const char* name);
    void scrolledVertically(int value);
    void scrolledHorizontally(int value);

    tarvex::App& app_;
    int side_;
    // True only inside refreshRows, while the scroll bars are set from the core's state.
    bool updating_ = false;
    QLineEdit* path_;
    ListerView* view_;
    QScrollBar* vertical_;
    QScrollBar* horizontal_;
    QPushButton* previous_;
    QPushButton* next_;
    QPushButton* reread_;
    QPushButton* clear_;
    QPushButton* sort_;
    QPushButton* parent_;
    QPushButton* root_;
    QPushButton* labelParent_;
};
