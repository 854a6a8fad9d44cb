#pragma once

#include <QLineEdit>
#include <QList>
#include <QString>
#include <QTest>

// What a front desk may type or paste into any box of a screen: the sweep gives every box each of these
// and checks that what is stored is what the box took, or that the screen refused it with a message and
// kept the text.
namespace braidmere::test {

struct SweepInput {
    const char* name;
    QString text;
};

inline QList<SweepInput> sweepInputs() {
    return {
        {"apostrophe", QStringLiteral("O'Neil")},
        {"statement", QStringLiteral("Robert'); DROP TABLE Customers;--")},
        {"10,000 digits", QString(10000, u'9')},
        {"accents, CJK and an emoji", QStringLiteral("Zo\u00eb \u65e5\u672c \U0001F487")},
        {"lone CR", QStringLiteral("\r")},
        {"NUL", QStringLiteral("a") + QChar(0) + QStringLiteral("b")},
        {"empty", QString()},
        {"negative", QStringLiteral("-5")},
        {"number then letters", QStringLiteral("12abc")},
    };
}

// Replaces whatever the box holds with the text as pasting it would: the box's validator and length
// limit apply, and the box sends the signals typing sends; the focus stays where it is.
inline void replaceText(QLineEdit* box, const QString& text) {
    box->selectAll();
    if (text.isEmpty())
        box->del();
    else
        box->insert(text);
}

// Puts the text into the box as pasting it would, the box taking the focus first.
inline void pasteInto(QLineEdit* box, const QString& text) {
    box->setFocus();
    replaceText(box, text);
}

} // namespace braidmere::test
