// The staff screens' photo panel and picture buttons over real picture files, the record sheet printed to
// PDF and read back (its words' places, the photo's pixels), and the employee and contractor reports read
// back from PDF.
#include "core/ScreenNames.h"
#include "customers/screens/RecordPhotoView.h"
#include "record/RecordSession.h"
#include "staff/StaffTesting.h"
#include "support/Pdf.h"
#include "support/PrintedReport.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// The leading space is part of the message as shown.
const QString kNoDependents =
    QStringLiteral(" You cannot leave the dependents field blank. You must enter a value of at least 0.");

// The Photo column holds a file path as text; the employee number is formatted straight into the
// SQL.
QVariant photoOf(int employee) {
    return scalar(GetConnection(),
                  QStringLiteral("SELECT Photo FROM Employees WHERE EmployeeID = %1").arg(employee));
}

// The first word printed with this text.
PdfWord wordOf(const QList<PdfWord>& words, const QString& text) {
    // Returns a default PdfWord when no word matches, so a missing word fails the position checks
    // instead of stopping the test.
    for (const PdfWord& word : words) {
        if (word.text == text)
            return word;
    }
    return PdfWord{};
}

} // namespace

class TestStaffPrinting : public StaffScreenCase {
    Q_OBJECT
private Q_SLOTS:
    void storedPhoto_data();
    void storedPhoto();
    void findPicture();
    void deletePicture();
    void scrollBarsKeptForNextRecord();
    void recordSheet_data();
    void recordSheet();
    void employeeReport();
    void contractorReport();

private:
    // Each test starts the staff screens on a new database.
    void setUp() override { startStaff(); }
};

// Each row is a photo path that cannot be shown: none, a file never written, or a file of plain
// text.
void TestStaffPrinting::storedPhoto_data() {
    QTest::addColumn<QString>("file"); // the second employee's photo path
    QTest::newRow("empty path") << QString();
    QTest::newRow("missing file") << "gone.bmp";
    QTest::newRow("not a picture") << "notes.bmp";
}

// Adams's photo is a real 40 by 30 picture, shown at its own size. Baker's is the row's path.
void TestStaffPrinting::storedPhoto() {
    QFETCH(QString, file);
    addEmployee(2, QStringLiteral("Adams"), QStringLiteral("1"));
    addEmployee(5, QStringLiteral("Baker"), QStringLiteral("2"));
    const QString adams = picture(QStringLiteral("adams.bmp"), QSize(40, 30));
    QString path = file.isEmpty() ? QString() : homeFile(file);
    // Writes text bytes under a picture name, so the file exists but does not load as an image.
    if (file == u"notes.bmp") {
        QFile notes(path);
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("Colour 6N with 20 vol");
    }
    RUN_OK(GetConnection(), QStringLiteral("UPDATE Employees SET Photo = ? WHERE EmployeeID = 2"), {adams});
    RUN_OK(GetConnection(), QStringLiteral("UPDATE Employees SET Photo = ? WHERE EmployeeID = 5"), {path});
    StaffScreen* s = open(screens::frmEmployee);
    QVERIFY(s->photo()->PicDest->isVisible());
    QCOMPARE(s->photo()->PicDest->size(), QSize(40, 30));
    // The next employee's photo cannot be shown: an empty panel, never the one before, and nothing said.
    s->frame().cmdNext->click();
    QCOMPARE(text(s, 1)->text(), QStringLiteral("Baker"));
    QVERIFY(s->photo()->picture().isNull());
    QVERIFY(!s->photo()->PicDest->isVisible());
    // The path stays in the box even though its picture could not be shown.
    QCOMPARE(text(s, 16)->text(), path);
    QCOMPARE(prompts().takeMessages(), QStringList());
}

