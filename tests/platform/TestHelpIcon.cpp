#include "platform/screens/HelpIcon.h"
#include "support/TestCase.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

using namespace braidmere;

class TestHelpIcon : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void questionMarkFromTheThemeOrOurOwn();
    void everyButtonSharesOurPicture();

private:
    void tearDown() override {
        QIcon::setThemeSearchPaths(m_paths);
        QIcon::setThemeName(m_theme);
    }
    QStringList m_paths = QIcon::themeSearchPaths();
    QString m_theme = QIcon::themeName();
};

void TestHelpIcon::questionMarkFromTheThemeOrOurOwn() {
    // The desktop's theme: its question mark where it has one, never the style's help picture (the
    // theme's "help-contents", a life buoy).
    QIcon::setThemeName(QStringLiteral("Adwaita"));
    QVERIFY(HelpIcon().name() == u"dialog-question" || HelpIcon().name().isEmpty());
    QVERIFY(!HelpIcon().pixmap(16, 16).isNull());
    // A theme without one: the bundled picture, drawn.
    QIcon::setThemeSearchPaths({});
    QIcon::setThemeName(QStringLiteral("none"));
    const QImage drawn = HelpIcon().pixmap(16, 16).toImage();
    QVERIFY(!drawn.isNull());
    QVERIFY(drawn.pixelColor(8, 8).alpha() > 0);
}

void TestHelpIcon::everyButtonSharesOurPicture() {
    // Without a theme's question mark each help button shows our picture: one icon for all of them, so
    // that it is read and drawn once, not again for each button of each screen.
    QIcon::setThemeSearchPaths({});
    QIcon::setThemeName(QStringLiteral("none"));
    const QIcon first = HelpIcon();
    const QIcon second = HelpIcon();
    QVERIFY(!first.isNull());
    QCOMPARE(second.cacheKey(), first.cacheKey());
}

BRAIDMERE_TEST(TestHelpIcon)
#include "TestHelpIcon.moc"
