#pragma once

#include "data/Connections.h"
#include "data/DataTesting.h"
#include "platform/screens/ScreenRegistry.h"
#include "support/TestHostWindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QList>
#include <QSize>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QTest>
#include <QVariantMap>

#include <utility>

// What a front desk may type or paste into any box of a screen: the sweep gives every box each of these
// and checks that what is stored is what the box took, or that the screen refused it with a message and
// kept the text. The helpers below are what every sweep does around that: its table of cases, the rows it
// reads before and after, and the checks of a refusal.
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
        // An amount past what one row may hold, though far inside 64 bits.
        {"a billion", QStringLiteral("1000000000")},
        {"number then letters", QStringLiteral("12abc")},
    };
}

// One row of the test's table per input, named "<place>: <input>": the place's own values, then the text
// (the table's last column).
template <typename... Values>
void addSweepRows(const QString& place, const Values&... values) {
    for (const SweepInput& input : sweepInputs()) {
        QTestData& row = QTest::addRow("%s: %s", qPrintable(place), input.name);
        (row << ... << values) << input.text;
    }
}

// How a failure names the case: the place and the start of the text it was given.
inline QString sweptWith(const QString& place, const QString& text) {
    return QStringLiteral("%1 given \"%2\"").arg(place, text.left(20));
}

// Replaces whatever the box holds with the text, pasted with Ctrl+V: the box's filters, validator and
// length limit apply, and the box sends the signals typing sends; the focus stays where it is.
inline void replaceText(QLineEdit* box, const QString& text) {
    box->selectAll();
    if (text.isEmpty()) {
        box->del();
        return;
    }
    QGuiApplication::clipboard()->setText(text);
    QTest::keySequence(box, QKeySequence::Paste);
}

// Types the text into the widget one character at a time (a letter outside the basic plane as one key),
// as key presses that carry only their text, as a keyboard of any language sends them.
inline void typeText(QWidget* widget, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
        i += length - 1;
    }
}

// Puts the text into the box as pasting it would, the box taking the focus first.
inline void pasteInto(QLineEdit* box, const QString& text) {
    box->setFocus();
    replaceText(box, text);
}

// The same for a record text box: the keys go where a keyboard's would, to the line edit it hands the focus
// to while it is edited, else to the box, which passes them on.
template <class Box>
requires requires(Box* box) {
    box->editor();
}
void pasteInto(Box* box, const QString& text) {
    box->setFocus();
    QWidget* keys = box->isEditing() ? static_cast<QWidget*>(box->editor()) : box;
    box->selectAll();
    if (text.isEmpty()) {
        QTest::keyClick(keys, Qt::Key_Delete);
        return;
    }
    QGuiApplication::clipboard()->setText(text);
    QTest::keySequence(keys, QKeySequence::Paste);
}

// A host window shown and handed to the screen registry, as the program's main window is; the case's
// clean-up closes it.
inline TestHostWindow* showSweepHost(QSize size = {}) {
    auto* host = new TestHostWindow;
    if (size.isValid())
        host->resize(size);
    ScreenRegistry::instance().setHost(host);
    host->show();
    return host;
}

// One row of a table, found by the value of a column (its key, or rowid where the key is swept).
struct RowKey {
    QString table;
    QString column;
    QVariant value;
};

// The row's columns in the table's order; none when there is no such row.
inline QList<std::pair<QString, QVariant>> rowColumns(const RowKey& key) {
    QSqlQuery query(GetConnection());
    query.prepare(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(key.table, key.column));
    query.addBindValue(key.value);
    QList<std::pair<QString, QVariant>> row;
    if (!query.exec() || !query.next())
        return row;
    for (int i = 0; i < query.record().count(); ++i)
        row.append({query.record().fieldName(i), query.value(i)});
    return row;
}

inline QVariantMap rowOf(const RowKey& key) {
    QVariantMap row;
    for (const auto& [name, value] : rowColumns(key))
        row.insert(name, value);
    return row;
}

// Every row of the file as dataDump writes it, but the rows named: what else a case may not change. The
// customers' ticket totals and the days' payment totals are left out too: they follow the tickets they are
// worked out from.
inline QStringList dumpWithout(const QList<RowKey>& keys) {
    QStringList rows = dataDump(GetConnection());
    rows.removeIf([](const QString& row) {
        return row.startsWith(QLatin1String("CustomerTicketTotals:")) ||
               row.startsWith(QLatin1String("PaymentTypeTotals:"));
    });
    for (const RowKey& key : keys) {
        QStringList own;
        for (const auto& [name, value] : rowColumns(key))
            own << (value.isNull() ? QStringLiteral("<null>") : value.toString());
        if (!own.isEmpty())
            rows.removeOne(key.table + u':' + own.join(u'|'));
    }
    return rows;
}

// The columns of a row, other than the swept one, whose value differs between two reads.
inline QStringList changedBesides(const QVariantMap& before, const QVariantMap& after, const QString& swept) {
    QStringList changed;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (it.key() != swept && after.value(it.key()) != it.value())
            changed << it.key();
    }
    return changed;
}

// A stored text as the box shows it: none is empty.
inline QString storedText(const QVariant& stored) {
    return stored.isNull() ? QString() : stored.toString();
}

// What is wrong with a refusal, empty when nothing: the screen must say why, and the box must still hold
// the text to mend (`kept`).
inline QString refusalFault(const QStringList& messages, const QString& kept, const QString& now) {
    if (messages.isEmpty())
        return QStringLiteral(": dropped unsaid");
    if (now != kept)
        return QStringLiteral(": the box now holds \"%1\"").arg(now.left(20));
    return {};
}

} // namespace braidmere::test
