/*
 * Shows the program folder's help page in a QTextBrowser that handles its own link clicks, keeping
 * relative and local links inside the browser and handing the rest to the desktop. A label below
 * links to the maker's ordering page, read from settings, and the Print button prints the page
 * through printTextDocument. load sets the page and is run again before printing.
 */
#include "shell/screens/HelpWindow.h"

#include "core/AppContext.h"
#include "core/ProgramFolder.h"
#include "shell/MakerLinks.h"
#include "shell/screens/TextPrinting.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace braidmere {

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent)
    , m_WebBrowser1(new QTextBrowser)
    , m_Command1(new QPushButton(QStringLiteral("Print")))
    , m_Label1(new QLabel(QStringLiteral(
          "This will print out the help file. You can also order this online at the link here ->")))
    , m_Label2(new QLabel) {
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Help File"));
    m_WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    m_Command1->setObjectName(QStringLiteral("Command1"));
    m_Label1->setObjectName(QStringLiteral("Label1"));
    m_Label1->setWordWrap(true);
    m_Label2->setObjectName(QStringLiteral("Label2"));

    // Links are followed here only within the help; the rest go to the desktop.
    m_WebBrowser1->setOpenLinks(false);
    connect(m_WebBrowser1, &QTextBrowser::anchorClicked, this, &HelpWindow::openLink);

    // An empty or blank setting shows "Order online"; otherwise the short address, HTML-escaped
    // because the label renders rich text.
    const QString orderPage = app().settings().value(keys::MakerOrderPage).trimmed();
    m_Label2->setText(QStringLiteral("<a href=\"order\">%1</a>")
                          .arg(orderPage.isEmpty() ? QStringLiteral("Order online")
                                                   : shortAddress(orderPage).toHtmlEscaped()));
    m_Label2->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // The setting is read again at click time, so the link opens the current address rather than
    // the one shown when the window was built.
    connect(m_Label2, &QLabel::linkActivated, this,
            [] { MakerLinks::openWebPage(app().settings().value(keys::MakerOrderPage)); });
    connect(m_Command1, &QPushButton::clicked, this, &HelpWindow::Command1_Click);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_Command1);
    bottom->addWidget(m_Label1, 1);
    bottom->addWidget(m_Label2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_WebBrowser1, 1);
    layout->addLayout(bottom);
    resize(760, 560);
}

QString HelpWindow::shortAddress(const QString& address) {
    const QUrl url = QUrl::fromUserInput(address.trimmed());
    QString shown = url.host() + url.path();
    while (shown.endsWith(u'/'))
        shown.chop(1);
    return shown.isEmpty() ? address.trimmed() : shown;
}

void HelpWindow::load() {
    const QString path = ProgramFolder::file(fileName());
    // A missing file shows a generated page naming the file and the folder instead of an empty
    // browser.
    if (QFileInfo(path).isFile()) {
        m_WebBrowser1->setSource(QUrl::fromLocalFile(path));
    } else {
        m_WebBrowser1->setHtml(
            QStringLiteral("<h2>Help</h2><p>The help page %1 was not found in %2.</p>")
                .arg(fileName(), QDir::toNativeSeparators(ProgramFolder::path()).toHtmlEscaped()));
    }
}

void HelpWindow::openLink(const QUrl& url) {
    // Relative and local links resolve against the current page, so they stay in the help browser.
    if (url.isRelative() || url.isLocalFile()) {
        m_WebBrowser1->setSource(m_WebBrowser1->source().resolved(url));
        return;
    }
    app().shell().open(url);
}

void HelpWindow::Command1_Click() {
    PrintRequest request;
    request.title = QStringLiteral("Print");
    const std::optional<PrintTarget> target = app().prompts().print(request);
    if (!target)
        return;
    PrintTarget portrait = *target;
    // Portrait is forced whatever orientation the dialog returned.
    portrait.orientation = PageOrientation::Portrait;
    // The whole help page, as it is when first opened.
    load();
    // Reloading also returns the browser to the help page, leaving any followed page behind; a
    // print failure is reported as a message.
    if (const Result<int> printed = printTextDocument(*m_WebBrowser1->document(), portrait); !printed)
        app().prompts().inform(printed.error());
}

} // namespace braidmere
