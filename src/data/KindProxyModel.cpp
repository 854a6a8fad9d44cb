#include "data/KindProxyModel.h"

#include "core/Dates.h"
#include "core/Money.h"

#include <QSqlQueryModel>
#include <QSqlRecord>

#include <cmath>

namespace braidmere {

namespace {

bool isEmptyValue(const QVariant& value) {
    return value.isNull() || (value.typeId() == QMetaType::QString && value.toString().trimmed().isEmpty());
}

std::optional<bool> readYesNo(const QVariant& value) {
    if (isEmptyValue(value))
        return false;
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return value.toDouble() != 0;
    default:
        break;
    }
    const QString text = value.toString().trimmed();
    for (const char* yes : {"yes", "true", "y", "on", "1", "-1"}) {
        if (text.compare(QLatin1String(yes), Qt::CaseInsensitive) == 0)
            return true;
    }
    for (const char* no : {"no", "false", "n", "off", "0"}) {
        if (text.compare(QLatin1String(no), Qt::CaseInsensitive) == 0)
            return false;
    }
    return std::nullopt;
}

// Plain number text: "7.5", "12"; as many digits as the value needs.
QString numberText(const QVariant& stored) {
    if (stored.typeId() == QMetaType::Double || stored.typeId() == QMetaType::Float)
        return QString::number(stored.toDouble(), 'g', 15);
    return stored.toString();
}

// Money as an edit box takes it: cents when the amount has none finer, otherwise every digit.
QString moneyEditText(Money amount) {
    return amount.units() % 100 == 0 ? amount.toPlain() : amount.toExact();
}

QString dateTimeText(const QDateTime& moment) {
    return dates::toUs(moment.date()) + u' ' +
           QLocale::c().toString(moment.time(), QStringLiteral("h:mm:ss AP"));
}

} // namespace

KindProxyModel::KindProxyModel(QObject* parent)
    : QIdentityProxyModel(parent) {}

void KindProxyModel::setTables(const QStringList& tables) {
    m_tables = tables;
    forgetKinds();
}

void KindProxyModel::setColumnKind(int column, ColumnKind kind) {
    m_byPosition.insert(column, kind);
    forgetKinds();
}

void KindProxyModel::setColumnKind(const QString& columnName, ColumnKind kind) {
    m_byName.insert(columnName.toLower(), kind);
    forgetKinds();
}

