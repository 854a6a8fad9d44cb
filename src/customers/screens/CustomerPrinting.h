#pragma once

#include "core/PrintTarget.h"
#include "core/Result.h"

#include <QImage>
#include <QList>
#include <QString>

class QTextDocument;

// The customer's printed pages: the notes alone, and the record (photo, main fields, notes) on one page;
// and the record sheet the staff screens print too.
namespace braidmere::CustomerPrinting {

// One field line of the record: the label's caption and the box's text, as the screen shows them.
struct FieldLine {
    QString caption;
    QString value;
};

// The notes in their own formatting, in a column 4000 twips from each side, from 3600 twips below the top
// of every page.
Result<void> PrintNotes(const QTextDocument& notes, const PrintTarget& target);

// A record's sheet (a customer's, an employee's, a contractor's): an empty line, the photo at the top left
// (2500 twips square, none without a picture), fourteen empty lines, then each field line: a blank, the
// caption at the next print zone and the value at the zone after it, in Arial 10 point bold.
Result<void> PrintRecordSheet(const QImage& photo, const QList<FieldLine>& fields, const PrintTarget& target);

// The record's sheet, then the e-mail line and the notes from 7600 twips below the top.
Result<void> PrintRecord(const QImage& photo, const QList<FieldLine>& fields, const FieldLine& email,
                         const QTextDocument& notes, const PrintTarget& target);

} // namespace braidmere::CustomerPrinting
