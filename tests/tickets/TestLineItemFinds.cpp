// The add-line dialogs' searches, in SQL: a scanned number is a whole bar code, other text is found
// anywhere in a bar code or a name (through the trigram indexes, or a walk for one or two characters),
// an ID typed with a fraction is rounded as products round it, and a chosen category narrows each search
// to its items, the first in key order winning.
#include "support/FreshDatabase.h"
#include "support/SalonFixture.h"
#include "support/TestCase.h"
#include "tickets/LineItemFinds.h"

using namespace braidmere;
using namespace braidmere::test;

class TestLineItemFinds : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void finds_data();
    void finds();

private:
    // Each item is placed to be a near miss for some row, so a search that is too loose or too
    // strict returns the wrong key.
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        m_hair = addCategory(QStringLiteral("Categories"), QStringLiteral("Hair"));
        m_nails = addCategory(QStringLiteral("Categories"), QStringLiteral("Nails"));
        // The bar code 7123 contains 123, so the whole-code row must find product 2 and not
        // product 1.
        addProduct(
            {.name = QStringLiteral("Shine Spray"), .categoryId = m_hair, .barcode = QStringLiteral("7123")});
        addProduct(
            {.name = QStringLiteral("O'Neil Gel"), .categoryId = m_hair, .barcode = QStringLiteral("123")});
        // ABC-9 and abc-99 differ only in case and one trailing digit: "c-9" matches both, and
        // "abc-99" matches only the second.
        addProduct({.name = QStringLiteral("Wax \"Pro\""),
                    .categoryId = m_nails,
                    .barcode = QStringLiteral("ABC-9")});
        addProduct({.name = QStringLiteral("Gel Crème"),
                    .categoryId = m_nails,
                    .barcode = QStringLiteral("abc-99")});
        // This product has neither a category nor a bar code, so it can never match a
        // category-narrowed or bar-code row.
        addProduct({.name = QStringLiteral("Loose")});
        addService({.name = QStringLiteral("Cut")});
        // Both "Colour Cut" and "Color" contain "col", so that row checks that the lower key, 2,
        // wins over 3.
        addService({.name = QStringLiteral("Colour Cut")});
        addService({.name = QStringLiteral("Color")});
    }
    qint64 m_hair = 0;
    qint64 m_nails = 0;
};

void TestLineItemFinds::finds_data() {
    QTest::addColumn<bool>("products");
    QTest::addColumn<bool>("barcode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("category"); // "", "hair" or "nails"
    // The expected keys rely on the products getting keys 1 to 5, and the services keys 1 to 3, in
    // the order setUp adds them.
    QTest::addColumn<qint64>("found");     // 0: none
    // Bar codes.
    QTest::newRow("number is the whole code") << true << true << "123"
                                              << "" << qint64(2);
    QTest::newRow("number, blanks around") << true << true << " 123 "
                                           << "" << qint64(2);
    QTest::newRow("number matching none") << true << true << "999"
                                          << "" << qint64(0);
    // "c-9" is in both 3 and 4, and the lowest key wins; the category row below, which narrows to
    // hair, then finds neither, because both are nails.
    QTest::newRow("letters anywhere, case ignored") << true << true << "c-9"
                                                    << "" << qint64(3);
    // Two characters are too few for a trigram, so this row exercises the walk path.
    QTest::newRow("two letters") << true << true << "C-"
                                 << "" << qint64(3);
    QTest::newRow("letters, other category") << true << true << "c-9"
                                             << "hair" << qint64(0);
    QTest::newRow("letters, longer code only") << true << true << "abc-99"
                                               << "" << qint64(4);
    // IDs and names.
    QTest::newRow("name with an apostrophe") << true << false << "o'neil"
                                             << "" << qint64(2);
    QTest::newRow("name with quotes") << true << false << "\"pro\""
                                      << "" << qint64(3);
    // "ge" is in O'Neil Gel (2) and Gel Crème (4), so the search returns 2.
    QTest::newRow("two letters of a name") << true << false << "ge"
                                           << "" << qint64(2);
    QTest::newRow("name within the category") << true << false << "gel"
                                              << "nails" << qint64(4);
    QTest::newRow("accented letters, case ignored") << true << false << "CRÈME"
                                                    << "" << qint64(4);
    QTest::newRow("name matching none") << true << false << "comb"
                                        << "" << qint64(0);
    QTest::newRow("id") << true << false << "2"
                        << "" << qint64(2);
    // The ids round half to even: 2.5 becomes 2 and 3.5 becomes 4, rather than both rounding up.
    QTest::newRow("id 2.5 to even") << true << false << "2.5"
                                    << "" << qint64(2);
    QTest::newRow("id 3.5 to even") << true << false << "3.5"
                                    << "" << qint64(4);
    QTest::newRow("id outside the category") << true << false << "2"
                                             << "nails" << qint64(0);
    QTest::newRow("service id") << false << false << "2"
                                << "" << qint64(2);
    // Unlike a product id, a fractional service id is not rounded, so it finds nothing.
    QTest::newRow("service id with a fraction") << false << false << "2.5"
                                                << "" << qint64(0);
    QTest::newRow("service name, first in key order") << false << false << "col"
                                                      << "" << qint64(2);
}

void TestLineItemFinds::finds() {
    QFETCH(bool, products);
    QFETCH(bool, barcode);
    QFETCH(QString, text);
    QFETCH(QString, category);
    QFETCH(qint64, found);
    // With no category chosen, a null QVariant is passed, which leaves the search unnarrowed.
    const QVariant categoryId = category == QLatin1String("hair")    ? QVariant(m_hair)
                                : category == QLatin1String("nails") ? QVariant(m_nails)
                                                                     : QVariant();
    const Result<std::optional<qint64>> item =
        FindLineItem(products ? ItemKind::Product : ItemKind::Service,
                     barcode ? LineItemSearch::Barcode : LineItemSearch::IdOrName, text, categoryId);
    QVERIFY2(item.ok(), qPrintable(item.error()));
    // When no item is found the result is nullopt, which reads as 0, matching the found column's
    // convention for none.
    QCOMPARE(item.value().value_or(0), found);
}

BRAIDMERE_TEST(TestLineItemFinds)

#include "TestLineItemFinds.moc"
