/*
 * Exercises the main window's help menu and the screens it opens, through a MainWindow that setUp
 * builds fresh for each test and makes the screen registry's host. tearDown hides the window,
 * clears the registry and destroys the window. Prompts are answered ahead of time through
 * prompts(), and URLs handed to the desktop are read back from shell(), so no real dialog or
 * browser appears. Tests that launch external programs write a small shell script into the home
 * folder. The script records its working folder in a marker file, and the test polls that file to
 * tell whether the program really ran. Data-driven rows cover the rights for each menu action, the
 * updater's outcomes and the system-information button.
 */
#include "core/AppContext.h"
#include "core/ProgramFolder.h"
#include "platform/screens/ScreenRegistry.h"
#include "shell/ProgramTexts.h"
#include "shell/ShellTesting.h"
#include "shell/UpdateLauncher.h"
#include "shell/WhatsNew.h"
#include "shell/screens/AboutWindow.h"
#include "shell/screens/HelpWindow.h"
#include "shell/screens/MainWindow.h"
#include "shell/screens/ShellScreens.h"
#include "support/Pdf.h"
#include "support/TestCase.h"
#include "support/TestFiles.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrlQuery>

using namespace braidmere;
using test::writeFile;

namespace {

// Writes the bytes and adds owner execute permission only when executable is true; without it the
// same script becomes the "plain file" case that must fail to start.
void writeProgram(const QString& path, const QByteArray& bytes, bool executable) {
    test::writeFile(path, bytes);
    if (executable)
        QVERIFY(QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner | QFile::ExeUser));
}

// A program that leaves a note of the folder it ran in, so a test can see it was started.
QByteArray stubProgram(const QString& marker) {
    // printf writes the folder with no trailing newline, so the marker holds exactly the path that
    // updater later compares with the home folder.
    return "#!/bin/sh\nprintf '%s' \"$PWD\" > '" + marker.toUtf8() + "'\n";
}

} // namespace

// Each private slot is a Qt Test case; a slot ending in _data supplies the rows for the slot of
// the same name without that suffix.
class TestHelpWindows : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void helpMenuRights_data();
    void helpMenuRights();
    void whatsNewMessage();
    void helpPageShowsAndPrints();
    void helpPageMissing();
    void helpLinksOpenOnTheDesktop();
    void updater_data();
    void updater();
    void updaterStoppedByAChangedDocument();
    void aboutWindow();
    void systemInformation_data();
    void systemInformation();
    void staticHelpWindows();

private:
    void setUp() override;
    void tearDown() override;
    // Logs in with the given rights areas against the data.ini that setUp writes into the test
    // home folder.
    void logInWith(const QList<int>& areas) { test::logInWith(homeFile(QStringLiteral("data.ini")), areas); }
    // Asks the global registry, so it sees a screen however it was opened.
    bool isOpen(const QString& name) const { return ScreenRegistry::instance().isOpen(name); }

    // Owned here and released in tearDown, so every test starts with a new window.
    std::unique_ptr<MainWindow> m_window;
};

// Screens are registered and data.ini is seeded with one user record before the window is built.
// The window is then made the host, so screens shown later belong to it, as staticHelpWindows
// checks through Form3Help's parent.
void TestHelpWindows::setUp() {
    registerShellScreens(ScreenRegistry::instance());
    writeFile(homeFile(QStringLiteral("data.ini")), "[USER]:someone:else:E\r\n");
    m_window = std::make_unique<MainWindow>();
    ScreenRegistry::instance().setHost(m_window.get());
    m_window->show();
}

// The registry is cleared while the host window still exists; only then is the window destroyed.
void TestHelpWindows::tearDown() {
    m_window->hide();
    ScreenRegistry::instance().clear();
    m_window.reset();
}

// Each row names a menu action by object name and the rights area it needs; 0 skips the refusal
// step. Area 28 is also the one updater logs in with.
void TestHelpWindows::helpMenuRights_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("area"); // 0: for everyone
    QTest::newRow("help file") << "mnuHelpSearch" << 0;
    QTest::newRow("vista help") << "mnuvista" << 0;
    QTest::newRow("what's new") << "mnuNew" << 0;
    QTest::newRow("about") << "mnuHelpAbout" << 0;
    QTest::newRow("technical support") << "mnufilesupport" << 16;
    QTest::newRow("download updates") << "mnufileUpdate" << 28;
}

