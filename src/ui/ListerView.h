#pragma once
// One lister's rows, painted from the core's row views: no label widgets, no formatting.
#include <QFont>
#include <QWidget>
#include <string>

class QPainter;

namespace tarvex {
class App;
}

class ListerView : public QWidget {
    Q_OBJECT
public:
    ListerView(tarvex::App& app, int side, QWidget* parent = nullptr);

    int side() const { return side_; }
    // Row index under a point, or -1 below the last row.
    int rowAt(QPoint point) const;
    QRect rowRect(int row) const;
    // Rows and characters that fit into the current size.
    int fittingRows() const;
    int fittingChars() const;
    void applyFont();
    // Height of one row as drawn: the configured one, or more when the font needs it.
    int rowHeight() const { return rowHeight_; }
    const QFont& listerFont() const { return font_; }

signals:
    void areaChanged(int side);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    int coreY(int y) const;
    bool cursorShown() const;
    bool cursorEntrySelected() const;
    void drawCaption(QPainter& painter, const QRect& area, const std::string& caption);

    tarvex::App& app_;
    int side_;
    QFont font_;
    int pressedRow_ = -1;
    int rowHeight_ = 14;
    int cellWidth_ = 8;
    int wheelRemainder_ = 0;
};
