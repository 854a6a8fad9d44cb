/*
 * A hint label whose text leaves a gap of six blanks, with a small red bold "T" label laid over
 * that gap. Each resize moves the "T" back to the centre of the gap, measured with the label's
 * font.
 */
#include "widgets/screens/DateHint.h"

#include <QFontMetrics>

namespace braidmere {

namespace {

const QString kBeforeGap = QStringLiteral("Hint: Place cursor in textbox hit ");

} // namespace

DateHint::DateHint(QWidget* parent)
    : QLabel(hintText(), parent) {
    setObjectName(QStringLiteral("Label3"));
    Label4 = new QLabel(QStringLiteral("T"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    // Sized to its letter so that its width and height can centre it.
    Label4->adjustSize();
}

QString DateHint::hintText() {
    return kBeforeGap + QStringLiteral("     key on Keyboard for today's date");
}

void DateHint::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    // In the middle of the six blanks, on the text's line.
    const QFontMetrics metrics(font());
    const int gap = metrics.horizontalAdvance(QStringLiteral("      "));
    // kBeforeGap ends in the first of the six blanks, so the gap starts one blank before its end.
    const int left =
        contentsRect().left() + metrics.horizontalAdvance(kBeforeGap) - metrics.horizontalAdvance(u' ');
    Label4->move(left + (gap - Label4->width()) / 2,
                 contentsRect().top() + (contentsRect().height() - Label4->height()) / 2);
}

} // namespace braidmere
