// The customer's photo, notes and printed record on both customer screens, over a real database file and
// real picture files: showing, scrolling, choosing and removing a photo, pictures that cannot be shown,
// clearing the notes behind their right, and the notes and the record printed to PDF and read back.
#include "core/AppContext.h"
#include "customers/screens/CustomerFields.h"
#include "customers/screens/CustomerNotesActions.h"
#include "customers/screens/CustomerPhotoPanel.h"
#include "customers/screens/CustomerScreen.h"
#include "customers/screens/CustomersScreens.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "platform/screens/ScreenRegistry.h"
#include "record/screens/RecordTextBox.h"
#include "support/FreshDatabase.h"
#include "support/Pdf.h"
#include "support/TestCase.h"
#include "support/TestFiles.h"
#include "support/TestHostWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QToolButton>
#include <QtEndian>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// Registry names of the two customer screens: on "Customers" the photo panel opens from its
// button, on "FRMPOS" it is already shown, and their captions differ.
const QString kPhotoDesk = QStringLiteral("Customers");
const QString kPhotoPos = QStringLiteral("FRMPOS");

// The Photo column of Adams's row: NULL until a chosen photo is saved, an empty text after one is
// removed.
QVariant storedPhoto() {
    return scalar(GetConnection(), QStringLiteral("SELECT Photo FROM Customers WHERE CustomerID = 'ada1'"));
}

// Bitwise CRC-32 as PNG chunks use it: reflected polynomial 0xEDB88320, start at all ones, invert
// at the end; 0u - (crc & 1u) is all ones only when the low bit is set, so the polynomial is mixed
// in only then.
quint32 crc32(const QByteArray& bytes) {
    quint32 crc = 0xFFFFFFFFu;
    for (char c : bytes) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// One PNG chunk: the 4-byte big-endian length of the data alone, the type, the data, and a CRC
// over type and data but not the length.
QByteArray pngChunk(const QByteArray& type, const QByteArray& data) {
    QByteArray length(4, '\0');
    qToBigEndian(quint32(data.size()), length.data());
    QByteArray crc(4, '\0');
    qToBigEndian(crc32(type + data), crc.data());
    return length + type + data + crc;
}

// A PNG whose header claims the size and which holds no pixels: enough to be measured, never decoded.
QByteArray hugePngHeader(quint32 width, quint32 height) {
    // The 13 IHDR bytes: width and height big-endian, then bit depth and colour type; the
    // compression, filter and interlace bytes stay 0.
    QByteArray fields(13, '\0');
    qToBigEndian(width, fields.data());
    qToBigEndian(height, fields.data() + 4);
    fields[8] = 8; // bits per channel
    fields[9] = 2; // RGB
    // Signature, then the header, an empty IDAT and IEND: a reader can learn the size without ever
    // getting pixel data.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", fields) + pngChunk("IDAT", {}) +
           pngChunk("IEND", {});
}

} // namespace

// Drives the photo panel, the notes and the printed record of both customer screens over the
// fixture from setUp, with helpers to open a screen, write a picture file and set up a user.
class TestCustomerPhoto : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void storedPhotoShows_data();
    void storedPhotoShows();
    void chooseAndRemove();
    void clearNotesNeedsItsArea_data();
    void clearNotesNeedsItsArea();
    void printedNotes();
    void printedRecord_data();
    void printedRecord();

private:
    void setUp() override;
    void tearDown() override { registry().setHost(nullptr); }
    ScreenRegistry& registry() { return ScreenRegistry::instance(); }
    // Returns null if the registry name opens a screen that is not a CustomerScreen.
    CustomerScreen* open(const QString& name) { return qobject_cast<CustomerScreen*>(registry().show(name)); }
    // Writes a one-colour picture under the home folder in BMP format whatever the name's
    // extension, and returns its full path.
    QString picture(const QString& name, QSize size, QColor colour = Qt::red) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = homeFile(name);
        image.save(path, "BMP");
        return path;
    }
    // Writes one user line to data.ini with the given areas; with loggedIn false the file exists
    // but no user is made current, which the nobody-logged-in case needs.
    void logIn(const QByteArray& areas, bool loggedIn = true) {
        writeFile(homeFile(QStringLiteral("data.ini")), "[USER]:ann:Pw1:" + areas + ":E\r\n");
        if (loggedIn)
            app().setCurrentUser(QStringLiteral("ann"), QStringLiteral("Pw1"));
    }

    TestHostWindow* m_host = nullptr;
};

