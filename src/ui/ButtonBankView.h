#pragma once
// The bank of user buttons below the listers, with its two sliders and the bar that
// gives it more or less room.
#include <QScrollBar>
#include <QWidget>

namespace tarvex {
class App;
}

class BankButtons;

class ButtonBankView : public QWidget {
    Q_OBJECT
public:
    explicit ButtonBankView(tarvex::App& app, QWidget* parent = nullptr);

    // The height the bank wants: a base height plus the configured offset.
    int wantedHeight() const;
    void refresh();
    BankButtons* buttons() const { return buttons_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void sliderMoved(int value);

    tarvex::App& app_;
    QScrollBar* left_;
    QScrollBar* right_;
    BankButtons* buttons_;
    bool updating_ = false;
};

// The painted buttons themselves.
class BankButtons : public QWidget {
    Q_OBJECT
public:
    explicit BankButtons(tarvex::App& app, QWidget* parent = nullptr);
    int indexAt(QPoint point) const;
    QRect buttonRect(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    tarvex::App& app_;
    int pressed_ = -1;
    int heldRight_ = -1; // shows the right-button definition while held
    int flashed_ = -1;   // white while its command runs
};

// The bar between the listers and the bank: drag to give the bank more room, right-click
// to reset.
class ButtonAreaBar : public QWidget {
    Q_OBJECT
public:
    ButtonAreaBar(tarvex::App& app, QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    tarvex::App& app_;
    int pressY_ = 0;
};
