#include "customers/screens/CustomerFields.h"

#include "core/PlainNumber.h"
#include "customers/CustomerRecord.h"

#include "platform/screens/NamedControls.h"
#include "record/screens/RecordFrame.h"
#include "record/screens/RecordTextBox.h"
#include "widgets/screens/KeyPressFilter.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QToolButton>

namespace braidmere {

namespace {

// The card number's box, whichever screen shows it.
constexpr int kCardNumberBox = 16;

QString element(const QString& array, int index) {
    return QStringLiteral("%1(%2)").arg(array).arg(index);
}

} // namespace

CustomerFields::CustomerFields(const CustomerProfile& profile, RecordFrame& frame, QWidget* parent)
    : QWidget(parent)
    , m_profile(profile) {
    setObjectName(QStringLiteral("fraCustomerFields"));
    for (const CustomerBox& b : profile.boxes)
        makeBox(b, frame);
    // The mirrors show the check boxes' state; nothing is typed into them.
    for (int mirror : {19, 25}) {
        box(mirror)->setReadOnly(true);
        box(mirror)->setFocusPolicy(Qt::NoFocus);
        box(mirror)->editor()->setFocusPolicy(Qt::NoFocus); // nor by a click
    }
    // A card is kept to its last four digits, shown masked; editing the box shows what is stored.
    box(kCardNumberBox)->setShownForm(&CustomerRecord::ShownCardNumber);
    // The filter goes on the line edit that takes the typing while the box is edited.
    // A pasted card number goes in as its digits, the amounts as amounts.
    for (int filtered : profile.realBoxes)
        KeyPressFilter(*box(filtered)->editor(), QStringLiteral("Real"),
                       filtered == kCardNumberBox ? &CustomerRecord::CardNumberDigits : &PlainAmount);

    Checkfields[0] = named<QCheckBox>(this, QStringLiteral("Checkfields(0)"), QStringLiteral("Active"));
    Checkfields[1] = named<QCheckBox>(this, QStringLiteral("Checkfields(1)"), QStringLiteral("Solicit"));
    frame.bind(*Checkfields[0], QStringLiteral("Active"));
    frame.bind(*Checkfields[1], QStringLiteral("Solicit"));
    for (QCheckBox* check : Checkfields)
        connect(check, &QCheckBox::stateChanged, this, &CustomerFields::showMirrors);

    Combo1 = listFor("Combo1", 11, profile.paymentTypes);
    Combo6 = listFor("Combo6", 27, profile.heardAboutUs);
    if (profile.packageTypes) {
        cboInsurance = named<QComboBox>(this, QStringLiteral("cboInsurance"));
        cboInsurance->setEditable(true);
        cboInsurance->setInsertPolicy(QComboBox::NoInsert);
        cboInsurance->setToolTip(QStringLiteral("Enter a Package Type"));
        // Without a text for no choice the box would pick the first type as the types arrive, only for
        // the customer's own package to take its place (this text is blank).
        cboInsurance->setPlaceholderText(QStringLiteral(" "));
        // What is picked or typed is the customer's package.
        connect(cboInsurance, &QComboBox::textActivated, this,
                [this](const QString& text) { setBoxText(32, text); });
        connect(cboInsurance->lineEdit(), &QLineEdit::textEdited, this,
                [this](const QString& text) { setBoxText(32, text); });
        // And the list shows the package of the customer shown, whichever customer that is.
        // (A row shown in the box says nothing: the screen calls showPackage for each customer shown.)
        connect(box(32), &RecordTextBox::textChanged, this, &CustomerFields::showPackage);
        cmdInsuranceCo = named<QToolButton>(this, QStringLiteral("cmdInsuranceCo"));
        cmdInsuranceCo->setText(QStringLiteral("..."));
        cmdInsuranceCo->setToolTip(QStringLiteral("Click here to add or view package list"));
    }

    dtpCustomerDate = named<QDateEdit>(this, QStringLiteral("dtpCustomerDate"));
    dtpCustomerDate->setDisplayFormat(QStringLiteral("M/d/yyyy"));
    dtpCustomerDate->setCalendarPopup(true);
    auto copyDate = [this] { setBoxText(15, dtpCustomerDate->date().toString(QStringLiteral("M/d/yyyy"))); };
    connect(dtpCustomerDate, &QDateEdit::dateChanged, this, copyDate);
    connect(dtpCustomerDate->calendarWidget(), &QCalendarWidget::clicked, this, copyDate);

    if (profile.randomId) {
        Command3 = namedButton(this, QStringLiteral("Command3"), QStringLiteral("R"));
        Command3->setToolTip(QStringLiteral("Random ID Generator"));
    }
    const bool pos = profile.isPointOfSale();
    CmdClearCCNumber = clearButton("CmdClearCCNumber",
                                   pos ? QStringLiteral("Clear Credit Card # and Type")
                                       : QStringLiteral("Clear Card # and Type"),
                                   profile.clearCard);
    CmdClearText = clearButton("CmdClearText", QStringLiteral("Clear CC Expiration Date"), {15});
    CmdClearHear = clearButton("CmdClearHear", QStringLiteral("Clear Heard About Us"), profile.clearHeard);
    if (!profile.clearGiftCard.isEmpty())
        Cmdclearbal =
            clearButton("Cmdclearbal", QStringLiteral("Clear Card # and Balance"), profile.clearGiftCard);
    // The point of sale's "C" buttons are pictures.
    if (pos) {
        for (QPushButton* clear : {CmdClearCCNumber, CmdClearText, CmdClearHear})
            clear->setText(QStringLiteral("\u00D7"));
    }

    // Two columns of rows: the person on the left, cards, totals and how they came on the right.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    QList<QWidget*> reading; // the controls in the order a person reads them, which Tab follows
    auto row = [&](int column, int line, int labelBox, std::initializer_list<QWidget*> widgets) {
        if (QLabel* label = lblLabels.value(labelBox))
            grid->addWidget(label, line, column * 2);
        auto* cells = new QHBoxLayout;
        for (QWidget* w : widgets) {
            if (!w)
                continue;
            reading << w;
            auto* text = qobject_cast<RecordTextBox*>(w);
            cells->addWidget(w, text ? 1 : 0);
            if (const int index = txtCustomerfields.key(text, -1); text && index >= 0)
                m_rowOf.insert(index, cells);
        }
        grid->addLayout(cells, line, column * 2 + 1);
    };
    int line = 0;
    for (int i : {0, 1, 2})
        row(0, line++, i, {box(i)});
    row(0, line++, 3, {box(3), Command3});
    for (int i : {4, 5, 6, 7, 8, 9, 10, 13})
        row(0, line++, i, {box(i)});

    line = 0;
    row(1, line++, 16, {box(16), box(11), Combo1, CmdClearCCNumber});
    row(1, line++, 15, {box(15), dtpCustomerDate, CmdClearText});
    if (pos) {
        row(1, line++, 14, {box(14)});
    } else {
        row(1, line++, 14, {box(14), box(17)});
        row(1, line++, 20, {box(20), box(32), cboInsurance, cmdInsuranceCo});
    }
    row(1, line++, 27, {box(27), Combo6, lblLabels.value(18), box(18), CmdClearHear});
    // The check boxes sit on a row of their own: a check box cleared looks through every button under its
    // parent for a group it might belong to, and through the whole panel's that cost about as much as
    // showing the customer's other boxes.
    auto* checksRow = new QWidget(this);
    auto* checks = new QHBoxLayout(checksRow);
    checks->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 2; ++i) {
        checks->addWidget(Checkfields[i]);
        checks->addWidget(box(i == 0 ? 19 : 25), 1);
        reading << Checkfields[i] << box(i == 0 ? 19 : 25);
    }
    grid->addWidget(checksRow, line++, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    birthMonth = new QWidget(this);
    auto* month = new QHBoxLayout(birthMonth);
    month->setContentsMargins(0, 0, 0, 0);
    month->addWidget(lblLabels.value(12));
    month->addWidget(box(12), 1);
    if (pos) {
        grid->addWidget(birthMonth, line, 2, 1, 2);
        giftCard = new QWidget(this);
        auto* gift = new QGridLayout(giftCard);
        gift->setContentsMargins(0, 0, 0, 0);
        auto* caption = named<QLabel>(giftCard, QStringLiteral("lblGiftCard"), profile.giftLabel);
        gift->addWidget(caption, 0, 0, 1, 3);
        gift->addWidget(box(17), 1, 0);
        gift->addWidget(box(20), 1, 1);
        gift->addWidget(Cmdclearbal, 1, 2);
        reading << box(12) << box(17) << box(20) << Cmdclearbal;
    }
    // A control Tab never stops at (the mirrors) would break the chain: Qt orders none around it.
    reading.removeIf([](const QWidget* w) { return w->focusPolicy() == Qt::NoFocus; });
    for (qsizetype i = 0; i + 1 < reading.size(); ++i)
        setTabOrder(reading[i], reading[i + 1]);
}

RecordTextBox* CustomerFields::makeBox(const CustomerBox& b, RecordFrame& frame) {
    // A record text box: showing each customer lays out no text.
    auto* edit = named<RecordTextBox>(this, element(m_profile.boxArray, b.index));
    txtCustomerfields.insert(b.index, edit);
    if (!b.caption.isEmpty()) {
        const QString name = b.index == 12 && m_profile.birthMonthPanel
                                 ? QStringLiteral("Label6")
                                 : element(QStringLiteral("lblLabels"), b.label);
        lblLabels.insert(b.index, namedLabel(this, name, b.caption, edit));
    }
    if (!b.column.isEmpty())
        frame.bind(*edit, b.column);
    return edit;
}

void CustomerFields::setBoxText(int index, const QString& text) {
    RecordTextBox* edit = box(index);
    if (!edit || edit->text() == text)
        return;
    // As typed: the binding takes the change.
    edit->setText(text);
}

void CustomerFields::showMirrors() {
    const auto mirror = [](const QCheckBox* check) {
        return check->checkState() == Qt::Checked ? QStringLiteral("Yes") : QStringLiteral("No");
    };
    // A grey check box leaves its mirror as it was. A box given the text it holds lays it out again all
    // the same: setBoxText gives only a change.
    if (Checkfields[0]->checkState() != Qt::PartiallyChecked)
        setBoxText(19, mirror(Checkfields[0]));
    if (Checkfields[1]->checkState() != Qt::PartiallyChecked)
        setBoxText(25, mirror(Checkfields[1]));
}

void CustomerFields::placeBeside(int index, QWidget* widget) {
    QHBoxLayout* cells = m_rowOf.value(index);
    if (!cells) {
        widget->hide();
        return;
    }
    cells->insertWidget(cells->indexOf(box(index)) + 1, widget);
}

void CustomerFields::setPackageTypes(const QList<std::pair<QVariant, QString>>& types) {
    if (!cboInsurance)
        return;
    const QSignalBlocker quiet(cboInsurance);
    cboInsurance->clear();
    // Every type in one insert: added one at a time, the list and its view take each row as a change of
    // its own.
    auto* list = qobject_cast<QStandardItemModel*>(cboInsurance->model());
    if (!list) {
        for (const auto& [id, name] : types)
            cboInsurance->addItem(name, id);
    } else if (!types.isEmpty()) {
        QList<QStandardItem*> items;
        items.reserve(types.size());
        for (const auto& [id, name] : types) {
            auto* item = new QStandardItem(name);
            item->setData(id, Qt::UserRole);
            items << item;
        }
        list->invisibleRootItem()->appendRows(items);
    }
    showPackage();
}

void CustomerFields::showPackage() {
    if (!cboInsurance)
        return;
    const QString package = box(32)->text();
    if (cboInsurance->currentText() == package)
        return;
    const QSignalBlocker quiet(cboInsurance);
    cboInsurance->setCurrentIndex(cboInsurance->findText(package, Qt::MatchFixedString));
    cboInsurance->setEditText(package);
}

QPushButton* CustomerFields::clearButton(const char* name, const QString& tip, const QList<int>& boxes) {
    QPushButton* button = namedButton(this, QLatin1String(name), QStringLiteral("C"));
    button->setToolTip(tip);
    button->setMaximumWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("MM")) + 8);
    connect(button, &QPushButton::clicked, this, [this, boxes] {
        for (int index : boxes)
            setBoxText(index, QString());
    });
    return button;
}

QComboBox* CustomerFields::listFor(const char* name, int boxIndex, const QStringList& entries) {
    auto* list = named<QComboBox>(this, QLatin1String(name));
    list->addItems(entries);
    list->setCurrentIndex(-1);
    // Only the arrow shows beside the box; the entries drop wide enough to read.
    list->setMaximumWidth(list->fontMetrics().horizontalAdvance(QStringLiteral("MM")) + 16);
    list->view()->setMinimumWidth(
        list->fontMetrics().horizontalAdvance(QStringLiteral("Current Staff Member")) + 32);
    connect(list, &QComboBox::textActivated, this,
            [this, boxIndex](const QString& text) { setBoxText(boxIndex, text); });
    return list;
}

} // namespace braidmere
