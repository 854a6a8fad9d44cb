#pragma once

#include <QString>

namespace braidmere {

enum class PageOrientation { Portrait, Landscape };

// Where one print job goes. Chosen per job: choosing one never changes where later jobs print.
struct PrintTarget {
    QString printerName; // empty: the default printer (ignored when pdfPath is set)
    QString pdfPath;     // set: write a PDF file instead of printing
    PageOrientation orientation = PageOrientation::Portrait;
    int fromPage = 0; // 0: from the first page
    int toPage = 0;   // 0: to the last page
    int copies = 1;

    bool isPdf() const { return !pdfPath.isEmpty(); }
    static PrintTarget pdf(const QString& path, PageOrientation orientation = PageOrientation::Portrait) {
        PrintTarget target;
        target.pdfPath = path;
        target.orientation = orientation;
        return target;
    }
    static PrintTarget printer(const QString& name, PageOrientation orientation = PageOrientation::Portrait) {
        PrintTarget target;
        target.printerName = name;
        target.orientation = orientation;
        return target;
    }
};

// What the print dialog offers.
struct PrintRequest {
    QString title;
    PageOrientation orientation = PageOrientation::Portrait;
    QString printerName; // preselected printer; empty for the default
    int pageCount = 0;   // 0 when not known; otherwise a page range may be chosen
};

} // namespace braidmere
