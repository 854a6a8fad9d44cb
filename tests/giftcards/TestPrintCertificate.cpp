// The blank gift certificate: the picture on screen, printed as one page on the chosen target, and a
// cancelled print dialog that leaves the screen ready to try again.
#include "giftcards/GiftCertificateArtwork.h"
#include "giftcards/screens/GiftcardsScreens.h"
#include "giftcards/screens/PrintCertificateScreen.h"
#include "platform/screens/ScreenRegistry.h"
#include "support/Pdf.h"
#include "support/TestCase.h"

#include <QLabel>
#include <QProcess>
#include <QPushButton>

using namespace braidmere;
using namespace braidmere::test;

class TestPrintCertificate : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void pictureIsTheCard();
    void printsOnePageAndCloses();
    void cancelledDialogKeepsTheScreen();

private:
    void setUp() override { registerGiftcardsScreens(ScreenRegistry::instance()); }
    QWidget* open() { return ScreenRegistry::instance().show(PrintCertificateScreen::kName); }
};

void TestPrintCertificate::pictureIsTheCard() {
    const QImage card = GiftCertificateArtwork::picture(2);
    QCOMPARE(card.size(), QSize(1220, 420));
    // Drawn on: the frame's gold at the edge, ink in the heading and along the blank lines, paper between.
    const auto inked = [&](QRect area) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (qGray(card.pixel(x, y)) < 120)
                    return true;
            }
        }
        return false;
    };
    QVERIFY(inked(QRect(250, 40, 500, 100)));  // the heading
    QVERIFY(inked(QRect(340, 200, 780, 16)));  // the first blank line
    QVERIFY(!inked(QRect(340, 150, 800, 20))); // paper above it
    QCOMPARE(GiftCertificateArtwork::blanks(),
             (QStringList{"In the Amount of", "A Gift From", "Expiration Date"}));

    QWidget* screen = open();
    QCOMPARE(screen->windowTitle(), QStringLiteral("Print Gift Certificate"));
    QVERIFY(!screen->findChild<QLabel*>(QStringLiteral("Picture1"))->pixmap().isNull());
}

void TestPrintCertificate::printsOnePageAndCloses() {
    QWidget* screen = open();
    const QString pdf = homeFile(QStringLiteral("certificate.pdf"));
    prompts().answerPrint(PrintTarget::pdf(pdf));
    screen->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    QCOMPARE(prompts().shown().last().kind, QStringLiteral("print"));
    QCOMPARE(prompts().shown().last().text, QStringLiteral("Print"));
    QVERIFY(!ScreenRegistry::instance().isOpen(PrintCertificateScreen::kName));
    QCOMPARE(pdfPageCount(pdf), 1);
    // The card is the page's one picture, in print resolution.
    QProcess images;
    images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    QVERIFY(images.waitForFinished(30000));
    const QStringList rows =
        QString::fromUtf8(images.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(rows.size(), 3); // two heading lines and one image
    const QStringList image = rows.last().simplified().split(u' ');
    QCOMPARE(image.value(3), QStringLiteral("2440"));
    QCOMPARE(image.value(4), QStringLiteral("840"));
}

void TestPrintCertificate::cancelledDialogKeepsTheScreen() {
    QWidget* screen = open();
    prompts().answerPrint(std::nullopt);
    screen->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    QCOMPARE(prompts().takeMessages(), QStringList{QStringLiteral("You have opted to cancel this print.")});
    QVERIFY(ScreenRegistry::instance().isOpen(PrintCertificateScreen::kName));
    QVERIFY(!screen->findChild<QPushButton*>(QStringLiteral("Command1"))->isHidden());
}

BRAIDMERE_TEST(TestPrintCertificate)
#include "TestPrintCertificate.moc"
