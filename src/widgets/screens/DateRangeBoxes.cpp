#include "widgets/screens/DateRangeBoxes.h"

#include "core/AppContext.h"
#include "core/Dates.h"
#include "platform/screens/BoxWidth.h"
#include "platform/screens/NamedControls.h"
#include "widgets/screens/BoldSundays.h"

#include <QBoxLayout>
#include <QCalendarWidget>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace braidmere {

DateRangeBoxes::DateRangeBoxes(QLineEdit& from, QLineEdit& to, QObject* parent)
    : QObject(parent)
    , m_boxes{&from, &to} {
    for (QLineEdit* box : m_boxes) {
        KeepWideEnoughFor(*box, QStringLiteral("12/31/2026"));
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, [box](const QString& text) {
            if (!text.contains(u'T', Qt::CaseInsensitive))
                return;
            box->setText(dates::toUs(app().clock().today()));
            box->selectAll();
        });
    }
}

QString DateRangeBoxes::invalidDateText() {
    return QStringLiteral("Please enter a valid date.");
}

QString DateRangeBoxes::invalidRangeText() {
    return QStringLiteral("Invalid date range.");
}

void DateRangeBoxes::setToday() {
    for (QLineEdit* box : m_boxes)
        box->setText(dates::toUs(app().clock().today()));
}

bool DateRangeBoxes::validate(int index) {
    const std::optional<QDate> date = dates::parse(m_boxes[size_t(index)]->text().trimmed());
    if (!date) {
        refuse(index, invalidDateText());
        return false;
    }
    const std::optional<QDate> other = dates::parse(m_boxes[size_t(1 - index)]->text().trimmed());
    if (other && (index == 0 ? *other < *date : *date < *other)) {
        refuse(index, invalidRangeText());
        return false;
    }
    return true;
}

std::optional<DateRangeBoxes::Range> DateRangeBoxes::range() {
    if (!validate(0) || !validate(1))
        return std::nullopt;
    return Range{*dates::parse(m_boxes[0]->text().trimmed()), *dates::parse(m_boxes[1]->text().trimmed())};
}

void DateRangeBoxes::refuse(int index, const QString& text) {
    app().prompts().message({.text = text, .buttons = PromptButton::Ok, .icon = PromptIcon::Warning});
    // The focus is on its way elsewhere while the box is being left: bring it back once it has moved.
    QPointer<QLineEdit> box = m_boxes[size_t(index)];
    box->selectAll();
    // The box the focus went to is not being left by the user as it gives the focus back: without this,
    // its own check (a range still reversed) would refuse it too, and the two boxes would take the focus
    // from each other for ever.
    QTimer::singleShot(0, box, [this, box] {
        m_returning = true;
        box->setFocus(Qt::OtherFocusReason);
        m_returning = false;
        box->selectAll();
    });
}

bool DateRangeBoxes::eventFilter(QObject* watched, QEvent* event) {
    const int index = watched == m_boxes[0] ? 0 : watched == m_boxes[1] ? 1 : -1;
    if (index < 0)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        // After the click that gave the focus has placed the cursor.
        QPointer<QLineEdit> box = m_boxes[size_t(index)];
        QTimer::singleShot(0, box, [box] { box->selectAll(); });
    } else if (event->type() == QEvent::FocusOut) {
        // Moving to another window or a menu is not leaving the box.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && !m_returning)
            validate(index);
    }
    return QObject::eventFilter(watched, event);
}

CalendarRange makeCalendarRange(QWidget& parent) {
    CalendarRange made{};
    made.calendar = named<QCalendarWidget>(&parent, QStringLiteral("MonthView2"));
    made.calendar->setFirstDayOfWeek(Qt::Sunday);
    boldSundays(*made.calendar);
    made.from = named<QLineEdit>(&parent, arrayName("Txtfields", 48));
    made.to = named<QLineEdit>(&parent, arrayName("Txtfields", 49));
    made.boxes = new DateRangeBoxes(*made.from, *made.to, &parent);
    made.find = namedButton(&parent, QStringLiteral("Command7"), QStringLiteral("Find"));
    made.clear = namedButton(&parent, QStringLiteral("Command8"), QStringLiteral("Clear"));
    made.clear->setToolTip(QStringLiteral("Click Clear and type in your dates."));
    QObject::connect(made.clear, &QPushButton::clicked, made.from, [from = made.from, to = made.to] {
        from->clear();
        to->clear();
    });
    made.row = new QHBoxLayout;
    made.row->addWidget(made.from);
    made.row->addWidget(made.to);
    made.row->addWidget(made.find);
    made.row->addWidget(made.clear);
    return made;
}

} // namespace braidmere