// answerFile(std::nullopt) answers the next file dialog with a cancel, and a path answers it with
// that file.
void TestStaffPrinting::findPicture() {
    addEmployee(2, QStringLiteral("Adams"), QStringLiteral("1"));
    addEmployee(5, QStringLiteral("Baker"), QStringLiteral("2"));
    const QString chosen = picture(QStringLiteral("ann adams.bmp"), QSize(50, 20), Qt::red);
    StaffScreen* s = open(screens::frmEmployee);
    // Cancelled: nothing changes.
    prompts().answerFile(std::nullopt);
    s->findChild<QToolButton*>(QStringLiteral("Command3"))->click();
    QVERIFY(s->photo()->picture().isNull());
    QCOMPARE(text(s, 16)->text(), QString());
    // Chosen: shown, its full path in the box as the dialog gave it, stored with the row's next write.
    prompts().answerFile(chosen);
    s->findChild<QToolButton*>(QStringLiteral("Command3"))->click();
    QCOMPARE(s->photo()->PicDest->size(), QSize(50, 20));
    QCOMPARE(text(s, 16)->text(), chosen);
    // Choosing only changes the screen; the Photo column stays empty until the row is written.
    QVERIFY(photoOf(2).toString().isEmpty());
    // A second choice cancelled keeps the first.
    prompts().answerFile(std::nullopt);
    s->findChild<QToolButton*>(QStringLiteral("Command3"))->click();
    QCOMPARE(text(s, 16)->text(), chosen);
    QVERIFY(!s->photo()->picture().isNull());
    // cmdNext writes the row without a message and stores the chosen path. It then empties the
    // panel for Baker, who has no photo. Going back shows the stored path's picture at 50 by 20.
    s->frame().cmdNext->click();
    QCOMPARE(prompts().takeMessages(), QStringList());
    QCOMPARE(photoOf(2).toString(), chosen);
    QVERIFY(s->photo()->picture().isNull());
    s->frame().cmdPrevious->click();
    QCOMPARE(s->photo()->PicDest->size(), QSize(50, 20));
}

// Box 19 holds dependents and box 7 the home phone, as the final SELECT reads them back.
void TestStaffPrinting::deletePicture() {
    addEmployee(2, QStringLiteral("Adams"), QStringLiteral("1"));
    const QString photo = picture(QStringLiteral("adams.bmp"), QSize(40, 40));
    RUN_OK(GetConnection(), QStringLiteral("UPDATE Employees SET Photo = ?"), {photo});
    StaffScreen* s = open(screens::frmEmployee);
    QVERIFY(!s->photo()->picture().isNull());

    // With a change that fails Save's checks: the panel and the box are emptied, the row is not written.
    text(s, 19)->setText(QString());
    // Save's checks refuse the empty dependents, yet the panel and the path box are emptied
    // anyway. The stored Photo keeps the old path.
    s->findChild<QToolButton*>(QStringLiteral("Command2"))->click();
    QCOMPARE(prompts().takeMessages(), QStringList{kNoDependents});
    QVERIFY(s->photo()->picture().isNull());
    QCOMPARE(text(s, 16)->text(), QString());
    QCOMPARE(photoOf(2).toString(), photo);

    // Mended, Delete Picture writes at once, the other changes with it; no question, the file stays.
    text(s, 19)->setText(QStringLiteral("3"));
    text(s, 7)->setText(QStringLiteral("555-0101"));
    // With dependents mended, the same button writes the row at once. Photo becomes null or empty,
    // and dependents 3 and the new phone are written with it. No question is asked, and the
    // picture file stays on disk.
    s->findChild<QToolButton*>(QStringLiteral("Command2"))->click();
    QCOMPARE(prompts().takeMessages(), QStringList());
    QCOMPARE(column(GetConnection(),
                    QStringLiteral(
                        "SELECT ifnull(Photo, '') || '|' || Dependents || '|' || HomePhone FROM Employees")),
             QStringList{"|3|555-0101"});
    QVERIFY(QFile::exists(photo));
    QVERIFY(s->photo()->picture().isNull());
}

