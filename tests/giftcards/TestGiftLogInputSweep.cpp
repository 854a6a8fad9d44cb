// Every box of both gift logs given what a front desk may type or paste (see support/InputSweep.h), then
// Update: nothing but the box's own column of the shown certificate changes, and it holds what the box
// took (a date or an amount as the date or money it reads, a ticket as its number), or the log refuses
// with a message, keeps the text and stores nothing.
#include "core/AppContext.h"
#include "core/Dates.h"
#include "core/Money.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "data/DatabaseStartup.h"
#include "giftcards/screens/GiftLogScreen.h"
#include "giftcards/screens/GiftcardsScreens.h"
#include "platform/screens/ScreenRegistry.h"
#include "shell/record/RecordSession.h"
#include "shell/record/screens/RecordFrame.h"
#include "support/InputSweep.h"
#include "support/TestCase.h"
#include "support/TestHostWindow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// How the log's boxes, top to bottom, store what they take.
enum class Stored { Text, Date, Amount, Number };

struct GiftBox {
    const char* column;
    Stored kind;
};

const GiftBox kGiftBoxes[] = {
    {"DatePurchased", Stored::Date},
    {"GiftCertificateID3", Stored::Text},
    {"GiftCertificateSoldAmount", Stored::Amount},
    {"PurchasedFor", Stored::Text},
    {"SoldBy", Stored::Text},
    {"TicketID", Stored::Number},
    {"PurchasedBy", Stored::Text},
};

// The swept certificate's columns in the table's order, found by its rowid.
QList<std::pair<QString, QVariant>> certificateColumns(qint64 rowId) {
    QSqlQuery query(GetConnection());
    query.prepare(QStringLiteral("SELECT * FROM GiftCertificates WHERE rowid = ?"));
    query.addBindValue(rowId);
    QList<std::pair<QString, QVariant>> row;
    if (!query.exec() || !query.next())
        return row;
    for (int i = 0; i < query.record().count(); ++i)
        row.append({query.record().fieldName(i), query.value(i)});
    return row;
}

QVariantMap certificateRow(qint64 rowId) {
    QVariantMap row;
    for (const auto& [name, value] : certificateColumns(rowId))
        row.insert(name, value);
    return row;
}

// Every row of the file but the swept certificate's, as dataDump writes rows.
QStringList allButCertificate(qint64 rowId) {
    QStringList own;
    for (const auto& [name, value] : certificateColumns(rowId))
        own << (value.isNull() ? QStringLiteral("<null>") : value.toString());
    QStringList rows = dataDump(GetConnection());
    rows.removeOne(QStringLiteral("GiftCertificates:") + own.join(u'|'));
    return rows;
}

} // namespace

class TestGiftLogInputSweep : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void everyBoxTakesOrRefuses_data();
    void everyBoxTakesOrRefuses();

private:
    void setUp() override {
        const Result<void> started = StartDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        // Amy's certificate is shown first (the log is in recipients' order); Zoe's must stay as it is.
        RUN_OK(
            GetConnection(),
            QStringLiteral("INSERT INTO GiftCertificates (DatePurchased, GiftCertificateID3, "
                           "GiftCertificateSoldAmount, PurchasedFor, SoldBy, TicketID, PurchasedBy) VALUES "
                           "('2026-03-01', '1001', 500000, 'Amy', 'Kim', 41, 'Mom'), "
                           "('2026-03-02', '1002', 250000, 'Zoe', 'Lee', 42, 'O''Hara')"));
        registerGiftcardsScreens(ScreenRegistry::instance());
        m_host = new TestHostWindow;
        ScreenRegistry::instance().setHost(m_host);
        m_host->resize(1200, 800);
        m_host->show();
    }
    void tearDown() override { ScreenRegistry::instance().setHost(nullptr); }

    TestHostWindow* m_host = nullptr;
};

void TestGiftLogInputSweep::everyBoxTakesOrRefuses_data() {
    QTest::addColumn<QString>("log");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    for (const char* log : {"GiftLog", "GiftLog2"}) {
        for (int index = 0; index < int(std::size(kGiftBoxes)); ++index) {
            for (const SweepInput& input : sweepInputs())
                QTest::addRow("%s %s: %s", log, kGiftBoxes[index].column, input.name)
                    << QString::fromLatin1(log) << index << input.text;
        }
    }
}

void TestGiftLogInputSweep::everyBoxTakesOrRefuses() {
    QFETCH(QString, log);
    QFETCH(int, index);
    QFETCH(QString, text);
    const GiftBox& swept = kGiftBoxes[index];
    const QString column = QLatin1String(swept.column);
    const qint64 rowId =
        scalar(GetConnection(),
               QStringLiteral("SELECT rowid FROM GiftCertificates WHERE PurchasedFor = 'Amy'"))
            .toLongLong();
    const QVariantMap before = certificateRow(rowId);
    const QStringList othersBefore = allButCertificate(rowId);

    auto* s = qobject_cast<GiftLogScreen*>(ScreenRegistry::instance().show(log));
    QVERIFY(s);
    QCOMPARE(s->txtFields[3]->text(), QStringLiteral("Amy"));
    QLineEdit* box = s->txtFields[size_t(index)];
    const QString shown = box->text();
    replaceText(box, text);
    const QString took = box->text();
    s->frame().cmdUpdate->click();
    const QStringList messages = prompts().takeMessages();

    QCOMPARE(allButCertificate(rowId), othersBefore);
    const QVariantMap after = certificateRow(rowId);
    const QString where = QStringLiteral("%1 given \"%2\"").arg(column, took.left(20));
    if (after == before) {
        // Nothing stored: the box took nothing new, or the log said why and kept the text to mend.
        if (took != shown) {
            QVERIFY2(!messages.isEmpty(), qPrintable(where + QStringLiteral(": dropped unsaid")));
            QVERIFY2(box->text() == took,
                     qPrintable(where + QStringLiteral(": now ") + box->text().left(20)));
        }
        return;
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (it.key() != column)
            QVERIFY2(after.value(it.key()) == it.value(),
                     qPrintable(where + QStringLiteral(": ") + it.key()));
    }
    const QVariant stored = after.value(column);
    const QString got = QStringLiteral("%1: stored \"%2\"").arg(where, stored.toString().left(40));
    const QString typed = took.trimmed();
    switch (swept.kind) {
    case Stored::Text:
        QVERIFY2((stored.isNull() ? QString() : stored.toString()) == took, qPrintable(got));
        break;
    case Stored::Date:
        if (typed.isEmpty()) {
            QVERIFY2(stored.isNull(), qPrintable(got));
        } else {
            const std::optional<QDate> date = dates::parse(typed);
            QVERIFY2(date && stored.toString() == dates::toIso(*date), qPrintable(got));
        }
        break;
    case Stored::Amount:
        if (typed.isEmpty()) {
            QVERIFY2(stored.isNull() || stored.toLongLong() == 0, qPrintable(got));
        } else {
            const std::optional<Money> amount = Money::parse(typed);
            QVERIFY2(amount && !stored.isNull() && stored.toLongLong() == amount->units(), qPrintable(got));
        }
        break;
    case Stored::Number:
        if (typed.isEmpty()) {
            QVERIFY2(stored.isNull(), qPrintable(got));
        } else {
            bool number = false;
            const qint64 value = typed.toLongLong(&number);
            QVERIFY2(number && !stored.isNull() && stored.toLongLong() == value, qPrintable(got));
        }
        break;
    }
}

BRAIDMERE_TEST(TestGiftLogInputSweep)

#include "TestGiftLogInputSweep.moc"
