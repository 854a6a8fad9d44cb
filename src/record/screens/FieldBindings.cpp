#include "record/screens/FieldBindings.h"

#include "core/TypedValues.h"
#include "data/Schema.h"
#include "platform/RtfReader.h"
#include "platform/RtfWriter.h"
#include "platform/Windows1252.h"
#include "record/RecordSession.h"
#include "record/screens/BoxRelay.h"
#include "record/screens/RecordTextBox.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextEdit>

#include <utility>

namespace braidmere {

namespace {

// Stored RTF is 7-bit text as the writer writes it; an older file's 8-bit characters were kept as the
// Windows code page's characters.
QByteArray rtfBytes(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar c : text)
        bytes.append(char(c.unicode() < 0x80 ? c.unicode() : Windows1252::fromUnicode(c).value_or('?')));
    return bytes;
}

bool sameKey(const QVariant& a, const QVariant& b) {
    // Keys compare as the database compares them: numbers by value, texts without case.
    return a.toString().compare(b.toString(), Qt::CaseInsensitive) == 0;
}

bool readOnly(const QWidget& box) {
    if (auto* text = qobject_cast<const RecordTextBox*>(&box))
        return text->isReadOnly();
    if (auto* line = qobject_cast<const QLineEdit*>(&box))
        return line->isReadOnly();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(&box))
        return plain->isReadOnly();
    if (auto* rich = qobject_cast<const QTextEdit*>(&box))
        return rich->isReadOnly();
    if (auto* spin = qobject_cast<const QAbstractSpinBox*>(&box))
        return spin->isReadOnly();
    return false;
}

// Whether a box's user property takes the column's text (a line edit's text, a text box's), rather than a
// typed value (a check box's state, a date, a number).
bool showsText(const QMetaProperty& property) {
    switch (property.metaType().id()) {
    case QMetaType::Bool:
    case QMetaType::QDate:
    case QMetaType::QDateTime:
    case QMetaType::QTime:
    case QMetaType::Int:
    case QMetaType::Double:
        return false;
    default:
        return true;
    }
}

// Whether a stored yes/no value reads as yes.
bool isYes(const QVariant& stored) {
    if (stored.isNull())
        return false;
    bool number = false;
    const qlonglong n = stored.toLongLong(&number);
    if (number)
        return n != 0;
    const QString text = stored.toString().trimmed();
    return text.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0 ||
           text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

} // namespace

FieldBindings::FieldBindings(RecordSession& session, QObject* parent)
    : QObject(parent)
    , m_session(session) {}

void FieldBindings::bind(QWidget& box, const QString& column) {
    add(box, column, -1);
}

void FieldBindings::bindRichText(QTextEdit& box, const QString& column) {
    add(box, column, -1, true);
}

void FieldBindings::bindLookup(QComboBox& box, const QString& column, const LookupSource& lookup) {
    m_lookups.append(lookup);
    add(box, column, int(m_lookups.size()) - 1);
}

void FieldBindings::add(QWidget& box, const QString& column, int lookup, bool rtf) {
    const int index = int(m_bindings.size());
    m_bindings.append({&box, column, m_session.field(column), box.metaObject()->userProperty(), lookup, rtf});
    Binding& binding = m_bindings.last();
    binding.textBox = qobject_cast<RecordTextBox*>(&box);

    // A box lays out its whole text each time a move shows another row in it, and most of that is
    // shaping, which Latin text does not need (Qt still shapes the scripts that do).
    QLineEdit* line = qobject_cast<QLineEdit*>(&box);
    if (auto* combo = qobject_cast<QComboBox*>(&box))
        line = combo->lineEdit();
    if (line) {
        QFont font = line->font();
        font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
        line->setFont(font);
    }

    // The declared width of a text column limits what a text box takes.
    if (lookup < 0) {
        if (const schema::Table* table = schema::findTable(m_session.source().table)) {
            if (const schema::Column* c = table->column(column); c && c->width > 0) {
                if (line)
                    line->setMaxLength(c->width);
                else if (binding.textBox)
                    binding.textBox->setMaxLength(c->width);
            }
        }
    }

    if (rtf) {
        connect(static_cast<QTextEdit*>(&box), &QTextEdit::textChanged, this,
                [this, index] { edited(index); });
    } else if (lookup >= 0) {
        auto* combo = static_cast<QComboBox*>(&box);
        connect(combo, &QComboBox::currentIndexChanged, this, [this, index] { edited(index); });
        connect(combo, &QComboBox::editTextChanged, this, [this, index] { edited(index); });
    } else if (binding.property.hasNotifySignal()) {
        auto* relay = new BoxRelay(&box);
        connect(&box, binding.property.notifySignal(), relay, QMetaMethod::fromSignal(&BoxRelay::changed));
        connect(relay, &BoxRelay::changed, this, [this, index] { edited(index); });
    }
    showBox(binding);
}