// Both 300-pixel photos are larger than the viewing area both ways, so both scroll bars take
// effect.
void TestStaffPrinting::scrollBarsKeptForNextRecord() {
    addEmployee(2, QStringLiteral("Adams"), QStringLiteral("1"));
    addEmployee(5, QStringLiteral("Baker"), QStringLiteral("2"));
    // 300 pixels are 4500 twips, more than the area's 2655 by 1935 either way.
    RUN_OK(GetConnection(), QStringLiteral("UPDATE Employees SET Photo = ? WHERE EmployeeID = 2"),
           {picture(QStringLiteral("a.bmp"), QSize(300, 300))});
    RUN_OK(GetConnection(), QStringLiteral("UPDATE Employees SET Photo = ? WHERE EmployeeID = 5"),
           {picture(QStringLiteral("b.bmp"), QSize(300, 300), Qt::green)});
    StaffScreen* s = open(screens::frmEmployee);
    RecordPhotoView* view = s->photo();
    QCOMPARE(view->PicDest->pos(), QPoint(0, 0));
    // 500 twips are 33 pixels: the photo's top edge that far above the area's.
    view->vslpicdest->setValue(500);
    QCOMPARE(view->PicDest->pos(), QPoint(0, -33));
    view->vslpicdest->setValue(0);
    QCOMPARE(view->PicDest->pos(), QPoint(0, 0));
    view->vslpicdest->setValue(500);
    view->hslpicdest->setValue(500);
    QCOMPARE(view->PicDest->pos(), QPoint(-33, -33));
    // Moving to Baker's green photo keeps both sliders at 500 and the photo at the same offset,
    // instead of returning to the top left.
    s->frame().cmdNext->click();
    QCOMPARE(text(s, 1)->text(), QStringLiteral("Baker"));
    QCOMPARE(view->picture().pixelColor(0, 0), QColor(Qt::green));
    QCOMPARE(view->vslpicdest->value(), 500);
    QCOMPARE(view->hslpicdest->value(), 500);
    QCOMPARE(view->PicDest->pos(), QPoint(-33, -33));
}

// Each row gives the screen, the lines its sheet must print in order, and a caption long enough to
// push its value one zone further right.
void TestStaffPrinting::recordSheet_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("longCaption"); // a caption past its print zone
    // Dates as their boxes show them, with the century: a box showing two-digit years would store a birth
    // date before 1930 a century late when the row is written back.
    QTest::newRow("employee") << screens::frmEmployee
                              << QStringList{"EmployeeID: 2",         "LastName: Adams",
                                             "FirstName: Patricia",   "Address: 12 Elm St",
                                             "City: Dayton",          "State: OH",
                                             "ZipCode: 45402",        "Phone: 555-0101",
                                             "Extension: 12",         "BirthDate: 5/4/1990",
                                             "HireDate: 1/15/2020",   "Title: Stylist",
                                             "ReportsTo: Owner",      "Termination Moved away",
                                             "Emergency Contact Ann", "Emergency Ph#: 555-0199"}
                              << "Emergency";
    // Its record number on the first line; nothing where the employee's reports-to and termination stand.
    QTest::newRow("contractor") << screens::frmBoothRental
                                << QStringList{"ContractorID: 1",       "LastName: Adams",
                                               "FirstName: Patricia",   "Address: 12 Elm St",
                                               "City: Dayton",          "State: OH",
                                               "ZipCode: 45402",        "Phone: 555-0101",
                                               "Mobile Ph# : 12",       "BirthDate: 5/4/1990",
                                               "HireDate: 1/15/2020",   "Title: Stylist",
                                               "Emergency Contact Ann", "Emergency Ph#: 555-0199"}
                                << "Emergency";
}

