#pragma once
// FormRequester: the window of a requester script, laid out from the script's
// coordinates. The core's model holds the values and rules; this form shows them and
// turns clicks and keys into the model's calls.
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <vector>

#include "commands/RequesterScriptWindow.h"

class RequesterScriptForm : public QDialog {
    Q_OBJECT
public:
    RequesterScriptForm(tarvex::RequesterScriptWindow& model, QWidget* parent);

    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* button(int index) const { return buttons_[static_cast<size_t>(index)]; }
    QLineEdit* text(int index) const { return texts_[static_cast<size_t>(index)]; }
    QCheckBox* check(int index) const { return checks_[static_cast<size_t>(index)]; }
    // The client area the script asked for, in pixels.
    QSize clientSize() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

public slots:
    void reject() override;

private:
    void buildButtons();
    void buildLabels();
    void buildTexts();
    void buildChecks();
    void pressButton(int index);
    void refreshChecks();
    bool textKey(int field, QEvent* event);

    tarvex::RequesterScriptWindow& model_;
    QPushButton* cancel_ = nullptr;
    std::vector<QPushButton*> buttons_;
    std::vector<QLineEdit*> texts_;
    std::vector<QCheckBox*> checks_;
};
