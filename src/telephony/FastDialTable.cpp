/*
 * Holds the speed-dial buttons in memory and mirrors them to the registry store. Callers speak in
 * button positions, which a fixed map turns into entries for the CTI table, while the VoIP table
 * uses the position directly. Each edit changes the arrays first and then goes through store(),
 * which rewrites both tables and emits changed(). Bold and lamp states are kept per position, not
 * per entry, and are never written to the store. load() fills the arrays, replacing what they
 * held.
 */
#include "FastDialTable.h"

#include "PhoneStateTable.h"

#include "foundation/MessageBoxService.h"
#include "foundation/RegistryToolbox.h"

namespace {

// Entries 1..48 on their positions, in entry order.
constexpr std::array<int, FastDialTable::kEntries> kPositionOfEntry{
    1,  2,  9,  10, 17, 18, 33, 34, 3,  4,  5,  6,  7,  8,  11, 12, 13, 14, 15, 16, 19, 20, 21, 22,
    23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48};

// Both tables share these keys: "Przycisk5" holds CTI entry 5 and, under other value names, VoIP
// entry 5.
QString keyOf(int entry)
{
    return QStringLiteral("Przycisk") + QString::number(entry);
}

// Zero stands for no user: an empty, non-numeric or "0" id all give 0, which setPresence never
// matches.
int tagOf(const QString &userId)
{
    bool ok = false;
    const int tag = userId.toInt(&ok);
    return ok ? tag : 0;
}

} // namespace

FastDialTable::FastDialTable(RegistryToolbox &store, QObject *parent)
    : QObject(parent)
    , m_store(store)
{
}

int FastDialTable::positionOfEntry(int entry)
{
    // Entry 3 gives position 9 and entry 9 gives position 33; an entry outside 1..48 gives 0,
    // which is no position.
    return entry >= 1 && entry <= kEntries ? kPositionOfEntry[size_t(entry - 1)] : 0;
}

int FastDialTable::entryOfPosition(int position)
{
    // Searches the map backwards, so position 3 gives entry 9. Callers must test for 0 before
    // indexing with the result minus one.
    for (int entry = 1; entry <= kEntries; ++entry)
        if (kPositionOfEntry[size_t(entry - 1)] == position)
            return entry;
    return 0;
}

void FastDialTable::load()
{
    for (int entry = 1; entry <= kEntries; ++entry) {
        const RegistryToolbox key = m_store.openSubKey(keyOf(entry));
        Entry &e = m_entries[size_t(entry - 1)];
        e.name = key.rawValue(QStringLiteral("NazwaTel"));
        e.number = key.rawValue(QStringLiteral("NumerTel"));
        e.userId = key.rawValue(QStringLiteral("IDFB"));
        if (entry <= kVoipEntries) {
            VoipEntry &v = m_voip[size_t(entry - 1)];
            v.uri = key.rawValue(QStringLiteral("UriSIP"));
            v.name = key.rawValue(QStringLiteral("NazwaSIP"));
        }
    }
    // Emitted once after the whole load, so listeners read a complete table.
    emit changed();
}

// Writes all 48 entries even when one changed. The first failed write ends the loop: entries
// before it stay written, later ones keep their old registry values, and the arrays keep the new
// contents in either case.
bool FastDialTable::store()
{
    bool written = true;
    for (int entry = 1; entry <= kEntries && written; ++entry) {
        RegistryToolbox key = m_store.openSubKey(keyOf(entry));
        const Entry &e = m_entries[size_t(entry - 1)];
        written = key.writeString(QStringLiteral("NazwaTel"), e.name) &&
                  key.writeString(QStringLiteral("NumerTel"), e.number) &&
                  key.writeString(QStringLiteral("IDFB"), e.userId);
        if (written && entry <= kVoipEntries) {
            const VoipEntry &v = m_voip[size_t(entry - 1)];
            written =
                key.writeString(QStringLiteral("UriSIP"), v.uri) && key.writeString(QStringLiteral("NazwaSIP"), v.name);
        }
    }
    // Comes before the error box and on failure too, since the arrays have changed whether or not
    // the registry took them.
    emit changed();
    if (!written)
        MessageBoxService::ask(QString(), tr("Bład zapisu danych dotyczących przycisków skróconych do rejestru."),
                               MessageBoxService::Icon::Error);
    return written;
}

FastDialTable::Position FastDialTable::position(int position, bool voip) const
{
    Position shown;
    if (voip) {
        // VoIP positions are not mapped: position 3 is VoIP entry 3. Positions 17..48 come back
        // blank with tag 0.
        if (position >= 1 && position <= kVoipEntries) {
            shown.caption = m_voip[size_t(position - 1)].name;
            shown.hint = m_voip[size_t(position - 1)].uri;
        }
        return shown;
    }
    const int entry = entryOfPosition(position);
    if (entry == 0)
        return shown;
    const Entry &e = m_entries[size_t(entry - 1)];
    shown.caption = e.name;
    shown.hint = e.number;
    shown.tag = tagOf(e.userId);
    return shown;
}