// Adams's notes are an RTF text bound as a parameter, shown as "Colour 6N with 20 vol"; his fax,
// e-mail and CardholdersName feed the printed record's Cell, Email and Misc/Gift lines.
void TestCustomerPhoto::setUp() {
    const Result<void> started = startFreshDatabase();
    QVERIFY2(started.ok(), qPrintable(started.error()));
    RUN_OK(GetConnection(),
           QStringLiteral(
               "INSERT INTO Customers (CustomerID, CompanyName, ContactName, ContactTitle, Address, City, "
               "Region, PostalCode, Phone, Fax, Email, CardholdersName, Formulas) VALUES "
               "('ada1', 'Adams', 'Al', 'Mr.', '12 Elm St', 'Dayton', 'OH', '45402', '555-0101', "
               "'555-0199', 'al@example.com', 'Gift 40', ?), "
               "('BAK1', 'Baker', 'Bo', 'Dr.', NULL, NULL, NULL, NULL, '555-0103', NULL, NULL, NULL, NULL)"),
           {QStringLiteral(
               "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Colour 6N with 20 vol\\par}")});
    registerCustomersScreens(registry());
    m_host = new TestHostWindow;
    registry().setHost(m_host);
    m_host->resize(1400, 900);
    m_host->show();
}

void TestCustomerPhoto::storedPhotoShows_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("file"); // what Photo names
    QTest::addColumn<QSize>("size");   // of the picture written there; empty: none written
    QTest::addColumn<QString>("name"); // the file name shown
    QTest::addColumn<QSize>("shown");  // the picture's size in the box; empty: the box hidden
    QTest::addColumn<int>("across");   // the bars' maxima in twips; 0: the bar is off
    QTest::addColumn<int>("down");
    QTest::addColumn<QString>("message");

    const QString none;
    // 250 x 250 pixels are 3750 twips a side.
    QTest::newRow("250 x 250 on the customer screen")
        << kPhotoDesk << "ann.bmp" << QSize(250, 250) << "ann.bmp" << QSize(250, 250) << 735 << 2220 << none;
    // On the point of sale the area is 3750 - 550 = 3200 twips across and 3750 - 2475 = 1275 down;
    // on the customer screen it is 3015 by 1530, that is 201 by 102 pixels.
    QTest::newRow("250 x 250 on the point of sale")
        << kPhotoPos << "ann.bmp" << QSize(250, 250) << "ann.bmp" << QSize(250, 250) << 550 << 2475 << none;
    QTest::newRow("smaller than the area both ways")
        << kPhotoDesk << "small.bmp" << QSize(100, 50) << "small.bmp" << QSize(100, 50) << 0 << 0 << none;
    // 201 pixels are 3015 twips, the customer area's width, so the bar stays off. The wide row,
    // halved to 2184 x 30, is 2184 * 15 = 32760 twips across, so its bar maximum is 32760 - 3015 =
    // 29745.
    QTest::newRow("exactly as wide as the area")
        << kPhotoDesk << "edge.bmp" << QSize(201, 50) << "edge.bmp" << QSize(201, 50) << 0 << 0 << none;
    // Wider than the panel's measures reach: scaled down, in proportion, as it is read.
    QTest::newRow("a wide picture") << kPhotoDesk << "wide.bmp" << QSize(4368, 60) << "wide.bmp"
                                    << QSize(2184, 30) << 2184 * 15 - 3015 << 0 << none;
    // Rows with nothing to show: a missing file, a Windows path kept as written, a folder, and a
    // text file named .bmp; each leaves the label empty, the box hidden and no message.
    QTest::newRow("a missing file") << kPhotoDesk << "gone.bmp" << QSize() << none << QSize() << 0 << 0
                                    << none;
    QTest::newRow("a Windows path") << kPhotoDesk << "C:\\Pictures\\ann.bmp" << QSize() << none << QSize()
                                    << 0 << 0 << none;
    QTest::newRow("a folder") << kPhotoDesk << "pictures" << QSize() << none << QSize() << 0 << 0 << none;
    QTest::newRow("not a picture") << kPhotoDesk << "notes.bmp" << QSize() << none << QSize() << 0 << 0
                                   << none;
    // Only the 20000 x 20000 header brings a message, though the file holds no pixels.
    QTest::newRow("20000 x 20000 is refused")
        << kPhotoDesk << "huge.png" << QSize() << none << QSize() << 0 << 0
        << "Error 6 (Overflow) Your Images are too large or your changing them too often.";
}

