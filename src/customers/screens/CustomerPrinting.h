#pragma once

#include "core/PrintTarget.h"
#include "core/Result.h"

#include <QImage>
#include <QList>
#include <QString>

class QTextDocument;

// The customer's printed pages: the notes alone, and the record (photo, main fields, notes) on one page.
namespace braidmere::CustomerPrinting {

// One field line of the record: the label's caption and the box's text, as the screen shows them.
struct FieldLine {
    QString caption;
    QString value;
};

// The notes in their own formatting, in a column 4000 twips from each side, from 3600 twips below the top
// of every page.
Result<void> PrintNotes(const QTextDocument& notes, const PrintTarget& target);

// The photo at the top left (2500 twips square, none without a picture), the field lines below it, the
// e-mail line last, and the notes from 7600 twips below the top.
Result<void> PrintRecord(const QImage& photo, const QList<FieldLine>& fields, const FieldLine& email,
                         const QTextDocument& notes, const PrintTarget& target);

} // namespace braidmere::CustomerPrinting