// A restricted action is first triggered with nobody logged in and must give only the restricted
// warning and open nothing. After logging in with that area, the same action must take effect. The
// support address set here feeds the mailto URL checked for the support row.
void TestHelpWindows::helpMenuRights() {
    QFETCH(QString, control);
    QFETCH(int, area);
    app().settings().setValue(keys::MakerSupportAddress, QStringLiteral("help@salon-software.example"));
    auto* action = m_window->findChild<QAction*>(control);
    QVERIFY(action);
    QVERIFY(action->isEnabled());
    // Answers are queued before triggering: About's dialog is accepted, and the update question
    // gets No, so no updater starts and the window stays.
    const auto takesEffect = [&] {
        if (control == u"mnuHelpAbout")
            prompts().answerDialog([](QDialog&) { return int(QDialog::Accepted); });
        if (control == u"mnufileUpdate")
            prompts().answer(PromptButton::No);
        action->trigger();
    };
    if (area > 0) {
        // Nobody logged in is refused.
        action->trigger();
        QCOMPARE(prompts().takeMessages(), QStringList{test::kRestrictedWarning});
        QVERIFY(shell().opened().isEmpty());
        logInWith({area});
    }
    takesEffect();
    // Collects every message from the permitted trigger; for the update row this must be exactly
    // the question and nothing else.
    const QStringList granted = prompts().takeMessages();
    QVERIFY(!granted.contains(test::kRestrictedWarning));
    // About shows up as a prompt whose text is the dialog name frmAbout. Support opens a mailto
    // URL whose body starts with a fixed greeting.
    if (control == u"mnuHelpSearch")
        QVERIFY(isOpen(QStringLiteral("FrmHelp2")));
    else if (control == u"mnuvista")
        QVERIFY(isOpen(QStringLiteral("FrmVista")));
    else if (control == u"mnuHelpAbout")
        QCOMPARE(prompts().shown().last().text, QStringLiteral("frmAbout"));
    else if (control == u"mnufilesupport")
        QCOMPARE(shell().opened(), QList<QUrl>{QUrl(QStringLiteral(
                                       "mailto:help@salon-software.example?body=To Technical Support:"))});
    else if (control == u"mnufileUpdate")
        QCOMPARE(granted, QStringList{UpdateLauncher::questionText()});
}

// Checks the fixed What's New message along with the F1 and F2 shortcuts and the Vista action
// text, whose registered sign and underscore are kept as written.
void TestHelpWindows::whatsNewMessage() {
    m_window->activate(QStringLiteral("mnuNew"));
    const auto& shown = prompts().shown().last();
    QCOMPARE(shown.title, QStringLiteral("Whats new in this update?"));
    QCOMPARE(shown.icon, PromptIcon::Warning);
    QCOMPARE(shown.buttons, PromptButtons(PromptButton::Ok));
    QVERIFY(shown.text.startsWith(QStringLiteral("Whats New.\r\n1.Referral and Customer database")));
    QVERIFY(shown.text.endsWith(QStringLiteral("10.Autocomplete lookup for Customers.\r\n")));
    // One CRLF after the "Whats New." header plus one after each of the ten numbered items gives
    // 11.
    QCOMPARE(shown.text.count(QStringLiteral("\r\n")), 11);
    QCOMPARE(m_window->findChild<QAction*>(QStringLiteral("mnuHelpSearch"))->shortcut(),
             QKeySequence(Qt::Key_F1));
    QCOMPARE(m_window->findChild<QAction*>(QStringLiteral("mnufilesupport"))->shortcut(),
             QKeySequence(Qt::Key_F2));
    QCOMPARE(m_window->findChild<QAction*>(QStringLiteral("mnuvista"))->text(),
             QString::fromUtf8("&Vista\u00AE_Help"));
}

