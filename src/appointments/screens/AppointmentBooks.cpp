/*
 * Helpers the appointment screens share: refreshing the open day and week books after a write,
 * opening the make or edit dialog on a book cell, and wiring buttons that open screens by name.
 * Open books are found through the screen registry under the day book's and the week book's names.
 * Only instances that are BookScreens are touched.
 */
#include "appointments/screens/AppointmentBooks.h"

#include "appointments/screens/BookScreen.h"
#include "core/AppContext.h"
#include "core/ScreenNames.h"
#include "platform/screens/NamedControls.h"
#include "platform/screens/ScreenRegistry.h"
#include "users/Auth.h"

#include <QAbstractButton>
#include <QToolButton>

namespace braidmere::appointmentbooks {

namespace {

template <class F>
void forEachOpenBook(F f) {
    ScreenRegistry& registry = ScreenRegistry::instance();
    // A name with no open instance adds nothing, so with no book open the refresh functions do
    // nothing.
    for (const QString& name : {screens::frmAppointments, screens::frmweekly}) {
        for (QWidget* screen : registry.openInstances(name)) {
            if (auto* book = dynamic_cast<BookScreen*>(screen))
                f(*book);
        }
    }
}

} // namespace

void refreshOpenBooks(const QString& employee, QDate day) {
    forEachOpenBook([&](BookScreen& book) { book.refillFor(employee, day); });
}

void refreshAllOpenBooks() {
    forEachOpenBook([](BookScreen& book) { book.refillAll(); });
}

void refreshAfterDelete() {
    forEachOpenBook([](BookScreen& book) {
        // Each book hears of the delete before its refill.
        book.appointmentDeleted();
        book.refillAll();
    });
}

void openOnCell(const QString& dialog, const BookCell& cell) {
    ScreenRegistry& registry = ScreenRegistry::instance();
    // The cell is handed over only when the dialog is not already open. A screen that is not a
    // CellDialog is shown without one.
    if (!registry.isOpen(dialog)) {
        if (auto* target = dynamic_cast<CellDialog*>(registry.screen(dialog)))
            target->setCell(cell);
    }
    registry.show(dialog);
}

void openOnDoubleClick(const BookCell& cell, const QString& takenQuestion) {
    // Book row 0 means no cell, such as the headings or the time labels. A cell with no staff
    // member is ignored as well.
    if (cell.bookRow == 0 || cell.employee.isEmpty())
        return;
    if (cell.appointment == 0)
        openOnCell(screens::frmMakeAppt, cell);
    else if (app().prompts().ask(takenQuestion, QStringLiteral("WARNING!!"), PromptIcon::Critical))
        openOnCell(screens::frmEditAppt, cell);
}

void opensScreen(QAbstractButton* button, const QString& screen, std::optional<RightsArea> area) {
    ScreenRegistry& registry = ScreenRegistry::instance();
    // Disabled until the screen is registered. The connection below enables it when the registry
    // reports that name.
    button->setEnabled(registry.isRegistered(screen));
    QObject::connect(&registry, &ScreenRegistry::screenRegistered, button,
                     [button, screen](const QString& name) {
                         if (name == screen)
                             button->setEnabled(true);
                     });
    QObject::connect(button, &QAbstractButton::clicked, button, [screen, area] {
        // With no rights area the screen opens at once. With one, it opens only if RequireAccess
        // grants it.
        if (!area || Auth::RequireAccess(*area))
            ScreenRegistry::instance().show(screen);
    });
}

QToolButton* helpPicture(QWidget* parent, const QString& name, const QString& tip) {
    auto* picture = named<QToolButton>(parent, name);
    picture->setText(QStringLiteral("?"));
    picture->setToolTip(tip);
    return picture;
}

} // namespace braidmere::appointmentbooks
