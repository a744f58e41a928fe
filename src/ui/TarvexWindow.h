#pragma once
// The main window `Tarvex`: draws the application state and turns widget events into
// calls of the core.
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include "ListerArea.h"
#include "core/Ui.h"

namespace tarvex {
class App;
}

class TarvexWindow : public QWidget {
    Q_OBJECT
public:
    explicit TarvexWindow(tarvex::App& app, QWidget* parent = nullptr);

    ListerArea* listerArea() const { return area_; }
    QLineEdit* statusLine() const { return status_; }

    void refresh(tarvex::ViewPart part, int side);
    void refreshAll();
    // Closes the window without any question (start-up failure, the program's own end).
    void closeFromProgram();
    void placeOverActiveSide(QWidget* dialog) const;
    // Hands the listers' sizes to the core.
    void updateVisibleAreas();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyColors();
    void applyFont();

    tarvex::App& app_;
    ListerArea* area_;
    QLineEdit* status_;
    QTimer statusTimer_;
    bool closingFromProgram_ = false;
};