void TestCustomerPhoto::storedPhotoShows() {
    QFETCH(QString, screen);
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QFETCH(QString, name);
    QFETCH(QSize, shown);
    QFETCH(int, across);
    QFETCH(int, down);
    QFETCH(QString, message);
    // A path with a backslash is stored as given; any other name is placed in the home folder.
    QString path = file.contains(u'\\') ? file : homeFile(file);
    if (size.isValid())
        picture(file, size);
    // The folder and text-file rows make their odd targets here; the huge row writes only a PNG
    // header.
    if (file == QLatin1String("pictures"))
        QVERIFY(QDir(home()).mkdir(file));
    if (file == QLatin1String("notes.bmp"))
        writeFile(path, "Colour 6N");
    if (file == QLatin1String("huge.png"))
        writeFile(path, hugePngHeader(20000, 20000));
    // Photo is set before the screen opens, so the screen reads this value.
    RUN_OK(GetConnection(), QStringLiteral("UPDATE Customers SET Photo = ? WHERE CustomerID = 'ada1'"),
           {path});

    CustomerScreen* s = open(screen);
    if (screen == kPhotoDesk) {
        // The photo panel opens from its button, which reads the photo.
        QVERIFY(!s->fraCustomerEx2->isVisible());
        s->cmdCustomerEx[2]->click();
    }
    QVERIFY(s->fraCustomerEx2->isVisible());
    CustomerPhotoPanel* p = s->photo;
    QCOMPARE(prompts().takeMessages(), message.isEmpty() ? QStringList() : QStringList{message});
    // The label holds the bare file name, not the path.
    QCOMPARE(p->lblPhoto->text(), name);
    QCOMPARE(p->PicDest->isVisible(), shown.isValid());
    if (shown.isValid())
        QCOMPARE(p->PicDest->size(), shown);
    // A bar is enabled only when its maximum is positive.
    QCOMPARE(p->hslpicdest->isEnabled(), across > 0);
    QCOMPARE(p->vslpicdest->isEnabled(), down > 0);
    if (across > 0) {
        QCOMPARE(p->hslpicdest->maximum(), across);
        // At the end of the bar the picture's right edge meets the area's.
        p->hslpicdest->setValue(across);
        QCOMPARE(p->PicDest->x(), -qRound(across / 15.0));
    }
    if (down > 0)
        QCOMPARE(p->vslpicdest->maximum(), down);
    QCOMPARE(p->lblCaption->text(),
             screen == kPhotoDesk ? QStringLiteral("Customer Photo") : QStringLiteral("Photo"));
}

// The name holds a blank; the file dialog is scripted twice, once cancelled and once with this
// file.
void TestCustomerPhoto::chooseAndRemove() {
    const QString path = picture(QStringLiteral("ann smith.bmp"), QSize(40, 40));
    CustomerScreen* s = open(kPhotoDesk);
    s->cmdCustomerEx[2]->click();
    CustomerPhotoPanel* p = s->photo;
    // Cancelling the dialog changes nothing.
    prompts().answerFile(std::nullopt);
    p->cmdPhotoBrowse->click();
    QVERIFY(!p->PicDest->isVisible());
    prompts().answerFile(path);
    p->cmdPhotoBrowse->click();
    QVERIFY(p->PicDest->isVisible());
    QCOMPARE(p->lblPhoto->text(), QStringLiteral("ann smith.bmp"));
    // Chosen, not yet stored: closing the panel stores it with the rest of the customer.
    QVERIFY(storedPhoto().isNull());
    s->cmdFrameClose[0]->click();
    QVERIFY(!s->fraCustomerEx2->isVisible());
    QCOMPARE(storedPhoto().toString(), path);

    // Reopened, the stored photo shows again; clearing hides it and empties the label, and closing
    // stores that.
    s->cmdCustomerEx[2]->click();
    QVERIFY(p->PicDest->isVisible());
    p->cmdPhotoClear->click();
    QVERIFY(!p->PicDest->isVisible());
    QVERIFY(p->lblPhoto->text().isEmpty());
    s->cmdFrameClose[0]->click();
    // Removed is an empty text, not NULL; the file itself stays.
    QVERIFY(!storedPhoto().isNull());
    QCOMPARE(storedPhoto().toString(), QString());
    QVERIFY(QFileInfo::exists(path));
}

