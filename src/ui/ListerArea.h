#pragma once
// The two sides with the separator between them, and the output list over both.
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

#include "SidePanel.h"

namespace tarvex {
class App;
}

class ListerArea : public QWidget {
    Q_OBJECT
public:
    explicit ListerArea(tarvex::App& app, QWidget* parent = nullptr);

    SidePanel* side(int index) const { return sides_[index]; }
    QListWidget* outputList() const { return output_; }
    QPushButton* sideCopyButton() const { return sideCopy_; }
    void relayout();
    void refreshOutputList();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    tarvex::App& app_;
    SidePanel* sides_[2];
    QWidget* separator_;
    QPushButton* sideCopy_;
    QPushButton* showMiddle_;
    int dragOffset_ = -1; // where the separator was grabbed, while it is dragged
    QListWidget* output_;
};