// One 60-pixel blue photo is stored with the one record. The employee branch also stores a
// two-line termination reason, expected back on one line as "Termination Moved away".
void TestStaffPrinting::recordSheet() {
    QFETCH(QString, screen);
    QFETCH(QStringList, expected);
    QFETCH(QString, longCaption);
    const QString photo = picture(QStringLiteral("adams.bmp"), QSize(60, 60), Qt::blue);
    if (screen == screens::frmEmployee) {
        addEmployee(2, QStringLiteral("Adams"), QStringLiteral("1"));
        RUN_OK(
            GetConnection(),
            QStringLiteral("UPDATE Employees SET Address = '12 Elm St', City = 'Dayton', Region = 'OH', "
                           "PostalCode = '45402', HomePhone = '555-0101', Extension = '12', BirthDate = "
                           "'1990-05-04', HireDate = '2020-01-15', Title = 'Stylist', ReportsTo = 'Owner', "
                           "ReasonForTermination = ?, EmgContact = 'Ann', EmgPhone = '555-0199', Photo = ?"),
            {QStringLiteral("Moved\naway"), photo});
    } else {
        addContractor(1, QStringLiteral("Adams"), QStringLiteral("C-1"), QStringLiteral("1"));
        RUN_OK(
            GetConnection(),
            QStringLiteral("UPDATE BoothRental SET Address = '12 Elm St', City = 'Dayton', Region = 'OH', "
                           "PostalCode = '45402', HomePhone = '555-0101', MobilePhone = '12', BirthDate = "
                           "'1990-05-04', ContractDate = '2020-01-15', Title = 'Stylist', Daily = 'Daily', "
                           "EmgContact = 'Ann', EmgPhone = '555-0199', Photo = ?"),
            {photo});
    }
    StaffScreen* s = open(screen);
    // Printed as shown, unsaved edits included.
    text(s, 2)->setText(QStringLiteral("Patricia"));
    const QString pdf = homeFile(QStringLiteral("sheet.pdf"));
    // The print dialog is answered with a PDF target. The last prompt shown must be that dialog,
    // with no message after it.
    prompts().answerPrint(PrintTarget::pdf(pdf));
    s->findChild<QToolButton*>(QStringLiteral("Command4"))->click();
    QCOMPARE(prompts().shown().last().kind, QStringLiteral("print"));
    QCOMPARE(prompts().shown().last().text, QStringLiteral("Print"));
    QCOMPARE(prompts().takeMessages(), QStringList());
    QCOMPARE(pdfPageCount(pdf), 1);
    QCOMPARE(pdfLines(pdf), expected);

    // Captions at column 15, their values at column 29, or 43 past a caption as long as "Emergency Contact".
    const QList<PdfWord> words = pdfWords(pdf);
    // The gap from a caption to its value is one print zone, and it must exceed 40 points. City,
    // Title and the long caption must start at the caption's column, and Dayton at the value's.
    // Ann follows the long caption and must start two zones past the caption, within 1.5 points.
    const double caption = wordOf(words, QStringLiteral("LastName:")).box.left();
    const double value = wordOf(words, QStringLiteral("Adams")).box.left();
    const double zone = value - caption;
    QVERIFY2(zone > 40, qPrintable(QString::number(zone)));
    for (const QString& other : {QStringLiteral("City:"), QStringLiteral("Title:"), longCaption})
        QCOMPARE(qRound(wordOf(words, other).box.left()), qRound(caption));
    QCOMPARE(qRound(wordOf(words, QStringLiteral("Dayton")).box.left()), qRound(value));
    QVERIFY(qAbs(wordOf(words, QStringLiteral("Ann")).box.left() - (caption + 2 * zone)) < 1.5);
    // Below the photo's 2500 twips (125 points).
    QVERIFY(wordOf(words, expected.first().section(u' ', 0, 0)).box.top() > 125);

    // The photo at the top left, 2500 twips square, whatever its own size.
    const QImage page = pdfFirstPage(pdf);
    // The page is rendered to an image. A point inside the photo must be nearly pure blue, and one
    // further right on the same row must be white.
    QVERIFY(!page.isNull());
    const QColor inPhoto = page.pixelColor(60, 60);
    QVERIFY2(inPhoto.blue() > 240 && inPhoto.red() < 16 && inPhoto.green() < 16, qPrintable(inPhoto.name()));
    QCOMPARE(page.pixelColor(300, 60), QColor(Qt::white));
}