Result<void> FieldBindings::readLookups() {
    Result<void> outcome = success();
    for (Binding& binding : m_bindings) {
        if (binding.lookup < 0 || !binding.box)
            continue;
        auto* combo = static_cast<QComboBox*>(binding.box.data());
        Result<QList<LookupItem>> items = ReadLookup(m_lookups.at(binding.lookup));
        if (!items) {
            outcome = Failure{items.error()};
            continue;
        }
        const bool was = std::exchange(m_syncing, true);
        combo->clear();
        for (const LookupItem& item : items.value())
            combo->addItem(item.shown, item.key);
        m_syncing = was;
        showBox(binding);
    }
    return outcome;
}

void FieldBindings::edited(int index) {
    if (m_syncing)
        return;
    Binding& binding = m_bindings[index];
    QWidget* box = binding.box;
    if (!box)
        return;
    QVariant typed;
    if (binding.lookup >= 0) {
        auto* combo = static_cast<QComboBox*>(box);
        const int at = combo->currentIndex();
        // Typed text that names no item is stored as typed, as a key typed by hand.
        if (at >= 0 && combo->itemText(at) == combo->currentText())
            typed = combo->itemData(at);
        else if (!combo->currentText().isEmpty())
            typed = combo->currentText();
    } else if (binding.rtf) {
        binding.shown = QString::fromLatin1(RtfWriter::write(*static_cast<QTextEdit*>(box)->document()));
        typed = binding.shown;
    } else if (auto* rich = qobject_cast<QTextEdit*>(box); rich && !rich->acceptRichText()) {
        typed = rich->toPlainText();
    } else if (auto* spin = qobject_cast<QDoubleSpinBox*>(box);
               spin && m_session.kind(binding.field) == ColumnKind::Money) {
        // An amount is what the box shows, digits and a point, read as an amount: never its double.
        typed = spin->cleanText()
                    .remove(spin->locale().groupSeparator())
                    .replace(spin->locale().decimalPoint(), QStringLiteral("."));
    } else {
        typed = binding.property.read(box);
    }
    const QString column = binding.column;
    m_typing = box;
    m_session.setValue(column, typed);
    m_typing = nullptr;
}

void FieldBindings::showAll() {
    for (Binding& binding : m_bindings)
        showBox(binding);
}

void FieldBindings::show(const QString& column) {
    for (Binding& binding : m_bindings) {
        if (binding.column.compare(column, Qt::CaseInsensitive) != 0 || binding.box == m_typing)
            continue;
        showBox(binding);
        // A text set by the screen's own step leaves the caret at its end.
        if (binding.textBox && binding.textBox->isEditing())
            binding.textBox->setCursorPosition(int(binding.textBox->text().size()));
        else if (auto* line = qobject_cast<QLineEdit*>(binding.box.data()))
            line->setCursorPosition(int(line->text().size()));
    }
}

void FieldBindings::showRichText(Binding& binding, const QString& value) {
    // The text the box holds already (typed into it, or shown last) is not read in again: that would move
    // the caret and lose the undo steps. An empty box stays as it is for a row without text (most rows):
    // clearing its document again was a good part of showing a row.
    auto* rich = static_cast<QTextEdit*>(binding.box.data());
    if (value == binding.shown && (!value.isEmpty() || rich->document()->isEmpty()))
        return;
    const QByteArray bytes = rtfBytes(value);
    if (!RtfReader::isRtf(bytes) || !RtfReader::read(bytes, *rich->document()).ok())
        rich->setPlainText(value);
    binding.shown = value;
}

