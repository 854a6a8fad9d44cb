// The appointment export: every appointment, by date and start, as RFC 4180 text with CR LF line ends,
// formula-like texts neutralised, numbers as numbers; the save dialog's answer decides the file, and a
// file that cannot be written is said.
#include "appointments/ApptTesting.h"
#include "appointments/tools/AppointmentExport.h"
#include "appointments/tools/screens/AppointmentExportScreen.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"

#include <QFile>
#include <QPushButton>
#include <QTableView>

using namespace braidmere;
using namespace braidmere::test;

namespace {

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// Customer, task, start, day and length; the rest as the book would store them.
void book(const QString& customer, QDate day, const QString& start, const QString& task, int length) {
    addAppointment(QStringLiteral("Bea Brown"), day, start, customer, task, length);
}

void addBook() {
    book(QStringLiteral("=1+2"), kDay, QStringLiteral("10:15 AM"), QStringLiteral("Color"), 60);
    book(QStringLiteral("O'Neil, Pat"), kDay, QStringLiteral("9:00 AM"), QStringLiteral("Cut"), 30);
    book(QStringLiteral("Ann Lee"), kDay.addDays(1), QStringLiteral("7:00 AM"), QStringLiteral("-Tint"), 720);
    book(QStringLiteral("Di \"DJ\" Fox"), kDay, QStringLiteral("8:00 AM"), QString(), 15);
}

} // namespace

class TestAppointmentExport : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void everyAppointmentByDateAndStart();
    void anEmptyBookGivesAnEmptyFile();
    void theScreenWritesTheChosenFile();

private:
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
    }
};

void TestAppointmentExport::everyAppointmentByDateAndStart() {
    addBook();
    const QString path = homeFile(QStringLiteral("Appointments Database"));
    const Result<qint64> written = ExportAppointments(path);
    QVERIFY2(written.ok(), qPrintable(written.error()));
    QCOMPARE(written.value(), 4);
    QCOMPARE(readFile(path), QByteArray("\"Di \"\"DJ\"\" Fox\",,8:00 AM,3/10/2026,15\r\n"
                                        "\"O'Neil, Pat\",Cut,9:00 AM,3/10/2026,30\r\n"
                                        "'=1+2,Color,10:15 AM,3/10/2026,60\r\n"
                                        "Ann Lee,'-Tint,7:00 AM,3/11/2026,720\r\n"));

    // A second export writes the whole book again over the first.
    QVERIFY(ExportAppointments(path).ok());
    QCOMPARE(readFile(path).count('\n'), 4);
}

void TestAppointmentExport::anEmptyBookGivesAnEmptyFile() {
    const QString path = homeFile(QStringLiteral("empty.csv"));
    QVERIFY(ExportAppointments(path).ok());
    QCOMPARE(readFile(path), QByteArray());
}

void TestAppointmentExport::theScreenWritesTheChosenFile() {
    addBook();
    auto* s = new AppointmentExportScreen;
    s->setAttribute(Qt::WA_DeleteOnClose);
    s->load();
    QCOMPARE(s->dgexport->model()->rowCount(), 4);
    QCOMPARE(s->dgexport->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Service"));

    const QString path = homeFile(QStringLiteral("book.csv"));
    prompts().answerFile(std::nullopt); // cancelled: nothing written
    s->cmdExport->click();
    QVERIFY(!QFile::exists(path));

    prompts().answerFile(path);
    s->cmdExport->click();
    QCOMPARE(readFile(path).count("\r\n"), 4);
    QCOMPARE(prompts().takeMessages(), QStringList());

    // Over a file that is there: No offers the dialog again and a cancel leaves the file as it was; Yes
    // writes the book over it whole.
    prompts().clearShown();
    {
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::WriteOnly));
        kept.write("kept\r\n");
    }
    prompts().answerFile(path);
    prompts().answer(PromptButton::No);
    prompts().answerFile(std::nullopt);
    s->cmdExport->click();
    // The save dialog, the question, the save dialog again.
    QCOMPARE(prompts().shown().size(), 3);
    const ScriptedPrompts::Shown asked = prompts().shown().value(1);
    QCOMPARE(asked.text, QStringLiteral("File Exists. Overwrite?"));
    QCOMPARE(asked.title, QStringLiteral("File Exists"));
    QCOMPARE(asked.buttons, PromptButtons(PromptButton::Yes | PromptButton::No));
    QCOMPARE(asked.icon, PromptIcon::Question);
    QCOMPARE(readFile(path), QByteArray("kept\r\n"));
    prompts().takeMessages();
    prompts().answerFile(path);
    prompts().answer(PromptButton::Yes);
    s->cmdExport->click();
    QCOMPARE(prompts().takeMessages(), QStringList{QStringLiteral("File Exists. Overwrite?")});
    QCOMPARE(readFile(path).count("\r\n"), 4);
    QVERIFY(!readFile(path).contains("kept"));

    // A folder that is not there: said, nothing left behind.
    const QString nowhere = homeFile(QStringLiteral("no such folder/book.csv"));
    prompts().answerFile(nowhere);
    s->cmdExport->click();
    const QStringList said = prompts().takeMessages();
    QCOMPARE(said.size(), 1);
    QVERIFY2(said.first().contains(QStringLiteral("book.csv")), qPrintable(said.first()));
    QVERIFY(!QFile::exists(nowhere));
    s->close();
}

BRAIDMERE_TEST(TestAppointmentExport)
#include "TestAppointmentExport.moc"
