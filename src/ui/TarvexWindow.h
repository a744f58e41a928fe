#pragma once
// The main window `Tarvex`: draws the application state and turns widget events into
// calls of the core.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "ButtonBankView.h"
#include "ListerArea.h"
#include "core/Ui.h"

namespace tarvex {
class App;
}

// The window's sizes are kept in twips, 15 to a pixel.
constexpr int kTwipsPerPixel = 15;
inline int pixels(double twips) {
    return static_cast<int>(twips / kTwipsPerPixel);
}

class TarvexWindow : public QWidget {
    Q_OBJECT
public:
    explicit TarvexWindow(tarvex::App& app, QWidget* parent = nullptr);
    ~TarvexWindow() override;

    tarvex::App& app() const { return app_; }
    ListerArea* listerArea() const { return area_; }
    ButtonBankView* bank() const { return bank_; }
    QLineEdit* statusLine() const { return status_; }
    QPushButton* menuLineButton(int index) const { return menuLine_[index]; }

    void refresh(tarvex::ViewPart part, int side);
    void refreshAll();
    // Closes the window without any question (start-up failure, the program's own end).
    void closeFromProgram();
    void placeOverActiveSide(QWidget* dialog) const;
    void centreDialog(QWidget* dialog) const;
    // Hands the listers' sizes to the core.
    void updateVisibleAreas();
    void applyConfiguredGeometry();
    void moveToSavedPosition();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyWindowOrder();
    void applyColors();
    void applyFont();
    void refreshTexts();
    void recordGeometry();
    bool handleKey(QEvent* event);

    tarvex::App& app_;
    QPushButton* menuLine_[9];
    QCheckBox* alwaysOnTop_;
    QCheckBox* alwaysInBack_;
    ListerArea* area_;
    QLineEdit* status_;
    ButtonAreaBar* bar_;
    ButtonBankView* bank_;
    QTimer statusTimer_;
    bool closingFromProgram_ = false;
};