void FieldBindings::showBox(Binding& binding) {
    QWidget* box = binding.box;
    if (!box)
        return;
    const bool was = std::exchange(m_syncing, true);
    const QMetaProperty& property = binding.property;
    if (!binding.rtf && binding.lookup < 0 && showsText(property)) {
        // Most boxes show text: the column's text alone is asked for, not its value as well.
        const QString text = m_session.text(binding.field);
        if (binding.textBox) {
            binding.textBox->showValue(text);
        } else if (auto* line = qobject_cast<QLineEdit*>(box)) {
            if (line->text() != text)
                line->setText(text);
        } else if (auto* rich = qobject_cast<QTextEdit*>(box)) {
            if (Qt::mightBeRichText(text) && rich->acceptRichText())
                rich->setHtml(text);
            else if (rich->toPlainText() != text)
                rich->setPlainText(text);
        } else if (property.read(box).toString() != text) {
            property.write(box, text);
        }
        m_syncing = was;
        return;
    }
    const QVariant stored = m_session.value(binding.field);
    const ColumnKind kind = m_session.kind(binding.field);

    if (binding.rtf) {
        showRichText(binding, stored.toString());
        m_syncing = was;
        return;
    }

    if (binding.lookup >= 0) {
        auto* combo = static_cast<QComboBox*>(box);
        int found = -1;
        for (int i = 0; i < combo->count() && found < 0 && !stored.isNull(); ++i) {
            if (sameKey(combo->itemData(i), stored))
                found = i;
        }
        combo->setCurrentIndex(found);
        if (found < 0 && combo->isEditable())
            combo->setEditText(m_session.isValid(binding.field) ? stored.toString()
                                                                : m_session.text(binding.field));
        m_syncing = was;
        return;
    }

    switch (property.metaType().id()) {
    case QMetaType::Bool:
        property.write(box, isYes(stored));
        break;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
    case QMetaType::QTime: {
        auto* editor = qobject_cast<QDateTimeEdit*>(box);
        QDateTime moment;
        if (!stored.isNull()) {
            const QString iso = stored.toString();
            moment = QDateTime::fromString(iso, Qt::ISODate);
            if (!moment.isValid())
                moment = QDateTime(QDate::fromString(iso.left(10), Qt::ISODate), QTime(0, 0));
        }
        // An editor cannot show an empty date: it shows its lowest, which reads as empty.
        if (editor && !moment.isValid())
            moment = editor->minimumDateTime();
        if (property.metaType().id() == QMetaType::QDate)
            property.write(box, moment.date());
        else if (property.metaType().id() == QMetaType::QTime)
            property.write(box, moment.time());
        else
            property.write(box, moment);
        break;
    }
    case QMetaType::Int:
        property.write(box, stored.toInt());
        break;
    case QMetaType::Double:
        if (auto* spin = qobject_cast<QDoubleSpinBox*>(box); spin && kind == ColumnKind::Money) {
            // An amount is given to the box as the text it shows, never worked out as a double.
            const QString plain =
                stored.isNull() ? QStringLiteral("0") : values::storedMoney(stored).toExact();
            spin->setValue(spin->valueFromText(
                QString(plain).replace(QStringLiteral("."), spin->locale().decimalPoint())));
        } else {
            property.write(box, stored.toDouble());
        }
        break;
    default:
        break;
    }
    m_syncing = was;
}

Result<void> FieldBindings::checkMoneyBoxes() const {
    for (const Binding& binding : m_bindings) {
        const QWidget* box = binding.box;
        if (!box || binding.rtf || binding.lookup >= 0 || qobject_cast<const QDoubleSpinBox*>(box))
            continue;
        const int type = binding.property.metaType().id();
        if ((type != QMetaType::Double && type != QMetaType::Int) ||
            m_session.kind(binding.column) != ColumnKind::Money)
            continue;
        return Failure{QStringLiteral("The box %1 is bound to the money column %2 through its number %3: "
                                      "money is shown in a text box or a QDoubleSpinBox, never as a "
                                      "number.")
                           .arg(box->objectName(), binding.column, QLatin1String(binding.property.name()))};
    }
    return success();
}

QWidget* FieldBindings::firstTypingBox() const {
    for (const Binding& binding : m_bindings) {
        QWidget* box = binding.box;
        if (box && box->isVisibleTo(box->window()) && box->isEnabled() && box->focusPolicy() != Qt::NoFocus &&
            !readOnly(*box))
            return box;
    }
    return nullptr;
}

QList<QWidget*> FieldBindings::boxes() const {
    QList<QWidget*> all;
    for (const Binding& binding : m_bindings) {
        if (binding.box)
            all << binding.box.data();
    }
    return all;
}

QString FieldBindings::columnOf(const QWidget& box) const {
    for (const Binding& binding : m_bindings) {
        if (binding.box == &box)
            return binding.column;
    }
    return {};
}

} // namespace braidmere
