#pragma once

#include "NameLookup.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>

class PhoneStateTable;
class RegistryToolbox;

// The speed-dial buttons' two tables: 48 named numbers for the CTI mode, each
// perhaps bound to a user of the installation, and 16 SIP addresses for the VoIP
// mode. Entries sit on the 48 button positions by a fixed map; both tables are
// kept under "Przycisk1" ... "Przycisk48" and written through at every change.
// Also the names caller identification falls back on, the bold captions of
// logged-in users and the busy lamps from the telephones' states.
class FastDialTable : public QObject, public NameLookup
{
    Q_OBJECT
public:
    static constexpr int kEntries = 48;
    static constexpr int kVoipEntries = 16;

    struct Entry
    {
        QString name;
        QString number;
        QString userId;
    };
    struct VoipEntry
    {
        QString uri;
        QString name;
    };
    // What a position's label shows: caption, hint (the number) and tag (the user id).
    struct Position
    {
        QString caption;
        QString hint;
        int tag = 0;
    };
    enum class Saved { Saved, Duplicate, StoreFailed };
    enum class Added { Added, Duplicate, Full, StoreFailed };

    explicit FastDialTable(RegistryToolbox &store, QObject *parent = nullptr);

    // Entry (1..48) and position (1..48) of each other.
    static int positionOfEntry(int entry);
    static int entryOfPosition(int position);

    // The user id of a telephone (its "," removed), or empty: set by the window.
    std::function<QString(const QString &number)> userIdOfPhone;

    void load();
    const Entry &entry(int number) const { return m_entries[size_t(number - 1)]; }
    const VoipEntry &voipEntry(int number) const { return m_voip[size_t(number - 1)]; }
    Position position(int position, bool voip) const;

    // The first entry holding the number, in entry order; for identification.
    QString nameOfNumber(const QString &number) const override;

    // The abbreviated-numbers dialog's OK for a position.
    Saved saveFromDialog(int position, const QString &name, const QString &number, bool voip);
    // "Dopisz do numerów skróconych": the first free entry takes it.
    Added add(const QString &name, const QString &number, const QString &userId);
    // "Usuń ze skróconych".
    bool remove(int position, bool voip);

    // A user's presence: the positions bound to him turn bold for an odd state.
    void setPresence(const QString &userId, int state);
    bool bold(int position) const { return m_bold[size_t(position - 1)]; }

    // The lamps' clock: from the phone-state table, a position red while its
    // telephone is off hook, alternating while it rings, grey otherwise; the
    // side panel's positions only while it is shown.
    void lampsTick(const PhoneStateTable &table, bool sidePanelShown);
    bool lampRed(int position) const { return m_lampRed[size_t(position - 1)]; }

signals:
    // Captions, hints, tags or the bold state changed.
    void changed();
    void lampsChanged();

private:
    bool store();
    int entryWithNumber(const QString &number) const;

    RegistryToolbox &m_store;
    std::array<Entry, kEntries> m_entries;
    std::array<VoipEntry, kVoipEntries> m_voip;
    std::array<bool, kEntries> m_bold{};
    std::array<bool, kEntries> m_lampRed{};
    unsigned m_blinkCounter = 0;
};
