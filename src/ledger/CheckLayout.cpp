/*
 * Builds the printed lines of one check as a fixed list: a first line in the printer's own font,
 * then text lines placed on the pre-printed stock only by leading runs of blanks, and a signature
 * line padded with hyphens.
 */
#include "ledger/CheckLayout.h"

namespace braidmere {

namespace {

QString blanks(int count) {
    return QString(count, u' ');
}

} // namespace

QList<CheckLine> CheckLines(const PrintedCheck& check) {
    constexpr double kText = 8;
    constexpr double kAba = 6;
    constexpr qsizetype kSignatureLine = 200;
    QList<CheckLine> lines{
        {},
        {kText, blanks(150) + check.date},
        {kText, blanks(53) + check.companyName},
        {kText, blanks(53) + check.address},
        {kText, blanks(53) + check.city + u' ' + check.state + u' ' + check.zip},
        {kText, {}},
        {kAba, blanks(207) + check.aba},
        {kText, blanks(150) + check.numberCaption + check.checkNumber},
        {kText, blanks(53) + check.payToCaption + blanks(5) + check.payee},
        {kText, blanks(53) + check.wordsFirst},
        {kText, blanks(150) + check.amount},
        {kText, blanks(53) + check.wordsSecond + blanks(50) + check.amount},
        {kText, {}, 6},
        {kText, {}},
        {kText, {}},
    };
    // Hyphens pad the signature line to 200 characters, so a 30-character signature gets 170
    // hyphens; a signature over 200 characters gives a negative count, and the line is left off.
    if (const qsizetype hyphens = kSignatureLine - check.signature.size(); hyphens >= 0)
        lines.append({kText, blanks(120) + check.signature + QString(hyphens, u'-')});
    return lines;
}

} // namespace braidmere
