/*
 * Table cells that sort calls by their moment in the date and time columns and by text, ignoring
 * case, in the others.
 */
#include "CallHistoryItem.h"

#include "foundation/LogInfo.h"

#include <QDateTime>
#include <QLocale>

namespace {

const QString kTimeFormat = QStringLiteral("HH:mm:ss");

} // namespace

CallHistoryItem::CallHistoryItem(Column column, const QString &text, const QString &date, const QString &time)
    : QTableWidgetItem(text)
    , m_column(column)
    , m_date(date)
    , m_time(time)
{
    setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
}

// On failure `when` is left untouched; `left` only chooses the log message.
bool CallHistoryItem::moment(QDateTime &when, bool left) const
{
    const QDate date = QLocale().toDate(m_date, QLocale::ShortFormat);
    if (!date.isValid()) {
        logInfo(left ? "(5) - TryStrToDate %s ERROR" : "(6) - TryStrToDate %s ERROR", m_date);
        return false;
    }
    const QTime time = QTime::fromString(m_time, kTimeFormat);
    if (!time.isValid()) {
        logInfo(left ? "(7) - TryStrToTime %s ERROR" : "(8) - TryStrToTime %s ERROR", m_time);
        return false;
    }
    when = QDateTime(date, time);
    return true;
}

bool CallHistoryItem::operator<(const QTableWidgetItem &other) const
{
    const auto *that = dynamic_cast<const CallHistoryItem *>(&other);
    if (!that)
        return QTableWidgetItem::operator<(other);
    // Both columns compare date and time together, so 23:00:00 yesterday sorts before 09:00:00
    // today even in the time column.
    if (m_column == Date || m_column == Time) {
        QDateTime mine, theirs;
        // With an unreadable moment neither cell is less than the other, so the two count as
        // equal.
        if (!moment(mine, true) || !that->moment(theirs, false))
            return false;
        return mine < theirs;
    }
    return text().compare(that->text(), Qt::CaseInsensitive) < 0;
}
