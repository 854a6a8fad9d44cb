#pragma once

#include "core/Result.h"
#include "record/RecordCursor.h"

#include <QObject>
#include <QStringList>

class QAbstractItemModel;

namespace braidmere {

// Who has a birthday in a month: the customers, or the customers' children, whose birth month text
// (BirthDayReminder, kept as typed) holds the chosen or typed text anywhere, letter case ignored ("ju"
// finds June and July, "ber" September to December); every record while no text is given. In name order
// (customers by last then first name, children by name), read a page at a time as the list shows them
// and given to the list a page more each time it is scrolled to its end, so the list of a salon of fifty
// thousand customers opens as fast as one of fifty.
class BirthMonthList : public QObject {
    Q_OBJECT
public:
    enum class Kind { Customers, Children };

    explicit BirthMonthList(Kind kind, QObject* parent = nullptr);
    ~BirthMonthList() override;

    // The months the list offers, January to December.
    static QStringList months();
    // The fields of a line: the names, then the address, city, state and postal code.
    static QStringList fields(Kind kind);
    // The list's column headings.
    static QStringList captions(Kind kind);

    // Every record (refused, when strict checks are on, if no index serves the order).
    Result<void> open();
    bool isOpen() const { return m_open; }
    // The records whose month text holds this text; every record for an empty text.
    Result<void> setMonth(const QString& text);
    QString month() const { return m_month; }

    // The lines, one column per field, stored values (a field never given is empty); the same model for
    // the list's life, with no rows until the list is open.
    QAbstractItemModel* rows() const;
    Result<qint64> count();
    // Every line in the list's order, its fields joined by tabs (an empty field keeps its tab).
    Result<QStringList> lines();
    // Rows read from the table so far.
    qint64 rowsRead() const;

private:
    class Rows;

    Kind m_kind;
    QString m_month;
    RecordCursor m_cursor;
    Rows* m_rows;
    bool m_open = false;
};

} // namespace braidmere
