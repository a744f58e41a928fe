#pragma once
// FormDrives: a side's drive list; a click or Enter chooses a line.
#include <QDialog>
#include <QListWidget>

namespace tarvex {
class DriveListWindow;
}

class DriveListForm : public QDialog {
    Q_OBJECT
public:
    DriveListForm(tarvex::DriveListWindow& model, QWidget* parent);

    QListWidget* list() const { return list_; }
    // Top left corner of the list for a side, given the main window's frame: a quarter
    // into the window, the right side's half a window width further right.
    static QPoint placeFor(const QRect& mainFrame, int side);

    // Escape and the window's close leave the side as it is.
    void reject() override;

private:
    void choose(int row);

    tarvex::DriveListWindow& model_;
    QListWidget* list_;
};
