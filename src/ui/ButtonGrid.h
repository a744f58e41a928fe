#pragma once
// The button editor's grid of one set's buttons. A press (or the cursor keys) chooses a
// button; releasing over another button drags the pressed one there.
#include <QTableWidget>
#include <vector>

#include "commands/ButtonEditor.h"

class ButtonGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit ButtonGrid(QWidget* parent);

    void showButtons(const std::vector<tarvex::GridButton>& buttons, int columns);
    void showCurrent(int index);
    // The cell of button `index` in viewport coordinates (empty when there is none).
    QRect buttonRect(int index) const;

signals:
    void buttonChosen(int index);
    void buttonDragged(int fromIndex, int toIndex);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int buttonAt(const QPoint& pos) const;

    int columns_ = 1;
    int pressed_ = 0;
};
