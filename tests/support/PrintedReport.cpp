/*
 * Both constructors share one State through a shared_ptr. The prompt form copies that pointer into
 * the dialog handler, so a print that happens later, when the modal report opens, still reaches
 * this object. print records the window's name, title and print result, and the readers return
 * empty values unless printed() holds.
 */
#include "support/PrintedReport.h"

#include "report/screens/ReportWindow.h"
#include "support/Pdf.h"
#include "support/ScriptedPrompts.h"

#include <QApplication>
#include <QDialog>

namespace braidmere::test {

PrintedReport::PrintedReport(ScriptedPrompts& prompts, const QString& pdf, const QString& title,
                             PageOrientation orientation)
    : m_state(std::make_shared<State>(State{.pdf = pdf})) {
    // Every dialog is answered with Accepted; only a report window matching the title is printed.
    prompts.answerDialog([state = m_state, title, orientation](QDialog& dialog) {
        auto* window = qobject_cast<ReportWindow*>(&dialog);
        if (window && (title.isEmpty() || window->windowTitle() == title))
            print(*state, *window, orientation);
        return int(QDialog::Accepted);
    });
}

PrintedReport::PrintedReport(ReportWindow& window, const QString& pdf, PageOrientation orientation)
    : m_state(std::make_shared<State>(State{.pdf = pdf})) {
    print(*m_state, window, orientation);
}

void PrintedReport::print(State& state, ReportWindow& window, PageOrientation orientation) {
    state.shown = true;
    state.name = window.objectName();
    state.title = window.windowTitle();
    // The Result is kept whole, so error() can report why printing failed.
    state.printed = window.printTo(PrintTarget::pdf(state.pdf, orientation));
}

QString PrintedReport::text() const {
    return printed() ? pdfText(m_state->pdf) : QString();
}

QStringList PrintedReport::lines() const {
    return printed() ? pdfLines(m_state->pdf) : QStringList();
}

int PrintedReport::pageCount() const {
    return printed() ? pdfPageCount(m_state->pdf) : 0;
}

ReportWindow* openReport(const QString& name) {
    // Returns the first visible top-level widget with that name; qobject_cast gives null when it
    // is not a ReportWindow.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name && w->isVisible())
            return qobject_cast<ReportWindow*>(w);
    }
    return nullptr;
}

} // namespace braidmere::test
