#pragma once

#include "core/PrintTarget.h"
#include "core/Result.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace braidmere {
class ReportWindow;
}

namespace braidmere::test {

class ScriptedPrompts;

// A report printed to a PDF file and read back, as the user would see it printed.
//
// Made before the click that shows a report modal, it answers the prompts' next dialog: a report window
// of the title given (any report window when none is given) is printed, and closed.
//
//   PrintedReport printed(prompts(), homeFile(QStringLiteral("balances.pdf")), QStringLiteral("Customers with
//   Orders")); screen->cmdPriint->click(); QCOMPARE(printed.lines(), expected);
//
// Made on a report window open on its own (modeless), it prints that window at once.
class PrintedReport {
public:
    PrintedReport(ScriptedPrompts& prompts, const QString& pdf, const QString& title = {},
                  PageOrientation orientation = PageOrientation::Portrait);
    PrintedReport(ReportWindow& window, const QString& pdf,
                  PageOrientation orientation = PageOrientation::Portrait);

    // Whether a report window came (of the title asked for), and whether it was printed.
    bool shown() const { return m_state->shown; }
    bool printed() const { return m_state->printed.ok() && m_state->shown; }
    // Why it was not printed; empty when it was, or when no report came.
    QString error() const { return m_state->printed.error(); }
    // The window's given name (its objectName) and caption.
    QString name() const { return m_state->name; }
    QString title() const { return m_state->title; }
    // The printed text, laid out as pdftotext -layout lays it; empty when nothing was printed.
    QString text() const;
    // The printed lines, each with its runs of blanks made one, empty lines left out.
    QStringList lines() const;
    int pageCount() const;

private:
    struct State {
        QString pdf;
        QString name;
        QString title;
        bool shown = false;
        Result<void> printed;
    };
    static void print(State& state, ReportWindow& window, PageOrientation orientation);

    std::shared_ptr<State> m_state;
};

// The report window of that given name open on its own (modeless and visible), or null.
ReportWindow* openReport(const QString& name);

} // namespace braidmere::test
