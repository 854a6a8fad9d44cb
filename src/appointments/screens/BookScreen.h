#pragma once

#include "appointments/BookModel.h"

#include <QDate>
#include <QString>

namespace braidmere {

// What the dialogs need of an open book: to show again what changed in the database.
class BookScreen {
public:
    virtual ~BookScreen() = default;
    // Reads again the column of that staff member and day when the book shows it.
    virtual void refillFor(const QString& employee, QDate day) = 0;
    // Reads the whole book again.
    virtual void refillAll() = 0;
    // An appointment was deleted through a dialog (the day book then shows its legend again).
    virtual void appointmentDeleted() {}
};

// A dialog that works on one cell of a book, given to it when it opens.
class CellDialog {
public:
    virtual ~CellDialog() = default;
    virtual void setCell(const BookCell& cell) = 0;
};

} // namespace braidmere
