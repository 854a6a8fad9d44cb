#pragma once

#include "record/LookupSource.h"

#include <QList>
#include <QMetaProperty>
#include <QObject>
#include <QPointer>
#include <QSqlDatabase>
#include <QString>

class QComboBox;
class QTextEdit;
class QWidget;

namespace braidmere {

class RecordSession;
class RecordTextBox;

// The record frame's boxes: each shows one column of the current row and hands what is typed to the
// session, through the box's user property as QDataWidgetMapper binds (a line edit's text, a plain or
// rich text box's text, an editable combo's text, a check box's state, a date, time or date-time
// editor's value, a spin box's value), converted by the column's kind: a money column shows "$12.50"
// in a text box and 12.5 in a spin box and stores 125000 either way. A look-up combo shows a column of
// another table and stores its key. A text box of a column with a declared width takes no more.
class FieldBindings : public QObject {
    Q_OBJECT
public:
    FieldBindings(RecordSession& session, QObject* parent);

    void bind(QWidget& box, const QString& column);
    // A rich-text box whose column holds Rich Text Format (a customer's formulas and notes): shown through
    // the RTF reader (older plain text shows as it is), stored as the RTF writer writes the box's text.
    void bindRichText(QTextEdit& box, const QString& column);
    void bindLookup(QComboBox& box, const QString& column, const LookupSource& lookup);
    // Reads the look-ups' rows (at load, and again at Refresh: other screens may have added some). A
    // failure is the database's message.
    Result<void> readLookups();

    // Every box shows the session's values; or only the boxes of one column.
    void showAll();
    void show(const QString& column);
    // The first box, in the order bound, that the user can type into now.
    QWidget* firstTypingBox() const;
    QList<QWidget*> boxes() const;
    // The column a box shows; empty for a box not bound here.
    QString columnOf(const QWidget& box) const;
    // Money is never taken through a double: a money column bound to a box that holds a number (a double
    // or whole-number user property) other than a QDoubleSpinBox, whose amount is read from its text, is
    // refused, naming the box and the column. The frame runs it under strict checks.
    Result<void> checkMoneyBoxes() const;

private:
    struct Binding {
        QPointer<QWidget> box;
        QString column;
        int field; // the session's handle of the column
        QMetaProperty property;
        int lookup = -1; // index into m_lookups
        bool rtf = false;
        QString shown;                    // an RTF box's value as last shown or stored from it
        RecordTextBox* textBox = nullptr; // the box, when it is a record text box
    };
    void add(QWidget& box, const QString& column, int lookup, bool rtf = false);
    void showRichText(Binding& binding, const QString& value);
    void edited(int binding);
    void showBox(Binding& binding);

    RecordSession& m_session;
    QList<Binding> m_bindings;
    QList<LookupSource> m_lookups;
    bool m_syncing = false;
    const QWidget* m_typing = nullptr; // the box whose change is being handed on
};

} // namespace braidmere