// The help page must be part of the installed program texts, and the window loads it from the home
// folder as Help.htm. It is opened from the toolbar button, which needs no login.
void TestHelpWindows::helpPageShowsAndPrints() {
    QVERIFY(ProgramTexts::install().contains(HelpWindow::fileName()));
    m_window->activate(QStringLiteral("Command4")); // the toolbar's help button needs no right
    auto* window = qobject_cast<HelpWindow*>(ScreenRegistry::instance().screen(QStringLiteral("FrmHelp2")));
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Help File"));
    auto* browser = window->findChild<QTextBrowser*>(QStringLiteral("WebBrowser1"));
    QCOMPARE(browser->source(), QUrl::fromLocalFile(homeFile(QStringLiteral("Help.htm"))));
    QVERIFY(browser->toPlainText().contains(QStringLiteral("Ringing up a ticket")));

    auto* print = window->findChild<QPushButton*>(QStringLiteral("Command1"));
    prompts().answerPrint(std::nullopt); // cancelled: nothing printed
    print->click();
    const QString pdf = homeFile(QStringLiteral("help.pdf"));
    // Landscape is requested here, yet the later check expects portrait output, so the window sets
    // its own orientation.
    prompts().answerPrint(PrintTarget::pdf(pdf, PageOrientation::Landscape));
    print->click();
    // The print dialog is recorded as a shown prompt with the text Print; no message boxes may
    // appear.
    QCOMPARE(prompts().shown().last().text, QStringLiteral("Print"));
    QCOMPARE(prompts().messages(), QStringList());
    // The page spans at least two PDF pages, and both its title and a later heading appear in the
    // extracted text.
    QVERIFY(test::pdfPageCount(pdf) >= 2);
    QVERIFY(!test::pdfIsLandscape(pdf)); // the help prints in portrait
    const QString text = test::pdfText(pdf);
    QVERIFY(text.contains(QStringLiteral("Braidmere Help")));
    QVERIFY(text.contains(QStringLiteral("Backing up")));
    // The cancelled attempt wrote nothing, so help.pdf is the only PDF in the home folder.
    QCOMPARE(QDir(home()).entryList({QStringLiteral("*.pdf")}), QStringList{QStringLiteral("help.pdf")});
}

// No Help.htm exists in the home folder here, so the browser shows a not-found note inline instead
// of raising a message box.
void TestHelpWindows::helpPageMissing() {
    QVERIFY(!QFile::exists(homeFile(QStringLiteral("Help.htm"))));
    ScreenRegistry::instance().show(QStringLiteral("FrmHelp2"));
    auto* browser = ScreenRegistry::instance().screen(QStringLiteral("FrmHelp2"))->findChild<QTextBrowser*>();
    QVERIFY(browser->toPlainText().contains(QStringLiteral("The help page Help.htm was not found in")));
    QCOMPARE(prompts().messages(), QStringList());
}

void TestHelpWindows::helpLinksOpenOnTheDesktop() {
    writeFile(homeFile(QStringLiteral("Help.htm")),
              "<html><body><a href=\"https://salon-software.example/faq\">faq</a> <a href=\"#end\">down</a>"
              "<p><a name=\"end\"></a>end</p></body></html>");
    app().settings().setValue(keys::MakerOrderPage, QStringLiteral("https://salon-software.example/order/"));
    QWidget* window = ScreenRegistry::instance().show(QStringLiteral("FrmHelp2"));
    auto* browser = window->findChild<QTextBrowser*>(QStringLiteral("WebBrowser1"));
    Q_EMIT browser->anchorClicked(QUrl(QStringLiteral("https://salon-software.example/faq")));
    Q_EMIT browser->anchorClicked(QUrl(QStringLiteral("#end")));
    QCOMPARE(shell().opened(), QList<QUrl>{QUrl(QStringLiteral("https://salon-software.example/faq"))});
    QCOMPARE(browser->source().fileName(), QStringLiteral("Help.htm")); // still the help page

    // Label2 shows the configured order page without its scheme and trailing slash. Activating its
    // link must open the full configured URL.
    auto* label2 = window->findChild<QLabel*>(QStringLiteral("Label2"));
    QVERIFY(label2->text().contains(QStringLiteral(">salon-software.example/order<")));
    Q_EMIT label2->linkActivated(QStringLiteral("order"));
    QCOMPARE(shell().opened().last(), QUrl(QStringLiteral("https://salon-software.example/order/")));
}

// "stub" is the executable script, "plain file" is the same script without execute permission, and
// "none" writes no file. answer stores a PromptButton as an int.
void TestHelpWindows::updater_data() {
    QTest::addColumn<QString>("program"); // "stub", "plain file" or "none"
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("started");
    QTest::newRow("present and started") << "stub" << int(PromptButton::Yes) << true;
    QTest::newRow("declined") << "stub" << int(PromptButton::No) << false;
    QTest::newRow("missing") << "none" << int(PromptButton::Yes) << false;
    QTest::newRow("cannot be started") << "plain file" << int(PromptButton::Yes) << false;
}

