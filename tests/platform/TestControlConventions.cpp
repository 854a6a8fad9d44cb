#include "platform/screens/ControlConventions.h"
#include "support/TestCase.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

using namespace braidmere;

class TestControlConventions : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void tabPassesReadOnlyBoxesBy();
    void gridColumnsAreAsWideAsTheirCaptions();

private:
    void setUp() override { FollowControlConventions(*qApp); }
};

void TestControlConventions::tabPassesReadOnlyBoxesBy() {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new QLineEdit;
    auto* shown = new QLineEdit; // a value the user cannot change
    shown->setReadOnly(true);
    auto* spin = new QSpinBox;
    spin->setReadOnly(true);
    auto* last = new QLineEdit;
    for (QWidget* w : {static_cast<QWidget*>(first), static_cast<QWidget*>(shown),
                       static_cast<QWidget*>(spin), static_cast<QWidget*>(last)})
        layout->addWidget(w);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), last);
    // A click still reaches the read-only box, to select and copy.
    QVERIFY(shown->focusPolicy() & Qt::ClickFocus);

    // Writable again, it is a Tab stop again.
    shown->setReadOnly(false);
    spin->setReadOnly(false);
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), shown);
    QTest::keyClick(shown, Qt::Key_Tab);
    QVERIFY(spin->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == spin);
}

void TestControlConventions::gridColumnsAreAsWideAsTheirCaptions() {
    QStandardItemModel rows(1, 3);
    rows.setHorizontalHeaderLabels(
        {QStringLiteral("ID"), QStringLiteral("TransactionDescription"), QStringLiteral("Amount")});
    QTableView grid;
    grid.horizontalHeader()->setDefaultSectionSize(60);
    grid.setModel(&rows);
    grid.resize(600, 200);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QHeaderView* header = grid.horizontalHeader();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    QFont bold = header->font();
    bold.setBold(header->highlightSections());
    const QFontMetrics metrics(bold);
    QVERIFY(header->sectionSize(1) >=
            metrics.horizontalAdvance(QStringLiteral("TransactionDescription")) + 2 * margin);
    QCOMPARE(header->sectionSize(0), 60); // wide enough already: left as it was

    // A new model's captions are followed too; a column the user narrows stays narrowed.
    QStandardItemModel others(1, 2);
    others.setHorizontalHeaderLabels({QStringLiteral("A"), QStringLiteral("Termination Date and Reason")});
    grid.setModel(&others);
    QCoreApplication::processEvents();
    QVERIFY(header->sectionSize(1) >=
            metrics.horizontalAdvance(QStringLiteral("Termination Date and Reason")));
    header->resizeSection(1, 40);
    QCoreApplication::processEvents();
    QCOMPARE(header->sectionSize(1), 40);
}

BRAIDMERE_TEST(TestControlConventions)
#include "TestControlConventions.moc"