void KindProxyModel::setYesNoAsCheckBox(bool on) {
    if (m_yesNoAsCheckBox == on)
        return;
    m_yesNoAsCheckBox = on;
    if (rowCount() > 0 && columnCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void KindProxyModel::setSourceModel(QAbstractItemModel* source) {
    if (QAbstractItemModel* old = sourceModel())
        disconnect(old, nullptr, this, nullptr);
    QIdentityProxyModel::setSourceModel(source);
    forgetKinds();
    if (!source)
        return;
    // Column names can change whenever the source is refilled or reshaped.
    connect(source, &QAbstractItemModel::modelReset, this, &KindProxyModel::forgetKinds);
    connect(source, &QAbstractItemModel::layoutChanged, this, &KindProxyModel::forgetKinds);
    connect(source, &QAbstractItemModel::columnsInserted, this, &KindProxyModel::forgetKinds);
    connect(source, &QAbstractItemModel::columnsRemoved, this, &KindProxyModel::forgetKinds);
    connect(source, &QAbstractItemModel::columnsMoved, this, &KindProxyModel::forgetKinds);
    connect(source, &QAbstractItemModel::headerDataChanged, this, &KindProxyModel::forgetKinds);
}

void KindProxyModel::forgetKinds() {
    m_resolved.clear();
}

QString KindProxyModel::sourceColumnName(int column) const {
    if (const auto* sql = qobject_cast<const QSqlQueryModel*>(sourceModel())) {
        const QSqlRecord record = sql->record();
        if (column < record.count())
            return record.fieldName(column);
    }
    return sourceModel()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

ColumnKind KindProxyModel::columnKind(int column) const {
    if (!sourceModel() || column < 0)
        return ColumnKind::Text;
    const int count = sourceModel()->columnCount();
    if (m_resolved.size() != count) {
        m_resolved.clear();
        m_resolved.reserve(count);
        for (int c = 0; c < count; ++c) {
            ColumnKind kind = ColumnKind::Text;
            const QString name = sourceColumnName(c);
            if (m_byPosition.contains(c)) {
                kind = m_byPosition.value(c);
            } else if (m_byName.contains(name.toLower())) {
                kind = m_byName.value(name.toLower());
            } else {
                for (const QString& table : m_tables) {
                    if (const auto found = ColumnKinds::find(table, name)) {
                        kind = *found;
                        break;
                    }
                }
            }
            m_resolved.append(kind);
        }
    }
    return column < m_resolved.size() ? m_resolved.at(column) : ColumnKind::Text;
}

QString KindProxyModel::displayText(ColumnKind kind, const QVariant& stored) {
    if (stored.isNull() && kind != ColumnKind::YesNo)
        return {};
    switch (kind) {
    case ColumnKind::Money: {
        bool ok = false;
        const qint64 units = stored.toLongLong(&ok);
        return ok ? Money::fromUnits(units).toCurrency() : stored.toString();
    }
    case ColumnKind::YesNo: {
        const auto yes = readYesNo(stored);
        return yes ? (*yes ? QStringLiteral("Yes") : QStringLiteral("No")) : stored.toString();
    }
    case ColumnKind::Date: {
        if (stored.typeId() == QMetaType::QDate)
            return dates::toUs(stored.toDate());
        const QString text = stored.toString();
        if (const auto day = dates::fromIso(QStringView(text).left(10)))
            return dates::toUs(*day);
        return text;
    }
    case ColumnKind::DateTime: {
        if (stored.typeId() == QMetaType::QDateTime)
            return dateTimeText(stored.toDateTime());
        const QString text = stored.toString();
        if (const auto moment = dates::fromIsoDateTime(text))
            return dateTimeText(*moment);
        if (const auto day = dates::fromIso(text))
            return dates::toUs(*day);
        return text;
    }
    case ColumnKind::Number:
    case ColumnKind::Percent:
        return numberText(stored);
    case ColumnKind::Text:
        break;
    }
    return stored.toString();
}

std::optional<QVariant> KindProxyModel::storedValue(ColumnKind kind, const QVariant& typed) {
    if (kind == ColumnKind::YesNo) {
        const auto yes = readYesNo(typed);
        if (!yes)
            return std::nullopt;
        return QVariant(qlonglong(*yes ? 1 : 0));
    }
    if (kind == ColumnKind::Text)
        return typed;
    if (isEmptyValue(typed))
        return QVariant();
    switch (kind) {
    case ColumnKind::Money: {
        QString text = typed.toString();
        if (typed.typeId() == QMetaType::Double)
            text = QString::number(typed.toDouble(), 'f', 4);
        const auto amount = Money::parse(text);
        if (!amount)
            return std::nullopt;
        return QVariant(qlonglong(amount->units()));
    }
    case ColumnKind::Date: {
        std::optional<QDate> day;
        if (typed.typeId() == QMetaType::QDate || typed.typeId() == QMetaType::QDateTime)
            day = typed.toDate();
        else
            day = dates::parse(typed.toString().trimmed());
        if (!day || !day->isValid())
            return std::nullopt;
        return QVariant(dates::toIso(*day));
    }
    case ColumnKind::DateTime: {
        if (typed.typeId() == QMetaType::QDateTime)
            return QVariant(dates::toIsoDateTime(typed.toDateTime()));
        const QString text = typed.toString().trimmed();
        if (const auto moment = dates::fromIsoDateTime(text))
            return QVariant(dates::toIsoDateTime(*moment));
        // "3/14/2026 10:30:00 AM", or a date alone at midnight.
        const qsizetype blank = text.indexOf(u' ');
        const auto day = dates::parse(blank < 0 ? text : text.left(blank));
        if (!day)
            return std::nullopt;
        QTime time(0, 0);
        if (blank >= 0) {
            const QString rest = text.mid(blank + 1).trimmed();
            for (const char* format : {"h:mm:ss AP", "h:mm AP", "H:mm:ss", "H:mm"}) {
                time = QLocale::c().toTime(rest, QLatin1String(format));
                if (time.isValid())
                    break;
            }
            if (!time.isValid())
                return std::nullopt;
        }
        return QVariant(dates::toIsoDateTime(QDateTime(*day, time)));
    }
    case ColumnKind::Number:
    case ColumnKind::Percent: {
        bool ok = false;
        QString text = typed.toString().trimmed();
        if (kind == ColumnKind::Percent && text.endsWith(u'%'))
            text.chop(1);
        text.remove(u',');
        const double number = text.toDouble(&ok);
        if (!ok || !std::isfinite(number))
            return std::nullopt;
        if (kind == ColumnKind::Number && number == std::floor(number) && std::fabs(number) < 9.0e15)
            return QVariant(qlonglong(number));
        return QVariant(number);
    }
    case ColumnKind::YesNo:
    case ColumnKind::Text:
        break;
    }
    return typed;
}

QVariant KindProxyModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !sourceModel())
        return QIdentityProxyModel::data(index, role);
    const ColumnKind kind = columnKind(index.column());
    const QModelIndex source = mapToSource(index);
    if (role == StoredRole)
        return sourceModel()->data(source, Qt::EditRole);
    if (kind == ColumnKind::Text)
        return QIdentityProxyModel::data(index, role);

    const QVariant stored = sourceModel()->data(source, Qt::EditRole);
    switch (role) {
    case Qt::DisplayRole:
        if (kind == ColumnKind::YesNo && m_yesNoAsCheckBox)
            return {};
        return displayText(kind, stored);
    case Qt::EditRole:
        switch (kind) {
        case ColumnKind::Money: {
            bool ok = false;
            const qint64 units = stored.toLongLong(&ok);
            return stored.isNull() || !ok ? QString() : moneyEditText(Money::fromUnits(units));
        }
        case ColumnKind::YesNo:
            return displayText(kind, stored);
        case ColumnKind::Date:
        case ColumnKind::DateTime:
        case ColumnKind::Number:
        case ColumnKind::Percent:
            return displayText(kind, stored);
        case ColumnKind::Text:
            break;
        }
        return stored;
    case Qt::CheckStateRole:
        if (kind == ColumnKind::YesNo && m_yesNoAsCheckBox)
            return readYesNo(stored).value_or(false) ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::TextAlignmentRole:
        if (kind == ColumnKind::Money || kind == ColumnKind::Number || kind == ColumnKind::Percent)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return QIdentityProxyModel::data(index, role);
    default:
        return QIdentityProxyModel::data(index, role);
    }
}

bool KindProxyModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || !sourceModel())
        return false;
    const ColumnKind kind = columnKind(index.column());
    const QModelIndex source = mapToSource(index);
    if (role == StoredRole)
        return sourceModel()->setData(source, value, Qt::EditRole);
    if (role == Qt::CheckStateRole) {
        if (kind != ColumnKind::YesNo)
            return QIdentityProxyModel::setData(index, value, role);
        const bool checked = value.toInt() == Qt::Checked;
        return sourceModel()->setData(source, qlonglong(checked ? 1 : 0), Qt::EditRole);
    }
    if (role != Qt::EditRole && role != Qt::DisplayRole)
        return QIdentityProxyModel::setData(index, value, role);
    if (kind == ColumnKind::Text)
        return sourceModel()->setData(source, value, Qt::EditRole);
    const auto stored = storedValue(kind, value);
    if (!stored)
        return false;
    return sourceModel()->setData(source, *stored, Qt::EditRole);
}

Qt::ItemFlags KindProxyModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags result = QIdentityProxyModel::flags(index);
    if (index.isValid() && m_yesNoAsCheckBox && columnKind(index.column()) == ColumnKind::YesNo)
        result |= Qt::ItemIsUserCheckable;
    return result;
}

} // namespace braidmere
