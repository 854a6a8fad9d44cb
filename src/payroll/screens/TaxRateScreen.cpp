/*
 * Edits the single stored payroll tax-rate row through a RecordFrame whose session holds the
 * column values. The bound boxes and the schedule combo write into that session, and choosing a
 * listed schedule also fills in its withholding allowance. Add is refused while a row is stored or
 * when that check cannot be read. Update and store both run the same blank and value checks before
 * anything is written. Rate boxes show parsed rates to two places, and Clear blanks all four
 * columns.
 */
#include "payroll/screens/TaxRateScreen.h"

#include "core/AppContext.h"
#include "payroll/PayrollSettings.h"
#include "platform/screens/FormArray.h"
#include "record/screens/FormBinding.h"
#include "record/screens/RecordFrame.h"
#include "record/screens/RecordTextBox.h"
#include "widgets/screens/KeyPressFilter.h"

#include "ui_TaxRateScreen.h"

#include <QComboBox>
#include <QPushButton>
#include <QToolButton>

#include <memory>

namespace braidmere {

namespace {

// Column names in the session's row; checkBoxes, choose and clear all reach the row through these.
const QString kRatesSchedule = QStringLiteral("Weekly");
const QString kRatesAllowance = QStringLiteral("WitholdingAllowance");
const QString kRatesMedicare = QStringLiteral("MedicareTaxRate");
const QString kRatesSocialSecurity = QStringLiteral("SSTaxRate");

// One withholding allowance for each schedule the list offers: $3,500 a year over the periods of a year
// (52, 26, 24 and 260), to the cent.
struct ListedSchedule {
    QString name;
    QString allowance;
};
// Built once on first call; choose matches the combo's item text against these names exactly, so a
// name spelled any other way fills in no allowance.
const QList<ListedSchedule>& listedSchedules() {
    static const QList<ListedSchedule> all = {{QStringLiteral("Weekly"), QStringLiteral("$67.31")},
                                              {QStringLiteral("Bi-Weekly"), QStringLiteral("$134.62")},
                                              {QStringLiteral("Semi-Monthly"), QStringLiteral("$145.83")},
                                              {QStringLiteral("Daily"), QStringLiteral("$13.46")}};
    return all;
}

// A rate box shows its rate to two places ("6.20"); other text as it stands.
QString rateShown(const QString& text) {
    const std::optional<Percent> rate = Percent::parse(text);
    // Blank text stays blank even if it parses, and text that does not parse is shown untouched,
    // so a half-typed rate is not rewritten here.
    return rate && !text.trimmed().isEmpty() ? PayrollSettings::rateText(*rate) : text;
}

// The form's boxes txtfields(n) by n.
constexpr FormElement<Ui::TaxRateScreen, RecordTextBox> kRateBoxes[] = {
    {0, &Ui::TaxRateScreen::txtfields_0_},
    {1, &Ui::TaxRateScreen::txtfields_1_},
    {2, &Ui::TaxRateScreen::txtfields_2_},
    {3, &Ui::TaxRateScreen::txtfields_3_}};

} // namespace

TaxRateScreen::TaxRateScreen(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TaxRateScreen>()) {
    ui->setupUi(this);
    setObjectName(kName);

    RecordChoices choices;
    choices.updateCaption = QStringLiteral("&Save");
    // One row of settings: a second is refused while one is stored, whatever the boxes show.
    choices.beforeAdd = [](RecordSession&) {
        const Result<bool> stored = PayrollSettings::stored();
        // A failed read of whether a row is stored also refuses the add, after showing the
        // failure.
        if (!stored) {
            app().prompts().inform(stored.error());
            return false;
        }
        if (!stored.value())
            return true;
        app().prompts().message(
            {.text = QStringLiteral("You have existing tax information fields in the database.\r"
                                    "You must delete (or edit) any tax information before you can add new "
                                    "information!"),
             .title = QStringLiteral("Set Tax information !"),
             .icon = PromptIcon::Critical});
        return false;
    };
    // The update and store hooks run the same checks, so neither path can write a blank or
    // unusable rate.
    choices.beforeUpdate = [](RecordSession& rows) { return checkBoxes(rows); };
    choices.beforeStore = [](RecordSession& rows) { return checkBoxes(rows); };
    choices.confirmDelete = true;
    choices.deleteQuestion = {.text = QStringLiteral("Delete the Current Record? "),
                              .title = QStringLiteral("Delete Record"),
                              .buttons = PromptButton::Yes | PromptButton::No,
                              .icon = PromptIcon::Warning};
    // The frame takes the choices and a data source over the form's columns, and bindForm needs
    // that frame to exist before it can tie the boxes to its session.
    m_frame = new RecordFrame(*this, PayrollSettings::source(formColumns(*this)), std::move(choices));
    bindForm(*this, *m_frame);

    // Boxes 1 to 3 get the "Real" key filter; box 0 gets none.
    for (RecordTextBox* typed : {ui->txtfields_1_, ui->txtfields_2_, ui->txtfields_3_})
        KeyPressFilter(*typed->editor(), QStringLiteral("Real"));
    for (RecordTextBox* rate : {ui->txtfields_2_, ui->txtfields_3_})
        rate->setShownForm(&rateShown);
    // Starts with no schedule selected, so nothing is chosen until a person picks one.
    ui->Combo1->setCurrentIndex(-1);

    connect(&session(), &RecordSession::modeChanged, this, &TaxRateScreen::SetBrowseMode);
    connect(ui->Combo1, &QComboBox::activated, this, &TaxRateScreen::choose);
    // Only emptying the combo's text reaches the row, and it blanks the schedule; any other typed
    // text is written only when an item is activated through choose.
    connect(ui->Combo1, &QComboBox::editTextChanged, this, [this](const QString& text) {
        if (text.isEmpty())
            session().setText(kRatesSchedule, QString());
    });
    connect(ui->Command1, &QPushButton::clicked, this, &TaxRateScreen::clear);
    // Whatever the answer to Delete, the first row is shown (none when the last row went).
    connect(m_frame->cmdDelete, &QPushButton::clicked, this, [this] {
        if (session().cursor().hasCurrent())
            (void)session().first();
    });
    connect(ui->Picture2, &QToolButton::clicked, this, [] {
        app().prompts().message(
            {.text = QStringLiteral("This is the yearly update for taxes. To update your existing database, "
                                    "please use the drop down\r\n"
                                    "box and find the payroll schedule you will be using. Click Edit, then "
                                    "Save when done."),
             .title = QStringLiteral("Set Taxes"),
             .icon = PromptIcon::Warning});
    });
}

TaxRateScreen::~TaxRateScreen() = default;

RecordTextBox* TaxRateScreen::box(int index) const {
    return elementAt(*ui, kRateBoxes, index);
}

void TaxRateScreen::load() {
    m_frame->load();
}

RecordSession& TaxRateScreen::session() {
    return m_frame->session();
}

void TaxRateScreen::SetBrowseMode(bool browse) {
    m_frame->setBrowseMode(browse);
}

bool TaxRateScreen::checkBoxes(const RecordSession& rows) {
    // The blank checks run first and in this order, so a row missing several values reports
    // Medicare before SS, allowance and schedule.
    const struct {
        const QString& column;
        QString message;
    } checks[] = {
        {kRatesMedicare, QStringLiteral("You must enter Medicare Tax Rate.")},
        {kRatesSocialSecurity, QStringLiteral("You must enter SS Tax Rate.")},
        {kRatesAllowance,
         QStringLiteral("You must enter Witholding amount for Bi weekly,Weekly Rate,Semi-Monthly "
                        "or Monthly Rates.")},
        {kRatesSchedule,
         QStringLiteral("You must choose weekly,Bi weekly,Monthly or Semi-Monthly for witholding "
                        "allowance table.")},
    };
    for (const auto& check : checks) {
        if (rows.text(check.column).trimmed().isEmpty()) {
            app().prompts().inform(check.message);
            return false;
        }
    }
    // Then what the boxes hold: rates a paycheck can take, and a schedule a withholding table knows.
    for (const Result<void>& checked :
         {PayrollSettings::checkRate(rows.value(kRatesMedicare), rows.text(kRatesMedicare),
                                     QStringLiteral("MedicareTaxRate")),
          PayrollSettings::checkRate(rows.value(kRatesSocialSecurity), rows.text(kRatesSocialSecurity),
                                     QStringLiteral("SSTaxRate")),
          PayrollSettings::checkSchedule(rows.text(kRatesSchedule))}) {
        if (!checked) {
            app().prompts().inform(checked.error());
            return false;
        }
    }
    return true;
}

void TaxRateScreen::choose(int index) {
    const QString chosen = ui->Combo1->itemText(index);
    // The chosen text is written even when it matches no listed schedule, and the allowance then
    // stays as it was; a match such as "Bi-Weekly" also writes "$134.62".
    session().setText(kRatesSchedule, chosen);
    for (const ListedSchedule& schedule : listedSchedules()) {
        if (schedule.name == chosen) {
            session().setText(kRatesAllowance, schedule.allowance);
            session().setText(kRatesSchedule, schedule.name);
        }
    }
}

void TaxRateScreen::clear() {
    // Writes blanks into the session's four columns; checkBoxes, run by the save hooks, refuses a
    // row left this way.
    for (const QString& column : {kRatesAllowance, kRatesMedicare, kRatesSocialSecurity, kRatesSchedule})
        session().setText(column, QString());
}

} // namespace braidmere
