/*
 * Shows the address book dialog: 27 letter buttons, a list of last names, read-only contact boxes
 * and a search box. A letter click or a search fetches rows through CustomerSearch, and fill puts
 * the names in the list and the IDs in m_ids at the same rows. Clicking a name passes its row to
 * pick, which reads that customer again by ID and fills the boxes. load only puts the customer
 * count in the title; the list stays empty until a letter or search is used.
 */
#include "customers/screens/AddressBookScreen.h"

#include "core/AppContext.h"
#include "platform/screens/NamedControls.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>

namespace braidmere {

namespace {

// The boxes only show a chosen customer, so each is made read-only under the given parent.
QLineEdit* detailBox(QWidget* parent, const char* name) {
    auto* box = named<QLineEdit>(parent, QLatin1String(name));
    box->setReadOnly(true);
    return box;
}

} // namespace

AddressBookScreen::AddressBookScreen(QWidget* parent)
    : QDialog(parent)
    , m_caption(QStringLiteral("General Customer Lookup")) {
    setObjectName(kName);
    setWindowTitle(m_caption);
    // Each opening reads the customers afresh.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* frameAlphaNum = named<QWidget>(this, QStringLiteral("frameAlphaNum"));
    auto* letters = new QGridLayout(frameAlphaNum);
    letters->setSpacing(2);
    // The 27 buttons fill two rows of 14: buttons 0 to 13 in row 0, and 14 to 26 in row 1 starting
    // at column 0 (button 14 is "N").
    for (int i = 0; i < 27; ++i) {
        // Button 0 ("C") stands for the names before A; 1 to 26 for A to Z.
        const QString caption = i == 0 ? QStringLiteral("C") : QString(QChar(u'A' + i - 1));
        tbttnAlphaNum[i] = namedButton(frameAlphaNum, arrayName("tbttnAlphaNum", i), caption);
        // Sized to two wide letters plus 8 pixels, so every button is the same width whatever its
        // caption.
        tbttnAlphaNum[i]->setFixedWidth(
            tbttnAlphaNum[i]->fontMetrics().horizontalAdvance(QStringLiteral("WW")) + 8);
        letters->addWidget(tbttnAlphaNum[i], i / 14, i % 14);
        // Captures i by value, so each button passes its own number, which letter hands on
        // unchanged as ByInitial's button.
        connect(tbttnAlphaNum[i], &QPushButton::clicked, this, [this, i] { letter(i); });
    }

    lstContacts = named<QListWidget>(this, QStringLiteral("lstContacts"));
    // Each line is a single last name, so the list can skip measuring every row.
    lstContacts->setUniformItemSizes(true);
    // The clicked item's row is the index into m_ids that fill built alongside the list.
    connect(lstContacts, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { pick(lstContacts->row(item)); });

    auto* frameContactDetails = named<QGroupBox>(this, QStringLiteral("frameContactDetails"));
    frameContactDetails->setTitle(QStringLiteral("Contact Details"));
    txtCustomerID = detailBox(frameContactDetails, "txtCustomerID");
    txtTitle = detailBox(frameContactDetails, "txtTitle");
    txtFirstName = detailBox(frameContactDetails, "txtFirstName");
    txtLastName = detailBox(frameContactDetails, "txtLastName");
    txtAddress = detailBox(frameContactDetails, "txtAddress");
    txtCity = detailBox(frameContactDetails, "txtCity");
    txtState = detailBox(frameContactDetails, "txtState");
    txtZIP = detailBox(frameContactDetails, "txtZIP");
    txtPhone = detailBox(frameContactDetails, "txtPhone");
    txtCell = detailBox(frameContactDetails, "txtCell");
    auto* details = new QGridLayout(frameContactDetails);
    details->addWidget(new QLabel(QStringLiteral("Name"), frameContactDetails), 0, 0);
    auto* name = new QHBoxLayout;
    name->addWidget(txtTitle, 1);
    name->addWidget(txtFirstName, 2);
    name->addWidget(txtLastName, 3);
    details->addLayout(name, 0, 1);
    details->addWidget(new QLabel(QStringLiteral("Address"), frameContactDetails), 1, 0);
    details->addWidget(txtAddress, 1, 1);
    auto* city = new QHBoxLayout;
    city->addWidget(txtCity, 3);
    city->addWidget(txtState, 1);
    city->addWidget(txtZIP, 2);
    details->addLayout(city, 2, 1);
    details->addWidget(new QLabel(QStringLiteral("Phone"), frameContactDetails), 3, 0);
    details->addWidget(txtPhone, 3, 1);
    details->addWidget(new QLabel(QStringLiteral("Cell"), frameContactDetails), 4, 0);
    details->addWidget(txtCell, 4, 1);
    // The ID box sits in the last row under the boxes, with no caption of its own.
    details->addWidget(txtCustomerID, 5, 1);

    auto* frameSearch = named<QGroupBox>(this, QStringLiteral("frameSearch"));
    frameSearch->setTitle(QStringLiteral("Search"));
    txtSearch = named<QLineEdit>(frameSearch, QStringLiteral("txtSearch"));
    optLastName =
        named<QRadioButton>(frameSearch, QStringLiteral("optLastName"), QStringLiteral("Last Name"));
    optFirstName =
        named<QRadioButton>(frameSearch, QStringLiteral("optFirstName"), QStringLiteral("First Name"));
    optPhone = named<QRadioButton>(frameSearch, QStringLiteral("optPhone"), QStringLiteral("Phone"));
    // None is chosen at first, yet they exclude one another.
    auto* options = new QButtonGroup(frameSearch);
    for (QRadioButton* option : {optLastName, optFirstName, optPhone})
        options->addButton(option);
    cmdSearch = named<QPushButton>(frameSearch, QStringLiteral("cmdSearch"), QStringLiteral("&Search"));
    // As the dialog's default button, Enter pressed in the search box runs the search.
    cmdSearch->setDefault(true);
    connect(cmdSearch, &QPushButton::clicked, this, &AddressBookScreen::search);
    auto* searchLayout = new QVBoxLayout(frameSearch);
    searchLayout->addWidget(txtSearch);
    searchLayout->addWidget(optLastName);
    searchLayout->addWidget(optFirstName);
    searchLayout->addWidget(optPhone);
    searchLayout->addWidget(cmdSearch);

    Command1 = namedButton(this, QStringLiteral("Command1"), QStringLiteral("Close"));
    // Because of WA_DeleteOnClose, closing also destroys the dialog and its widgets.
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    Picture2 = named<QToolButton>(this, QStringLiteral("Picture2"));
    Picture2->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    Picture2->setAutoRaise(true);
    connect(Picture2, &QToolButton::clicked, this, &AddressBookScreen::help);

    auto* intro = new QLabel(QStringLiteral("Click on any button to find all the customers that have the "
                                            "last name beginning with that letter."),
                             this);
    intro->setWordWrap(true);
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Click on name in list"), this));
    left->addWidget(lstContacts, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(frameContactDetails);
    right->addWidget(frameSearch);
    right->addStretch();
    auto* body = new QHBoxLayout;
    body->addLayout(left, 1);
    body->addLayout(right, 2);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Picture2);
    bottom->addWidget(new QLabel(QStringLiteral("Click ? Icon for Help with this screen"), this));
    bottom->addStretch();
    bottom->addWidget(Command1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(frameAlphaNum);
    layout->addLayout(body, 1);
    layout->addLayout(bottom);
}

void AddressBookScreen::load() {
    const Result<qint64> count = CustomerSearch::CustomerCount();
    if (!count) {
        // On failure the title stays the bare caption with no count.
        app().prompts().message({.text = QStringLiteral("Error ") + count.error(),
                                 .title = QStringLiteral("Error Loading Contacts Data"),
                                 .icon = PromptIcon::Information});
        // The window stays, empty: a letter or a search tries the customers again.
        return;
    }
    // With 1234 customers the title reads "General Customer Lookup - 1234 Contacts".
    setWindowTitle(m_caption + QStringLiteral(" - ") + QString::number(count.value()) +
                   QStringLiteral(" Contacts"));
}

void AddressBookScreen::letter(int button) {
    // An error from ByInitial is shown by fill, after it has emptied the list.
    fill(CustomerSearch::ByInitial(button));
}

void AddressBookScreen::search() {
    const QString text = txtSearch->text();
    // The text is tested as typed, not trimmed, so a search of only blanks still runs.
    if (text.isEmpty()) {
        app().prompts().message({.text = QStringLiteral("You have to enter your search data."),
                                 .title = QStringLiteral("No Search Data"),
                                 .icon = PromptIcon::Information});
        txtSearch->setFocus();
        return;
    }
    // Only the else branch leaves field unset, and that branch returns before field is used.
    CustomerSearch::Field field;
    if (optLastName->isChecked()) {
        field = CustomerSearch::Field::LastName;
    } else if (optFirstName->isChecked()) {
        field = CustomerSearch::Field::FirstName;
    } else if (optPhone->isChecked()) {
        field = CustomerSearch::Field::Phone;
    } else {
        app().prompts().message({.text = QStringLiteral("You have to choose the field to search on."),
                                 .title = QStringLiteral("No Search Field Selected"),
                                 .icon = PromptIcon::Information});
        return;
    }
    fill(CustomerSearch::Containing(field, text));
    // Focus returns to the search box with its text selected, so typing at once replaces the last
    // search.
    txtSearch->setFocus();
    txtSearch->selectAll();
}

void AddressBookScreen::fill(const Result<QList<CustomerSearch::Listed>>& found) {
    // The list, the IDs and the boxes are emptied before the result is checked, so a failed read
    // leaves an empty screen rather than the previous customers.
    lstContacts->clear();
    m_ids.clear();
    clearDetails();
    if (!found) {
        app().prompts().inform(found.error());
        return;
    }
    QStringList names;
    for (const CustomerSearch::Listed& row : found.value()) {
        // A customer without a last name still gets a line, so row i of the list always matches
        // m_ids[i].
        names << (row.lastName.isEmpty() ? QStringLiteral("(no last name)") : row.lastName);
        m_ids << row.customerId;
    }
    lstContacts->addItems(names);
}

void AddressBookScreen::pick(int line) {
    // Rejects -1 and any row past the IDs, as when the list has been refilled since the click.
    if (line < 0 || line >= m_ids.size())
        return;
    // Reads by the stored ID, so the details are current even if the customer changed after
    // listing.
    const Result<std::optional<CustomerSearch::Contact>> contact = CustomerSearch::ContactOf(m_ids[line]);
    if (!contact) {
        app().prompts().inform(contact.error());
        return;
    }
    // Cleared only after a good read: on an error the previous details stay shown, and a missing
    // customer leaves the boxes empty.
    clearDetails();
    if (!contact.value())
        return; // deleted since it was listed
    const CustomerSearch::Contact& c = *contact.value();
    txtTitle->setText(c.title);
    txtFirstName->setText(c.firstName);
    txtLastName->setText(c.lastName);
    txtAddress->setText(c.address);
    txtCity->setText(c.city);
    txtState->setText(c.state);
    txtZIP->setText(c.zip);
    txtPhone->setText(c.phone);
    txtCell->setText(c.cell);
    txtCustomerID->setText(c.customerId);
}

// Empties all ten detail boxes, the Customer ID included.
void AddressBookScreen::clearDetails() {
    for (QLineEdit* box : {txtCustomerID, txtTitle, txtFirstName, txtLastName, txtAddress, txtCity, txtState,
                           txtZIP, txtPhone, txtCell})
        box->clear();
}

// Shows a fixed text; it reads nothing and changes nothing on the screen.
void AddressBookScreen::help() {
    app().prompts().message(
        {.text = QStringLiteral(
             "Click on the letter associated with your customers last name, and all\n"
             "the customers that have a letter beginning with the one you clicked will \n"
             "appear in the list on the left side of the screen. To choose a customer, click \n"
             "on their name in the list and their information will appear.\n"
             "\n"
             "To do a search by first name, enter the Name above the search \n"
             "button and choose First Name option button. Click Search and all the customers\n"
             "that have the name you entered will appear in the list to the left. \n"
             "\n"
             "You can search by Last Name or Phone the same way as described above, if you \n"
             "know the LastName or Phone Number."),
         .title = QStringLiteral("Basic Customer Lookup"),
         .icon = PromptIcon::Information});
}

} // namespace braidmere
