#include "platform/screens/HelpIcon.h"
#include "support/TestCase.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>

using namespace braidmere;

class TestHelpIcon : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void questionMarkFromTheThemeOrOurOwn_data();
    void questionMarkFromTheThemeOrOurOwn();
    void everyButtonSharesOurPicture();

private:
    void tearDown() override {
        QIcon::setThemeSearchPaths(m_paths);
        QIcon::setThemeName(m_theme);
    }
    // An icon theme of the test's own in the case's folder: each named icon a square of one colour.
    QString makeTheme(const QString& theme, const QList<std::pair<QString, QColor>>& icons) {
        const QString folder = home() + QStringLiteral("/icons/") + theme;
        if (!QDir().mkpath(folder + QStringLiteral("/16x16/actions")))
            return {};
        QFile index(folder + QStringLiteral("/index.theme"));
        if (!index.open(QIODevice::WriteOnly))
            return {};
        index.write("[Icon Theme]\nName=Test\nDirectories=16x16/actions\n\n"
                    "[16x16/actions]\nSize=16\nType=Fixed\n");
        index.close();
        for (const auto& [name, colour] : icons) {
            QImage square(16, 16, QImage::Format_ARGB32);
            square.fill(colour);
            if (!square.save(folder + QStringLiteral("/16x16/actions/") + name + QStringLiteral(".png")))
                return {};
        }
        return home() + QStringLiteral("/icons");
    }
    QStringList m_paths = QIcon::themeSearchPaths();
    QString m_theme = QIcon::themeName();
};

void TestHelpIcon::questionMarkFromTheThemeOrOurOwn_data() {
    QTest::addColumn<QString>("theme");
    QTest::addColumn<bool>("withQuestionMark");
    QTest::newRow("a theme with a question mark") << QStringLiteral("with-question") << true;
    QTest::newRow("a theme without one") << QStringLiteral("without-question") << false;
    QTest::newRow("no theme") << QString() << false;
}

void TestHelpIcon::questionMarkFromTheThemeOrOurOwn() {
    QFETCH(QString, theme);
    QFETCH(bool, withQuestionMark);
    if (theme.isEmpty()) {
        QIcon::setThemeSearchPaths({});
        QIcon::setThemeName(QStringLiteral("none"));
    } else {
        // The style's help picture is the theme's "help-contents", a life buoy: never that one.
        QList<std::pair<QString, QColor>> icons{{QStringLiteral("help-contents"), QColor(Qt::green)}};
        if (withQuestionMark)
            icons.append({QStringLiteral("dialog-question"), QColor(Qt::red)});
        const QString paths = makeTheme(theme, icons);
        QVERIFY(!paths.isEmpty());
        QIcon::setThemeSearchPaths({paths});
        QIcon::setThemeName(theme);
    }
    const QIcon icon = HelpIcon();
    const QImage shown = icon.pixmap(16, 16).toImage();
    QVERIFY(!shown.isNull());
    if (withQuestionMark) {
        QCOMPARE(icon.name(), QStringLiteral("dialog-question"));
        QCOMPARE(shown.pixelColor(8, 8), QColor(Qt::red));
    } else {
        // The bundled picture, drawn: not an empty icon, and not the theme's life buoy.
        QCOMPARE(shown, QIcon(QStringLiteral(":/platform/help-question.svg")).pixmap(16, 16).toImage());
        QVERIFY(shown.pixelColor(8, 8).alpha() > 0);
        QVERIFY(shown.pixelColor(8, 8) != QColor(Qt::green));
    }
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
