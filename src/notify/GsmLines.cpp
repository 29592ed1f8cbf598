/*
 * Builds the list of GSM lines from the server's commands and keeps the preferred choice in the
 * settings. ADD collects lines one at a time, and FIN, CLR and DIS then go through rebuild(),
 * which renews the items and the tick. Until FIN, items() still holds the former list while
 * lines() already grows.
 */
#include "GsmLines.h"

#include "foundation/ClientKeys.h"
#include "foundation/Cp1250.h"
#include "foundation/Settings.h"
#include "link/CommandParserGenerator.h"

GsmLines::GsmLines(Settings &settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
{
}

QString GsmLines::preferred() const
{
    return m_settings.get(Keys::DefaultGsmLine);
}

int GsmLines::GSM(const char *begin, const char *end)
{
    const QList<QByteArray> fields = CommandParserGenerator::split(QByteArrayView(begin, end - begin));
    if (fields.size() < 2)
        return WrongFieldCount;
    if (fields[0] != "!GSM")
        return NotGsm;
    const QByteArray &sub = fields[1];
    if (sub == "ADD") {
        if (fields.size() != 3)
            return WrongFieldCount;
        const QString line = Cp1250::decode(fields[2]);
        // A line of 15 characters passes; one of 16 is refused and the list stays as it was.
        if (line.isEmpty() || line.size() > kLineMax)
            return BadField;
        m_lines.append(line);
        m_unavailable = false;
        // The preferred-line list waits for the whole list (FIN): a preferred
        // line later in the list must not be dropped for not being there yet.
        emit changed();
        return Accepted;
    } else if (sub == "FIN" || sub == "CLR" || sub == "DIS") {
        if (fields.size() != 2)
            return WrongFieldCount;
        if (sub != "FIN") {
            m_lines.clear();
            m_unavailable = true;
        }
    } else {
        return BadField;
    }
    rebuild();
    return Accepted;
}

void GsmLines::rebuild()
{
    m_items.clear();
    if (!m_lines.isEmpty())
        m_items.append(tr("Dowolna"));
    m_items.append(m_lines);
    const QString wanted = preferred();
    m_ticked = -1;
    // Item 0 is the "any line" entry, so the search for a real line starts at 1.
    for (int i = 1; i < m_items.size(); ++i)
        if (m_items[i] == wanted)
            m_ticked = i;
    if (m_ticked < 0) {
        m_ticked = m_items.isEmpty() ? -1 : 0;
        // A preference missing from a filled list is erased, but an empty list leaves it stored,
        // so clear() does not lose the user's choice.
        if (!wanted.isEmpty() && !m_items.isEmpty())
            m_settings.set(Keys::DefaultGsmLine, QString());
    }
    emit changed();
}

void GsmLines::tickItem(int item)
{
    if (item < 0 || item >= m_items.size())
        return;
    m_ticked = item;
    // Item 0 is stored as an empty string, which preferred() returns for "any line".
    m_settings.set(Keys::DefaultGsmLine, item == 0 ? QString() : m_items[item]);
    emit changed();
}

void GsmLines::clear()
{
    m_lines.clear();
    m_unavailable = true;
    rebuild();
}
