#pragma once

#include <QList>
#include <QString>

namespace braidmere {

// What a check prints, each text as its box shows it at the moment of printing.
struct PrintedCheck {
    QString date;
    QString companyName;
    QString address;
    QString city;
    QString state;
    QString zip;
    QString aba;
    QString numberCaption; // "#"
    QString checkNumber;
    QString payToCaption; // "Pay To"
    QString payee;
    QString wordsFirst;  // the words made from the amount typed, else the stored words
    QString wordsSecond; // the stored words
    QString amount;
    QString signature;
};

// One printed line of a check: its text in Arial italic at `points` (0: the printer's own font, as the
// check's first line), or a tab to a column and the line's end.
struct CheckLine {
    double points = 0;
    QString text;
    int tabColumn = 0;
};

// The lines of one check, laid out for pre-printed check stock by blank lines and runs of blanks alone (no
// positioning): Arial 8 point italic, the ABA number at 6 point, the signature line 200 characters of the
// signature text and hyphens. A signature longer than 200 characters has no signature line.
QList<CheckLine> CheckLines(const PrintedCheck& check);

} // namespace braidmere
