#pragma once

#include <QColor>
#include <QWidget>

#include <optional>

namespace braidmere {

// A panel that groups controls: it paints its background colour and a border, and enables or disables
// the controls placed directly on it together (a screen locks its navigation buttons while a record is
// edited). Unlike QWidget::setEnabled, setting Enabled leaves the panel itself enabled and, when set to
// true, enables again every control on it, also one that was disabled on its own before.
//
// BorderStyle: 0 none; 1 a one-pixel black box along the edges; any other value draws a 3-D edge whose
// low bits pick the rings: 1 raised outer, 2 sunken outer, 4 raised inner, 8 sunken inner (5 raised,
// 10 sunken, 6 etched, 9 bump).
class FrameEx : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int BorderStyle READ borderStyle WRITE setBorderStyle)
    Q_PROPERTY(QColor BackColor READ backColor WRITE setBackColor RESET resetBackColor)
    Q_PROPERTY(bool Enabled READ contentsEnabled WRITE setContentsEnabled)
public:
    explicit FrameEx(QWidget* parent = nullptr);

    int borderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);

    // The colour set, else the system's button face.
    QColor backColor() const;
    void setBackColor(const QColor& color);
    void resetBackColor();

    bool contentsEnabled() const { return m_enabled; }
    void setContentsEnabled(bool enabled);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawEdge(QPainter& painter, const QRect& rect) const;

    int m_borderStyle = 1;
    std::optional<QColor> m_backColor;
    bool m_enabled = true;
};

} // namespace braidmere
