/*
 * Lays out the customer's printed pages on a LinePrinter. print() opens a printer for the target,
 * sets Arial 10 bold, runs a body and ends the document; the three public functions differ only in
 * that body. The sheet and notes helpers are shared, so the record is the sheet followed by the
 * e-mail line and the notes placed lower down.
 */
#include "customers/screens/CustomerPrinting.h"

#include "platform/LinePrinter.h"
#include "platform/screens/PrintDevices.h"
#include "widgets/PrintRichText.h"

#include <QPrinter>
#include <QTextDocument>

#include <functional>

namespace braidmere::CustomerPrinting {

namespace {

// Side of the square photo, in the same units as the notes' margins.
constexpr double kPhotoSide = 2500;
// Blank lines that move the field lines down below the photo's area.
constexpr int kLinesUnderPhoto = 14;

// Both opening checks fail with the same message. A failing body returns before endDoc, so that
// document is never ended.
Result<void> print(const PrintTarget& target, const std::function<Result<void>(LinePrinter&)>& body) {
    const std::unique_ptr<QPrinter> printer = createPrinter(target);
    if (!printer->isValid())
        return Failure{QStringLiteral("The printer could not be opened.")};
    LinePrinter out(*printer);
    if (!out.isActive())
        return Failure{QStringLiteral("The printer could not be opened.")};
    out.setFont(QStringLiteral("Arial"), 10, true);
    if (Result<void> printed = body(out); !printed)
        return printed;
    return out.endDoc();
}

Result<void> notesAt(LinePrinter& out, const QTextDocument& notes, double top) {
    // A blank opens the page in the printer's font, as every print of the notes begins.
    out.print({QStringLiteral(" "), PrintItem::stay()});
    // A 4000 margin on left and right, the caller's top and no bottom margin; each page overflow
    // starts a new printer page. The page count is checked for failure but otherwise dropped.
    const Result<int> pages =
        PrintRichText(notes, out.painter(), {.left = 4000, .top = top, .right = 4000, .bottom = 0},
                      [&out] { out.newPage(); });
    if (!pages)
        return Failure{pages.error()};
    return success();
}

void sheet(LinePrinter& out, const QImage& photo, const QList<FieldLine>& fields) {
    out.print();
    if (!photo.isNull())
        out.paintPicture(photo, 0, 0, kPhotoSide, kPhotoSide);
    for (int i = 0; i < kLinesUnderPhoto; ++i)
        out.print();
    for (const FieldLine& line : fields)
        out.print({QStringLiteral(" "), PrintItem::zone(), line.caption, PrintItem::zone(), line.value});
}

} // namespace

Result<void> PrintNotes(const QTextDocument& notes, const PrintTarget& target) {
    return print(target, [&notes](LinePrinter& out) { return notesAt(out, notes, 3600); });
}

Result<void> PrintRecordSheet(const QImage& photo, const QList<FieldLine>& fields,
                              const PrintTarget& target) {
    // The sheet cannot fail, so this body always succeeds once the printer is open.
    return print(target, [&](LinePrinter& out) {
        sheet(out, photo, fields);
        return success();
    });
}

Result<void> PrintRecord(const QImage& photo, const QList<FieldLine>& fields, const FieldLine& email,
                         const QTextDocument& notes, const PrintTarget& target) {
    return print(target, [&](LinePrinter& out) {
        sheet(out, photo, fields);
        out.print({PrintItem::zone(), email.caption, PrintItem::zone(), email.value});
        out.print();
        out.print();
        // A top of 7600, against 3600 for the notes alone, starts the notes below the sheet and
        // e-mail line on the first page.
        return notesAt(out, notes, 7600);
    });
}

} // namespace braidmere::CustomerPrinting