// Compares the text exactly, so "12,34" and "1234" are different numbers here. An empty number
// matches the first entry that has none.
int FastDialTable::entryWithNumber(const QString &number) const
{
    for (int entry = 1; entry <= kEntries; ++entry)
        if (m_entries[size_t(entry - 1)].number == number)
            return entry;
    return 0;
}

QString FastDialTable::nameOfNumber(const QString &number) const
{
    // Without this guard an empty number would match the first entry without a number instead of
    // meaning an unknown caller.
    if (number.isEmpty())
        return {};
    const int entry = entryWithNumber(number);
    return entry == 0 ? QString() : m_entries[size_t(entry - 1)].name;
}

FastDialTable::Saved FastDialTable::saveFromDialog(int position, const QString &name, const QString &number, bool voip)
{
    if (voip) {
        if (position < 1 || position > kVoipEntries)
            return Saved::Saved;
        // The order follows VoipEntry, address first: in VoIP mode the dialog's number field
        // carries the SIP address.
        m_voip[size_t(position - 1)] = {number, name};
        return store() ? Saved::Saved : Saved::StoreFailed;
    }
    const int entry = entryOfPosition(position);
    if (entry == 0)
        return Saved::Saved;
    Entry &e = m_entries[size_t(entry - 1)];
    // The number already sits on another button.
    if (!name.isEmpty() && e.number != number && entryWithNumber(number) != 0)
        return Saved::Duplicate;
    e.name = name;
    e.number = number;
    // The old binding is dropped first, so a cleared button or a number without an owner ends up
    // with "0".
    e.userId = QStringLiteral("0");
    if (!name.isEmpty() && userIdOfPhone) {
        // The commas are removed only for the owner lookup; the entry keeps the number as typed.
        QString plain = number;
        plain.remove(QLatin1Char(','));
        const QString owner = userIdOfPhone(plain);
        e.userId = owner.isEmpty() ? QStringLiteral("0") : owner;
    }
    return store() ? Saved::Saved : Saved::StoreFailed;
}

FastDialTable::Added FastDialTable::add(const QString &name, const QString &number, const QString &userId)
{
    // Checked before the search for room, so a number already present reports Duplicate even when
    // the table is full.
    if (entryWithNumber(number) != 0)
        return Added::Duplicate;
    // Free means an empty name, and the search runs in entry order, not position order: with
    // entries 1 and 2 taken, the new number appears at position 9.
    for (Entry &e : m_entries) {
        if (e.name.isEmpty()) {
            e = {name, number, userId};
            return store() ? Added::Added : Added::StoreFailed;
        }
    }
    return Added::Full;
}

// False means either that the position has no entry, with nothing changed, or that the registry
// write failed after the entry was cleared in memory.
bool FastDialTable::remove(int position, bool voip)
{
    if (voip) {
        if (position < 1 || position > kVoipEntries)
            return false;
        m_voip[size_t(position - 1)] = {};
        return store();
    }
    const int entry = entryOfPosition(position);
    if (entry == 0)
        return false;
    m_entries[size_t(entry - 1)] = {};
    return store();
}

void FastDialTable::setPresence(const QString &userId, int state)
{
    const int tag = tagOf(userId);
    bool any = false;
    for (int position = 1; position <= kEntries; ++position) {
        // The test for 0 keeps an unusable user id from matching every unbound button. The loop
        // goes on after a hit because one user may be bound to several positions.
        if (tag != 0 && this->position(position, false).tag == tag) {
            m_bold[size_t(position - 1)] = state % 2 != 0;
            any = true;
        }
    }
    if (any)
        emit changed();
}

void FastDialTable::lampsTick(const PhoneStateTable &table, bool sidePanelShown)
{
    std::array<bool, kEntries> red{};
    // With the side panel hidden only positions 1..16 are matched against the telephones.
    const int last = sidePanelShown ? kEntries : kVoipEntries;
    std::array<QString, kEntries> hints;
    for (int position = 1; position <= last; ++position) {
        // The commas are taken out once per position here, before the comparison with every row,
        // so a button holding "12,34" matches telephone "1234".
        hints[size_t(position - 1)] = this->position(position, false).hint;
        hints[size_t(position - 1)].remove(QLatin1Char(','));
    }
    for (int row = 0; row < PhoneStateTable::kRows; ++row) {
        const PhoneStateTable::Row &r = table.row(row);
        int found = 0;
        // Stops at the lowest matching position, so when two buttons reduce to the same number
        // only the first one lights.
        for (int position = 1; position <= last && found == 0; ++position)
            if (hints[size_t(position - 1)] == r.number)
                found = position;
        if (found == 0)
            continue;
        if (r.state == PhoneStateTable::OffHook)
            red[size_t(found - 1)] = true;
        else if (r.state == PhoneStateTable::Ringing)
            red[size_t(found - 1)] = m_blinkCounter++ % 2 == 0;
    }
    // Positions of a hidden side panel keep what they showed.
    for (int position = last + 1; position <= kEntries; ++position)
        red[size_t(position - 1)] = m_lampRed[size_t(position - 1)];
    // Listeners hear only of a real difference, so a tick without one causes no repaint signal.
    if (red != m_lampRed) {
        m_lampRed = red;
        emit lampsChanged();
    }
}