// answer None means no question is expected: the click should bring only the restriction message.
// Areas are written colon-separated, and 32 is the one the allowed rows hold.
void TestCustomerPhoto::clearNotesNeedsItsArea_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QByteArray>("areas");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("notes");
    const QString question = QStringLiteral(
        "Are you sure you want to clear this textbox.? Click OK to Clear. \r\nOtherwise click Cancel.");
    QTest::newRow("nobody logged in is refused")
        << kPhotoDesk << QByteArray() << int(PromptButton::None) << "Colour 6N with 20 vol";
    QTest::newRow("without area 32") << kPhotoDesk << QByteArray("4:16") << int(PromptButton::None)
                                     << "Colour 6N with 20 vol";
    QTest::newRow("Cancel keeps them")
        << kPhotoDesk << QByteArray("32") << int(PromptButton::Cancel) << "Colour 6N with 20 vol";
    QTest::newRow("OK empties them") << kPhotoDesk << QByteArray("32") << int(PromptButton::Ok) << "";
    QTest::newRow("point of sale") << kPhotoPos << QByteArray("32") << int(PromptButton::Ok) << "";
}

void TestCustomerPhoto::clearNotesNeedsItsArea() {
    QFETCH(QString, screen);
    QFETCH(QByteArray, areas);
    QFETCH(int, answer);
    QFETCH(QString, notes);
    // With nobody logged in the user file is there all the same.
    logIn(areas.isEmpty() ? QByteArray("32") : areas, !areas.isEmpty());
    CustomerScreen* s = open(screen);
    QCOMPARE(s->rtfFormula->toPlainText(), QStringLiteral("Colour 6N with 20 vol"));
    // An answer is scripted only where the question is expected to appear.
    if (answer != int(PromptButton::None))
        prompts().answer(PromptButton(answer));
    s->notes().cmdFormulaCls->click();
    // Exactly one message either way: the restriction or the question.
    const QStringList asked = prompts().takeMessages();
    QCOMPARE(asked.size(), 1);
    if (answer == int(PromptButton::None)) {
        QCOMPARE(asked.first(), QStringLiteral("You are in a Restricted Area. Contact Administrator"));
    } else {
        QCOMPARE(asked.first(),
                 QStringLiteral("Are you sure you want to clear this textbox.? Click OK to Clear. "
                                "\r\nOtherwise click Cancel."));
        QCOMPARE(prompts().shown().last().title, QStringLiteral("Formulas"));
    }
    QCOMPARE(s->rtfFormula->toPlainText(), notes);
    // Stored with the customer's next save: notes without any text.
    s->cmdNav[2]->click();
    const QString formulas =
        scalar(GetConnection(), QStringLiteral("SELECT Formulas FROM Customers WHERE CustomerID = 'ada1'"))
            .toString();
    // The check looks for the visible words rather than an empty column.
    QCOMPARE(formulas.contains(QStringLiteral("Colour 6N")), !notes.isEmpty());
}

