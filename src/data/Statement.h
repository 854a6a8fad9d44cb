#pragma once

#include <QString>
#include <QVariantList>

namespace braidmere {

// One statement as the program runs it: its SQL text, with a ? for each value, and the values bound to
// them in order. Values are never spliced into the text; typed values (Money, Percent, QDate, bool) are
// bound in their stored form.
struct Statement {
    QString sql;
    QVariantList values = {};
};

} // namespace braidmere
