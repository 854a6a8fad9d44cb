#pragma once

#include "users/RightsArea.h"

#include <QDate>
#include <QString>

#include <optional>

class QAbstractButton;
class QToolButton;
class QWidget;

namespace braidmere {
struct BookCell;
}

// What the appointment screens share: the refresh of the open books after a write, and the buttons that
// open other screens by name.
namespace braidmere::appointmentbooks {

// Refills, in every open book, the column of that staff member and day.
void refreshOpenBooks(const QString& employee, QDate day);
// Refills every open book whole.
void refreshAllOpenBooks();
// Tells the open books that an appointment was deleted, then refills them whole.
void refreshAfterDelete();

// Opens the dialog (a CellDialog) on the cell. An open dialog is only brought to the front: it keeps the
// cell it was opened on.
void openOnCell(const QString& dialog, const BookCell& cell);

// A double-click on a book cell: a free cell opens the make dialog on it; a taken one asks the question
// first and opens the edit dialog on Yes. The heading row and the time labels are no cells.
void openOnDoubleClick(const BookCell& cell, const QString& takenQuestion);

// The button opens the screen of that name through the screen registry, and is enabled exactly while
// such a screen is registered (a screen not yet part of the program is not offered). With a rights area,
// the click first runs the rights check every other way to the screen runs, with its warning.
void opensScreen(QAbstractButton* button, const QString& screen, std::optional<RightsArea> area = {});

// A small "?" picture beside a field; a click shows the field's help text.
QToolButton* helpPicture(QWidget* parent, const QString& name, const QString& tip = {});

} // namespace braidmere::appointmentbooks