// With no employees, the report still prints its title and one page header, a date followed by
// page 1. The report's name must be DataReport7A.
void TestStaffPrinting::employeeReport() {
    StaffScreen* s = open(screens::frmEmployee);
    {
        // No employees: the report's header and one page header.
        const PrintedReport printed(prompts(), homeFile(QStringLiteral("none.pdf")),
                                    QStringLiteral("Employee Report"));
        s->findChild<QToolButton*>(QStringLiteral("Command7"))->click();
        QVERIFY2(printed.printed(), qPrintable(printed.error()));
        QCOMPARE(printed.name(), QStringLiteral("DataReport7A"));
        QCOMPARE(printed.lines(), QStringList({"Employee Database Report", "3/14/2026 1"}));
    }
    addEmployee(2, QStringLiteral("Adams"), QStringLiteral("1"));
    addEmployee(5, QStringLiteral("Baker"), QStringLiteral("2"));
    // Only Adams gets a title, hire date, region and notes; Baker keeps what addEmployee stored.
    RUN_OK(GetConnection(), QStringLiteral("UPDATE Employees SET Title = 'Stylist', HireDate = '2020-01-15', "
                                           "Region = 'OH', Notes = 'Mornings only' WHERE EmployeeID = 2"));
    const PrintedReport printed(prompts(), homeFile(QStringLiteral("all.pdf")),
                                QStringLiteral("Employee Report"));
    s->findChild<QToolButton*>(QStringLiteral("Command7"))->click();
    QVERIFY2(printed.printed(), qPrintable(printed.error()));
    // Two employees print on two pages, as the page-2 header shows. The first page's lines are
    // checked in order, and empty fields print their caption alone.
    QCOMPARE(printed.pageCount(), 2);
    const QStringList lines = printed.lines();
    const QStringList first{"Employee Database Report",
                            "3/14/2026 1",
                            "EmployeeID: 2",
                            "LastName: Adams",
                            "FirstName: Pat",
                            "Title: Stylist",
                            "BirthDate:",
                            "HireDate: 1/15/2020",
                            "Address:",
                            "City:",
                            "Region: OH",
                            "PostalCode:",
                            "HomePhone:",
                            "Extension:",
                            "ReportsTo:",
                            "Notes: Mornings only"};
    QCOMPARE(lines.mid(0, first.size()), first);
    QVERIFY2(lines.contains(QStringLiteral("3/14/2026 2")), qPrintable(lines.join(u'|')));
    QVERIFY(lines.contains(QStringLiteral("LastName: Baker")));
}

// Five contractors run the report past one page; only contractor 1 gets a contract date and a
// rental rate.
void TestStaffPrinting::contractorReport() {
    for (int key = 1; key <= 5; ++key)
        addContractor(key, QStringLiteral("Moss%1").arg(key), QStringLiteral("C-%1").arg(key),
                      QStringLiteral("1"));
    // The stored rate 12345678 must print as $1,234.57, with a dollar sign, a thousands separator
    // and two decimals.
    RUN_OK(GetConnection(), QStringLiteral("UPDATE BoothRental SET ContractDate = '2024-02-01', RentalRate = "
                                           "12345678 WHERE RowKey = 1"));
    StaffScreen* s = open(screens::frmBoothRental);
    const PrintedReport printed(prompts(), homeFile(QStringLiteral("contractors.pdf")),
                                QStringLiteral("Database of Contractors"));
    s->findChild<QToolButton*>(QStringLiteral("Command7"))->click();
    QVERIFY2(printed.printed(), qPrintable(printed.error()));
    QCOMPARE(printed.name(), QStringLiteral("rptcontractor"));
    // The header's Total Pgs must equal the PDF's page count, and the last page's header must
    // carry that same number.
    const int pages = printed.pageCount();
    QVERIFY(pages >= 2);
    const QStringList lines = printed.lines();
    const QStringList first{
        "Contractor Database Report", "Pg# 1 3/14/2026", QStringLiteral("Total Pgs %1").arg(pages),
        "Contractor ID C-1 LastName: Moss1 FirstName: Lee", "Title: BirthDate:", "HireDate: 2/1/2024",
        // The caption is cut to its narrow box.
        "Address: City: Region", "PostalCode:", "HomePhone: MobilePhone", "Rental Rate: $1,234.57", "Notes:"};
    QCOMPARE(lines.mid(0, first.size()), first);
    QVERIFY(lines.contains(QStringLiteral("Rental Rate: $1,250.00")));
    QVERIFY(lines.contains(QStringLiteral("Pg# %1 3/14/2026").arg(pages)));
}

BRAIDMERE_TEST(TestStaffPrinting)

#include "TestStaffPrinting.moc"
