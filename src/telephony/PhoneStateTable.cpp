/*
 * Keeps telephone numbers and their states in a fixed array of 256 rows, searched linearly. Each
 * row carries its number's hash, which find() compares before the text, so rows are built through
 * makeRow() to keep the two in step. Row indexes are not checked, and a removal shifts later rows,
 * so an index from find() is good only until the next removal.
 */
#include "PhoneStateTable.h"

#include <QHashFunctions>

PhoneStateTable::Row PhoneStateTable::makeRow(const QString &number, int state)
{
    return Row{number, state, qHash(number)};
}

void PhoneStateTable::reset()
{
    m_rows.fill(Row());
    m_append = 0;
}

bool PhoneStateTable::append(const QString &number, int state)
{
    if (m_append >= kRows)
        return false;
    m_rows[size_t(m_append)] = makeRow(number, state);
    ++m_append;
    return true;
}

int PhoneStateTable::find(const QString &number) const
{
    // Every event looks its telephone up; comparing hashes first keeps the
    // search off the text of the other busy telephones.
    const size_t key = qHash(number);
    for (int i = 0; i < kRows; ++i) {
        const Row &row = m_rows[size_t(i)];
        // Cleared rows have an empty number and are skipped, so looking up an empty number gives
        // -1.
        if (row.key == key && !row.number.isEmpty() && row.number == number)
            return i;
    }
    return -1;
}

int PhoneStateTable::firstFree() const
{
    for (int i = 0; i < kRows; ++i)
        if (m_rows[size_t(i)].state == OnHook)
            return i;
    return -1;
}

void PhoneStateTable::set(int row, const QString &number, int state)
{
    m_rows[size_t(row)] = makeRow(number, state);
}

void PhoneStateTable::remove(int row)
{
    // Removing row 2 moves row 3 into 2, row 4 into 3 and so on; the last row has no successor and
    // is cleared.
    for (int i = row; i < kRows - 1; ++i)
        m_rows[size_t(i)] = std::move(m_rows[size_t(i) + 1]);
    m_rows[kRows - 1] = Row();
}

int PhoneStateTable::stateOf(const QString &number) const
{
    const int row = find(number);
    return row < 0 ? OnHook : m_rows[size_t(row)].state;
}

int PhoneStateTable::count() const
{
    int n = 0;
    for (const Row &r : m_rows)
        n += r.number.isEmpty() ? 0 : 1;
    return n;
}