// The updater is named by a setting and needs rights area 28. The question is always the first
// prompt shown, and a failure report is the last one.
void TestHelpWindows::updater() {
    QFETCH(QString, program);
    QFETCH(int, answer);
    QFETCH(bool, started);
    app().settings().setValue(keys::UpdaterProgram, QStringLiteral("SalonUpdate.sh"));
    const QString marker = homeFile(QStringLiteral("updater-ran.txt"));
    if (program != u"none")
        writeProgram(homeFile(QStringLiteral("SalonUpdate.sh")), stubProgram(marker), program == u"stub");
    logInWith({28});
    prompts().answer(PromptButton(answer));
    m_window->activate(QStringLiteral("mnufileUpdate"));

    const auto& question = prompts().shown().first();
    QCOMPARE(question.title, QStringLiteral("Update Braidmere"));
    QCOMPARE(question.icon, PromptIcon::Information);
    QCOMPARE(question.buttons, PromptButton::Yes | PromptButton::No);
    QCOMPARE(question.text,
             QStringLiteral("The program will now close and the update will begin. You will have to "
                            "restart the program again after the update is complete. DO NOT "
                            "INTERRUPT THE UPDATE PROCESS... Continue?"));
    // Starting the updater hides the main window; declining or failing to start leaves it visible.
    QCOMPARE(m_window->isVisible(), !started);
    if (started) {
        // The script runs as a separate process, so the marker is polled for up to 5 seconds. Size
        // is checked rather than existence because the shell's redirection creates the file before
        // printf writes to it.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(marker).size() > 0, 5000);
        QFile ran(marker);
        QVERIFY(ran.open(QIODevice::ReadOnly));
        // The script's working folder must be the home folder, compared through canonical paths so
        // symlinks in the temp location do not matter.
        QCOMPARE(QDir(QString::fromUtf8(ran.readAll())).canonicalPath(), QDir(home()).canonicalPath());
        // Only the question was raised; no error report followed.
        QCOMPARE(prompts().messages().size(), 1);
        return;
    }
    QVERIFY(!QFile::exists(marker));
    if (answer == int(PromptButton::No)) {
        QCOMPARE(prompts().messages().size(), 1);
        return;
    }
    const auto& report = prompts().shown().last();
    QCOMPARE(report.title, QStringLiteral("Cannot Perform Program Update"));
    QCOMPARE(report.icon, PromptIcon::Critical);
    // The missing-program report names the configured file and then, after two CRLFs and two
    // spaces, the application folder in native separators.
    if (program == u"none")
        QCOMPARE(report.text, QStringLiteral("Please find the \"SalonUpdate.sh\" program and place it in the "
                                             "application folder\r\n\r\n  ") +
                                  QDir::toNativeSeparators(ProgramFolder::path()));
    else
        QVERIFY2(report.text.contains(QStringLiteral("could not be started")), qPrintable(report.text));
}

// An unsaved draft is open when the update is confirmed. Cancelling the save prompt must keep the
// window and the document open, and the updater must not run.
void TestHelpWindows::updaterStoppedByAChangedDocument() {
    app().settings().setValue(keys::UpdaterProgram, QStringLiteral("SalonUpdate.sh"));
    const QString marker = homeFile(QStringLiteral("updater-ran.txt"));
    writeProgram(homeFile(QStringLiteral("SalonUpdate.sh")), stubProgram(marker), true);
    m_window->activate(QStringLiteral("mnuFileNew"));
    auto* document = ScreenRegistry::instance().screen(QStringLiteral("frmDocument"));
    document->findChild<QTextEdit*>(QStringLiteral("rtfText"))->insertPlainText(QStringLiteral("draft"));
    logInWith({28});
    prompts().answer(PromptButton::Yes);    // update
    prompts().answer(PromptButton::Cancel); // save the draft?
    m_window->activate(QStringLiteral("mnufileUpdate"));
    QVERIFY(m_window->isVisible());
    QVERIFY(ScreenRegistry::instance().isOpen(QStringLiteral("frmDocument")));
    // Lets any queued launch run before the marker is checked, so a deferred start would still be
    // caught.
    QCoreApplication::processEvents();
    QVERIFY(!QFile::exists(marker)); // not started while the program stays
}

// The application version is changed for the About dialog and restored before any compare, because
// a failing QCOMPARE returns early and would otherwise leave the version changed.
void TestHelpWindows::aboutWindow() {
    const QString version = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(QStringLiteral("1.8.20"));
    QStringList shown;
    // Records the title and four labels, then closes through cmdOK so the returned result is
    // whatever that button set.
    prompts().answerDialog([&shown](QDialog& dialog) {
        shown << dialog.windowTitle();
        for (const char* name : {"lblTitle", "lblVersion", "lblDescription", "Label1"})
            shown << dialog.findChild<QLabel*>(QLatin1String(name))->text();
        dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        return dialog.result();
    });
    m_window->activate(QStringLiteral("mnuHelpAbout"));
    QCoreApplication::setApplicationVersion(version);
    QCOMPARE(shown, (QStringList{QStringLiteral("About Braidmere"), QStringLiteral("Braidmere"),
                                 QStringLiteral("Version 1.8.20"),
                                 QStringLiteral("Braidmere  Total Salon Management software"),
                                 QStringLiteral("View at 1024 X 768")}));
}

