#pragma once
// FormMulti: the multi-purpose requester. Shows one opening of the core's requester model
// and turns clicks and keys into its calls; the dialog ends when the model is answered.
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "operations/MultiRequester.h"

class MultiRequesterForm : public QDialog {
    Q_OBJECT
public:
    MultiRequesterForm(tarvex::MultiRequester& model, QWidget* parent);

    QPushButton* button(int index) const { return buttons_[static_cast<size_t>(index)]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

public slots:
    // Escape and the window's close box: the requester ends without a button.
    void reject() override;

private:
    void buildButtons(QWidget* row);
    void placeButtons(int width);
    void press(int index);
    void enterInMainText();
    void insertName(tarvex::NameSource source, tarvex::NameScope scope);
    void syncToModel();
    void finishIfAnswered();

    tarvex::MultiRequester& model_;
    QLabel* message_;
    QLineEdit* text2_;
    QLineEdit* text_;
    QCheckBox* wait_;
    QCheckBox* pause_;
    QString shownText_; // the fields' texts as last put in by the form
    QString shownText2_;
    std::array<QPushButton*, tarvex::kRequesterButtonCount> buttons_{};
    int buttonWidth_ = 0;
};
