/*
 * Builds the service list window on a RecordFrame over the Services table, keyed by ServiceID and
 * reading ServiceName and Comments. The frame binds the three boxes and a name-only grid, so the
 * record the boxes show follows the grid. The frame's button strip and status box sit at the
 * bottom, and Edit and Update here only click the frame's own buttons, so all editing and saving
 * go through the frame. load() must run before any record shows.
 */
#include "catalogue/screens/ServiceListScreen.h"

#include "catalogue/screens/EnterMovesFocus.h"
#include "catalogue/screens/ServicePriceListScreen.h"
#include "platform/screens/NamedControls.h"
#include "platform/screens/ScreenRegistry.h"
#include "record/screens/RecordFrame.h"
#include "record/screens/RecordTextBox.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QToolButton>

namespace braidmere {

namespace {

// Options for the frame: it stays topmost, hides its buttons, beeps at either end of the records
// and saves pending changes on close; the status line gives the position, so position 3 reads
// "Services Record: 3".
RecordChoices listChoices() {
    RecordChoices choices;
    choices.topmost = true;
    choices.showButtons = false;
    choices.beepAtEnds = true;
    choices.closeWithChanges = RecordChoices::CloseWithChanges::Save;
    choices.movedStatus = [](const RecordSession&, qint64 position) {
        return QStringLiteral("Services Record: ") + QString::number(position);
    };
    return choices;
}

} // namespace

ServiceListScreen::ServiceListScreen(QWidget* parent)
    : QWidget(parent) {
    setObjectName(kName);
    setWindowTitle(kName);
    m_frame = new RecordFrame(*this,
                              {.table = QStringLiteral("Services"),
                               .key = QStringLiteral("ServiceID"),
                               .columns = {QStringLiteral("ServiceName"), QStringLiteral("Comments")}},
                              listChoices());

    // Only slot 1 of Txtfields is filled; slot 0 stays null from the array's value-initialisation
    // in the header.
    Txtfields[1] = named<RecordTextBox>(this, arrayName("Txtfields", 1));
    greyReadOnly(Txtfields[1]);
    txtTask = named<RecordTextBox>(this, QStringLiteral("txtTask"));
    // The name box is read-only, so of the three bound fields only the notes can be changed by
    // typing.
    txtTask->setReadOnly(true);
    txtNotes = named<QPlainTextEdit>(this, arrayName("Txtfields", 3));
    // The pale yellow base is set on a copy of the notes box's own palette, so its other colours
    // stay as they were.
    QPalette yellow = txtNotes->palette();
    yellow.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xE0));
    txtNotes->setPalette(yellow);
    m_frame->bind(*Txtfields[1], QStringLiteral("ServiceID"));
    m_frame->bind(*txtTask, QStringLiteral("ServiceName"));
    m_frame->bind(*txtNotes, QStringLiteral("Comments"));
    // Enter moves on through the boxes in this order.
    EnterMovesFocus::install({Txtfields[1], txtTask, txtNotes});

    DataList1 = named<QTableView>(this, QStringLiteral("DataList1"));
    // Only the service name is bound to the grid; hidden headers and no grid lines make it read as
    // a plain list.
    m_frame->bindGrid(*DataList1, {QStringLiteral("ServiceName")});
    DataList1->horizontalHeader()->hide();
    DataList1->verticalHeader()->hide();
    DataList1->horizontalHeader()->setStretchLastSection(true);
    DataList1->setShowGrid(false);

    Label1 =
        namedLabel(this, QStringLiteral("Label1"),
                   QStringLiteral("Click on any service menu item below and item will appear in text boxes "
                                  "to the left."));
    Label1->setWordWrap(true);
    Command1 = named<QToolButton>(this, QStringLiteral("Command1"));
    Command1->setIcon(style()->standardIcon(QStyle::SP_FileDialogListView));
    // The price list is opened by its registered name, so this screen keeps no pointer to it.
    connect(Command1, &QToolButton::clicked, this,
            [] { ScreenRegistry::instance().show(ServicePriceListScreen::kName); });
    Command2 = namedButton(this, QStringLiteral("Command2"), QStringLiteral("Edit"));
    Command3 = namedButton(this, QStringLiteral("Command3"), QStringLiteral("Update"));
    // Forwarding the clicks keeps edit and update handling in the frame alone while the frame's
    // own buttons stay in picButtons below.
    connect(Command2, &QPushButton::clicked, this, [this] { m_frame->cmdEdit->click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { m_frame->cmdUpdate->click(); });

    auto* boxes = new QGridLayout;
    boxes->addWidget(
        namedLabel(this, QStringLiteral("lblLabels1"), QStringLiteral("ServiceID:"), Txtfields[1]), 0, 0);
    boxes->addWidget(Txtfields[1], 0, 1);
    boxes->addWidget(namedLabel(this, QStringLiteral("lblLabels2"), QStringLiteral("TypeService:"), txtTask),
                     1, 0);
    boxes->addWidget(txtTask, 1, 1);
    boxes->addWidget(namedLabel(this, QStringLiteral("lblLabels3"), QStringLiteral("Notes:"), txtNotes), 2, 0,
                     Qt::AlignTop);
    boxes->addWidget(txtNotes, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(namedLabel(this, QStringLiteral("lblPrices"), QStringLiteral("Get Prices"), Command1));
    buttons->addStretch();
    buttons->addWidget(Command2);
    buttons->addWidget(Command3);
    auto* left = new QVBoxLayout;
    left->addLayout(boxes);
    left->addLayout(buttons);
    auto* right = new QVBoxLayout;
    right->addWidget(Label1);
    right->addWidget(DataList1, 1);
    auto* body = new QHBoxLayout;
    // The stretch factors give the boxes three fifths of the width and the list two fifths.
    body->addLayout(left, 3);
    body->addLayout(right, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addWidget(m_frame->picButtons);
    layout->addWidget(m_frame->picStatBox);
}

// Loading is wholly the frame's job; the constructor only sets up bindings and layout.
void ServiceListScreen::load() {
    m_frame->load();
}

} // namespace braidmere