// "not set" leaves the SystemInfoProgram setting empty, while "missing" sets the path but writes
// no file there.
void TestHelpWindows::systemInformation_data() {
    QTest::addColumn<QString>("program"); // "stub", "missing", "not set", "plain file"
    QTest::addColumn<bool>("started");
    QTest::newRow("configured") << "stub" << true;
    QTest::newRow("not configured") << "not set" << false;
    QTest::newRow("configured but missing") << "missing" << false;
    QTest::newRow("configured but not a program") << "plain file" << false;
}

// The About dialog is answered by clicking cmdSysInfo. Success is silent; every failure gives one
// fixed message with the title Braidmere and no icon.
void TestHelpWindows::systemInformation() {
    QFETCH(QString, program);
    QFETCH(bool, started);
    const QString marker = homeFile(QStringLiteral("sysinfo-ran.txt"));
    const QString path = homeFile(QStringLiteral("sysinfo.sh"));
    if (program == u"stub" || program == u"plain file")
        writeProgram(path, stubProgram(marker), program == u"stub");
    if (program != u"not set")
        app().settings().setValue(keys::SystemInfoProgram, path);
    prompts().answerDialog([](QDialog& dialog) {
        dialog.findChild<QPushButton*>(QStringLiteral("cmdSysInfo"))->click();
        return int(QDialog::Accepted);
    });
    m_window->activate(QStringLiteral("mnuHelpAbout"));
    if (started) {
        // The script is a separate process, so its marker is polled for up to 5 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 5000);
        QCOMPARE(prompts().messages(), QStringList());
    } else {
        QCOMPARE(prompts().messages(),
                 QStringList{QStringLiteral("System Information Is Unavailable At This Time")});
        QCOMPARE(prompts().shown().last().title, QStringLiteral("Braidmere"));
        QCOMPARE(prompts().shown().last().icon, PromptIcon::None);
        QVERIFY(!QFile::exists(marker));
    }
}

// A closed window may be deleted later through the event loop, so the guarded pointer is polled
// until it clears. A second show must then succeed with a new instance.
void TestHelpWindows::staticHelpWindows() {
    ScreenRegistry& registry = ScreenRegistry::instance();
    // Form1 is built afresh after every close.
    QPointer<QWidget> form1 = registry.show(QStringLiteral("Form1"));
    QVERIFY(form1);
    QCOMPARE(form1->windowTitle(), QStringLiteral("Help with add products"));
    QVERIFY(
        form1->findChild<QLabel*>(QStringLiteral("Label4"))->text().startsWith(QStringLiteral("To DELETE")));
    QVERIFY(registry.close(QStringLiteral("Form1")));
    QTRY_VERIFY(form1.isNull());
    QVERIFY(registry.show(QStringLiteral("Form1")));

    // Form3Help stays above the main window.
    QWidget* form3 = registry.show(QStringLiteral("Form3Help"));
    // Form3Help is a Tool window parented to the main window, which keeps it above that window.
    QCOMPARE(form3->windowTitle(), QStringLiteral("Help with supplier screen."));
    QVERIFY(form3->windowFlags().testFlag(Qt::Tool));
    QCOMPARE(form3->parentWidget(), m_window.get());
    QVERIFY(form3->findChild<QLabel*>(QStringLiteral("Label3")));

    // The Vista window shows its text; its repair is not needed here.
    m_window->activate(QStringLiteral("mnuvista"));
    // The Vista screen opened from the menu must show its text, keep Command1 disabled and raise
    // no messages.
    QWidget* vista = registry.screen(QStringLiteral("FrmVista"));
    QCOMPARE(vista->windowTitle(), QStringLiteral("Vista Help  Information"));
    QVERIFY(vista->findChild<QLabel*>(QStringLiteral("Label1(0)"))
                ->text()
                .startsWith(QStringLiteral("Click the green")));
    QVERIFY(!vista->findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled());
    QCOMPARE(prompts().messages(), QStringList());
}

// The .moc include follows because the Q_OBJECT class is declared in this .cpp file.
BRAIDMERE_TEST(TestHelpWindows)
#include "TestHelpWindows.moc"
