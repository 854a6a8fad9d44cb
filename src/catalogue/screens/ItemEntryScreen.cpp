/*
 * The shared body of the add-item dialogs. The constructor builds an empty grid of boxes
 * (m_boxes), the category grid and the Update and Close buttons. A subclass constructor then fills
 * m_boxes through addBox, addHelp, addNote and addStar, and calls orderTabStops last. load fills
 * the category grid for the kind given at construction and focuses the subclass's first box.
 * Update runs save, which calls the subclass's numberWarning, check, store, storedNote and
 * beginNext in a fixed order; both sides read and write txtFields by index.
 */
#include "catalogue/screens/ItemEntryScreen.h"

#include "core/AppContext.h"
#include "data/GridModel.h"
#include "platform/screens/BoxWidth.h"
#include "platform/screens/NamedControls.h"
#include "widgets/screens/KeyPressFilter.h"
#include "widgets/screens/MakeTopmost.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QToolButton>

#include <algorithm>

namespace braidmere {

// The kind chosen here decides which category list load reads and which caption the grid's third
// column gets.
ItemEntryScreen::ItemEntryScreen(const QString& name, const QString& caption, ItemKind categories,
                                 const QString& gridCaption, QWidget* parent)
    : QDialog(parent)
    , m_categories(categories)
    , m_categoryRows(new GridModel(this)) {
    setObjectName(name);
    setWindowTitle(caption);
    // Made without a parent and added to the vertical layout below, so boxes the subclass places
    // after this constructor sit above the grid.
    m_boxes = new QGridLayout;

    DataGrid1 = named<QTableView>(this, QStringLiteral("DataGrid1"));
    // Read-only with whole rows selected: the grid is for looking up a category number, not for
    // editing categories.
    DataGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DataGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DataGrid1->setModel(m_categoryRows);
    auto* gridCaptionLabel = namedLabel(this, QStringLiteral("lblGrid"), gridCaption, DataGrid1);

    cmdUpdate = namedButton(this, QStringLiteral("cmdUpdate"), QStringLiteral("&Update"));
    cmdCancel = namedButton(this, QStringLiteral("cmdCancel"), QStringLiteral("&Close"));
    // Close only rejects the dialog, so whatever was typed since the last store is never stored.
    connect(cmdUpdate, &QPushButton::clicked, this, [this] { save(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdUpdate);
    buttons->addWidget(cmdCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_boxes);
    layout->addWidget(gridCaptionLabel);
    // Stretch factor 1: the grid takes any extra height while the boxes keep their size.
    layout->addWidget(DataGrid1, 1);
    layout->addLayout(buttons);
}

void ItemEntryScreen::load() {
    MakeTopmost(*this);
    // The categories to look a number up in: a short list.
    m_categoryRows->setColumns(
        {{.caption = QStringLiteral("Category ID")},
         {.caption = QStringLiteral("CategoryName")},
         {.caption = m_categories == ItemKind::Product ? QStringLiteral("Category Description")
                                                       : QStringLiteral("Description")}});
    // A failed read is shown to the user and load carries on, so focus still moves to the first
    // box.
    if (Result<void> read = m_categoryRows->setQuery(CategoryList::of(m_categories).rows()); !read)
        app().prompts().inform(read.error());
    // firstBox may return null, and then focus is left where it is.
    if (QLineEdit* box = firstBox())
        box->setFocus(Qt::OtherFocusReason);
}

QLineEdit* ItemEntryScreen::addBox(int index, const QString& caption, int row, int column, bool real,
                                   int width) {
    // The index is the slot in txtFields that the subclass and clearBoxes read by number; a later
    // addBox with the same index replaces the pointer kept there.
    QLineEdit* box = named<QLineEdit>(this, arrayName("txtFields", index));
    txtFields[index] = box;
    if (real)
        KeyPressFilter(*box, QStringLiteral("Real"));
    // A width of 0 sets no length limit.
    if (width > 0)
        box->setMaxLength(width);
    // However small the dialog is made, a box shows a number or a name of some length whole.
    KeepWideEnoughFor(*box, QString(width > 0 ? std::min(width, 9) : 9, u'0'));
    // Each box uses two grid cells, its caption at column and the box at column + 1.
    m_boxes->addWidget(namedLabel(this, arrayName("lblLabels", index), caption, box), row, column);
    m_boxes->addWidget(box, row, column + 1);
    return box;
}

QToolButton* ItemEntryScreen::addHelp(const char* name, MessageRequest message, int row, int column) {
    auto* picture = named<QToolButton>(this, QLatin1String(name));
    picture->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    picture->setAutoRaise(true);
    // The message is captured by value, so each click shows the text given at construction.
    connect(picture, &QToolButton::clicked, this, [message] { app().prompts().message(message); });
    m_boxes->addWidget(picture, row, column);
    return picture;
}

QLabel* ItemEntryScreen::addNote(const char* name, const QString& text, int row, int column, int span) {
    QLabel* note = namedLabel(this, QLatin1String(name), text);
    note->setWordWrap(true);
    // A wrapped note asks for its height only at the width it is given, which the dialog's least size
    // does not know: at its least width it keeps the height its lines take there.
    const int least = note->fontMetrics().averageCharWidth() * 36;
    note->setMinimumSize(least, note->heightForWidth(least));
    m_boxes->addWidget(note, row, column, 1, span);
    return note;
}

QLabel* ItemEntryScreen::addStar(const char* name, int row, int column) {
    QLabel* star = namedLabel(this, QLatin1String(name), QStringLiteral("*"));
    QPalette red = star->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    star->setPalette(red);
    m_boxes->addWidget(star, row, column);
    return star;
}

// Call this only after every box and picture is placed, since it walks m_boxes as it stands.
void ItemEntryScreen::orderTabStops() {
    QList<QWidget*> boxes;
    QList<QWidget*> pictures;
    // Down each column of boxes before the next.
    for (int column = 0; column < m_boxes->columnCount(); ++column) {
        for (int row = 0; row < m_boxes->rowCount(); ++row) {
            const QLayoutItem* item = m_boxes->itemAtPosition(row, column);
            QWidget* control = item ? item->widget() : nullptr;
            // Labels and notes have no tab focus and are skipped. A widget spanning several cells
            // is found at each of them, so contains keeps it from being listed twice.
            if (!control || !(control->focusPolicy() & Qt::TabFocus) || boxes.contains(control) ||
                pictures.contains(control))
                continue;
            (qobject_cast<QToolButton*>(control) ? pictures : boxes) << control;
        }
    }
    QWidget* previous = nullptr;
    // Each widget is linked to the one after it, so the chain runs from the first box to
    // cmdCancel.
    for (QWidget* next : boxes + pictures + QList<QWidget*>{DataGrid1, cmdUpdate, cmdCancel}) {
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    }
}

void ItemEntryScreen::zeroEmptyTaxBoxes() {
    // A subclass that calls save must have made boxes 11, 12 and 14, since they are read with no
    // null check.
    for (int tax : {11, 12, 14}) {
        if (txtFields[tax]->text().isEmpty())
            txtFields[tax]->setText(QStringLiteral("0"));
    }
}

void ItemEntryScreen::save() {
    // Only a notice: a warning never stops the save.
    if (const std::optional<QString> warning = numberWarning())
        app().prompts().inform(*warning);
    // On a failed check nothing is stored and the boxes keep what was typed.
    if (const Result<void> checked = check(); !checked) {
        sayCheck(checked.error());
        return;
    }
    // The taxes are zeroed only after the checks pass, so check sees empty tax boxes as they were
    // typed, and the second warning sees the zeros.
    zeroEmptyTaxBoxes();
    if (const std::optional<QString> warning = numberWarning())
        app().prompts().inform(*warning);
    if (Result<qint64> stored = store(); !stored) {
        storeFailed(stored.error());
        return;
    }
    app().prompts().inform(storedNote());
    // Every box is emptied, hidden ones included; beginNext then puts back whatever carries over
    // to the next item.
    clearBoxes();
    beginNext();
}

void ItemEntryScreen::storeFailed(const QString& error) const {
    // What was typed stays, to be corrected and saved again.
    app().prompts().inform(error);
}

void ItemEntryScreen::sayCheck(const QString& text) {
    // The answer is discarded, so OK and Cancel both just close the message.
    app().prompts().message(
        {.text = text, .buttons = PromptButton::Ok | PromptButton::Cancel, .icon = PromptIcon::Question});
}

void ItemEntryScreen::clearBoxes() {
    // Slots with no box are null and are passed over.
    for (QLineEdit* box : txtFields) {
        if (box)
            box->clear();
    }
}

} // namespace braidmere