// Cancelled first, and no file is written; then printed to PDF: one page whose only text is the
// notes' plain text.
void TestCustomerPhoto::printedNotes() {
    CustomerScreen* s = open(kPhotoPos);
    const QString pdf = homeFile(QStringLiteral("notes.pdf"));
    prompts().answerPrint(std::nullopt);
    s->notes().cmdFormulaPrint->click();
    QVERIFY(!QFileInfo::exists(pdf));
    prompts().answerPrint(PrintTarget::pdf(pdf));
    s->notes().cmdFormulaPrint->click();
    QCOMPARE(prompts().shown().last().text, QStringLiteral("Print"));
    QCOMPARE(pdfPageCount(pdf), 1);
    QCOMPARE(pdfText(pdf, false).simplified(), QStringLiteral("Colour 6N with 20 vol"));
    // The column starts 4000 twips (200 points) from the left and 3600 (180 points) from the top.
    const QList<PdfWord> words = pdfWords(pdf);
    QVERIFY(!words.isEmpty());
    // At 20 twips a point the ranges allow a few points around 200 and 180 for where the first
    // glyph's box starts.
    QVERIFY2(words.first().box.left() >= 195 && words.first().box.left() < 215,
             qPrintable(QString::number(words.first().box.left())));
    QVERIFY2(words.first().box.top() >= 175 && words.first().box.top() < 200,
             qPrintable(QString::number(words.first().box.top())));
}

// Both rows expect the same lines: a missing photo does not move the text up.
void TestCustomerPhoto::printedRecord_data() {
    QTest::addColumn<bool>("withPhoto");
    QTest::newRow("with a photo") << true;
    QTest::newRow("without a photo: the lines stay where they are") << false;
}

void TestCustomerPhoto::printedRecord() {
    QFETCH(bool, withPhoto);
    if (withPhoto) {
        // A 120 x 80 blue picture, stored before the screen opens.
        RUN_OK(GetConnection(), QStringLiteral("UPDATE Customers SET Photo = ? WHERE CustomerID = 'ada1'"),
               {picture(QStringLiteral("ann.bmp"), QSize(120, 80), Qt::blue)});
    }
    CustomerScreen* s = open(kPhotoDesk);
    s->cmdCustomerEx[2]->click();
    // Printed as shown, unsaved edits included.
    s->fields().box(1)->setText(QStringLiteral("Alfred"));
    const QString pdf = homeFile(QStringLiteral("record.pdf"));
    prompts().answerPrint(PrintTarget::pdf(pdf));
    // Command4 on the photo panel prints the record.
    s->photo->Command4->click();
    QCOMPARE(pdfPageCount(pdf), 1);
    // Lines are trimmed, blank ones dropped, and joined with '|' so a failed comparison shows the
    // whole order.
    const QStringList lines = pdfText(pdf).split(u'\n', Qt::SkipEmptyParts);
    QStringList text;
    for (const QString& line : lines) {
        if (!line.simplified().isEmpty())
            text << line.simplified();
    }
    // CardholdersName prints after Misc/Gift Totals and the fax after Cell; the card date is
    // empty, and the notes come last.
    const QStringList expected = {"LastName: Adams",
                                  "FirstName: Alfred",
                                  "ContactTitle: Mr.",
                                  "CustomerID: ada1",
                                  "Misc/Gift Totals Gift 40",
                                  "Card Exp Date:",
                                  "Address: 12 Elm St",
                                  "City: Dayton",
                                  "State: OH",
                                  "PostalCode: 45402",
                                  "Phone: 555-0101",
                                  "Cell 555-0199",
                                  "Email: al@example.com",
                                  "Colour 6N with 20 vol"};
    QCOMPARE(text.join(u'|'), expected.join(u'|'));
    const QList<PdfWord> words = pdfWords(pdf);
    // The first word with exactly that text, or an empty PdfWord when there is none.
    const auto at = [&words](const QString& word) {
        for (const PdfWord& w : words) {
            if (w.text == word)
                return w;
        }
        return PdfWord{};
    };
    // Below the picture's 2500 twips; the notes from 7600 twips (380 points) down.
    const QRectF caption = at(QStringLiteral("LastName:")).box;
    const QRectF notes = at(QStringLiteral("Colour")).box;
    // 2500 twips are 125 points; the notes' 380 points are allowed 5 points of slack.
    QVERIFY2(caption.top() > 125, qPrintable(QString::number(caption.top())));
    QVERIFY2(notes.top() >= 375, qPrintable(QString::number(notes.top())));
    // The e-mail caption lands in the same print zone as the others.
    QCOMPARE(qRound(at(QStringLiteral("Email:")).box.left()),
             qRound(at(QStringLiteral("Phone:")).box.left()));
}

BRAIDMERE_TEST(TestCustomerPhoto)
#include "TestCustomerPhoto.moc"
