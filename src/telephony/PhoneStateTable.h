#pragma once

#include <QString>

#include <array>

// The exchange's telephones that are not on hook, in arrival order with no gaps
// at the front: a removed row closes up and the last row is cleared. ZJ rows are
// written at the append position; PT and DZ take the first free row.
class PhoneStateTable
{
public:
    static constexpr int kRows = 256;
    static constexpr int kNumberLength = 7;
    enum State { OnHook = 0, OffHook = 1, Ringing = 2 };

    struct Row
    {
        QString number;
        int state = OnHook;
        // The number's hash: a search compares numbers only where these agree.
        size_t key = 0;
    };

    // A new connection: everything cleared, appending starts at row 0.
    void reset();
    int appendPosition() const { return m_append; }
    // ZJ: the row at the append position; false when the table is full.
    bool append(const QString &number, int state);
    // The row holding the number, or -1.
    int find(const QString &number) const;
    // The first row whose state is on hook, or -1.
    int firstFree() const;
    void set(int row, const QString &number, int state);
    void setState(int row, int state) { m_rows[size_t(row)].state = state; }
    // Removes a row, moving every later row one place down.
    void remove(int row);
    const Row &row(int index) const { return m_rows[size_t(index)]; }
    // The state of a telephone (on hook when it is not in the table).
    int stateOf(const QString &number) const;
    int count() const;

private:
    static Row makeRow(const QString &number, int state);

    std::array<Row, kRows> m_rows;
    int m_append = 0;
};
