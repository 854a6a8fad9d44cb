/*
 * Draws a sunken panel that paints one line of status text itself, so a new text only repaints the
 * panel's inside. Its size comes from font metrics, not from the text.
 */
#include "record/screens/RecordStatusLabel.h"

#include <QPainter>
#include <QStyle>

namespace braidmere {

namespace {

// Wide enough for a long ledger's place at its usual font; the strip stretches it further.
const QString kStatusSample = QStringLiteral("Record: 0000000");

} // namespace

RecordStatusLabel::RecordStatusLabel(QWidget* parent)
    : QFrame(parent) {
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void RecordStatusLabel::setText(const QString& text) {
    // An unchanged text returns early, without a repaint or a new accessible name.
    if (text == m_text)
        return;
    m_text = text;
    // Screen readers hear the place as the panel's name.
    setAccessibleName(text);
    // No updateGeometry here, so the layout keeps the panel's size.
    update(contentsRect());
}

QSize RecordStatusLabel::sizeHint() const {
    const int frame = 2 * frameWidth();
    // The sample's width plus both frame sides and 8 pixels of room; the height plus 2.
    return {fontMetrics().horizontalAdvance(kStatusSample) + frame + 8, fontMetrics().height() + frame + 2};
}

QSize RecordStatusLabel::minimumSizeHint() const {
    const int frame = 2 * frameWidth();
    return {fontMetrics().horizontalAdvance(QStringLiteral("Record: 0")) + frame,
            fontMetrics().height() + frame};
}

void RecordStatusLabel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (m_text.isEmpty())
        return;
    QPainter painter(this);
    // A 2-pixel inset keeps the text off the frame; visualAlignment turns left into right for
    // right-to-left layouts.
    style()->drawItemText(&painter, contentsRect().adjusted(2, 0, -2, 0),
                          int(QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter)) |
                              Qt::TextSingleLine,
                          palette(), isEnabled(), m_text, foregroundRole());
}

} // namespace braidmere
