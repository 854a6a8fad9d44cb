#pragma once

#include "report/screens/ReportWindow.h"
#include "support/Pdf.h"

#include <QApplication>
#include <QStringList>
#include <QVariant>

namespace braidmere::test {

// Whole cents as stored (ten-thousandths); -1 for no value.
inline QVariant cents(qint64 amount) {
    return amount < 0 ? QVariant(QMetaType(QMetaType::LongLong)) : QVariant(amount * 100);
}

// The printed lines of a PDF file, runs of blanks made one, empty lines left out.
inline QStringList pdfLines(const QString& path) {
    QStringList result;
    for (const QString& line : pdfText(path).split(u'\n')) {
        const QString simple = line.simplified();
        if (!simple.isEmpty())
            result << simple;
    }
    return result;
}

// The report window of that given name open on its own, or null.
inline ReportWindow* openReport(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name && w->isVisible())
            return qobject_cast<ReportWindow*>(w);
    }
    return nullptr;
}

} // namespace braidmere::test
