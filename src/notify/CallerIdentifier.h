#pragma once

#include "db/S_USER.h"
#include "telephony/CallInfo.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QTime>

#include <functional>

class ContactBase;
class PhoneStateTable;
struct S_CONTACT;

// Who is on the other end of a call: the own telephone, REDIAL, no CLIP, an own
// or a shared contact, a user of the installation with presence, a fast-dial
// entry, or nobody known. Fills the call information and says what the window
// should offer (the note picture, the add-to-database button, the pager).
class CallerIdentifier : public QObject
{
    Q_OBJECT
public:
    static constexpr int kCut = 23;

    // A user found by one of the users' telephones, with the last-seen stamp.
    struct FoundUser
    {
        S_USER user;
        QString lastSeenDate;   // yyyy-mm-dd
        QString lastSeenTime;
    };

    // What the window shows besides the call information.
    struct Offer
    {
        bool addToDatabase = false;
        bool notePicture = false;      // a private contact: the note button
        bool addPicture = false;
        bool secondDescription = false;
    };

    // The parts it consults; unset ones find nothing.
    struct Sources
    {
        std::function<void(ContactBase &base)> loadBase;
        std::function<bool(const QString &number, FoundUser &found)> findUser;
        std::function<QString(const QString &number)> fastDialName;
        std::function<QString(const QString &number)> userNameOfNumber;
        std::function<QString(const QString &contactId)> noteOf;
        std::function<void(const QString &text)> copyToClipboard;
        std::function<void(const QString &contactId, const QString &number, const QString &note)> openNote;
        std::function<QDate()> today;
    };

    CallerIdentifier(ContactBase &ownBase, ContactBase &centralBase, const PhoneStateTable &table,
                     QObject *parent = nullptr);

    Sources sources;
    bool copyEveryClip = false;  // "Kopiuj wszystkie CLIPy do schowka"
    bool openNoteOnCall = false; // WlNot

    // Pisz_info. `newCall` is the call events' new-call flag; it is cleared when a note was looked up.
    Offer identify(CallInfo &info, const QString &number, const QString &own, const QString &referrer,
                   bool &newCall, int direction);
    QString lastReferrer() const { return m_lastReferrer; }

    // The presence text of a user with the "OFFLINE od" rules.
    QString presenceText(const FoundUser &found) const;

signals:
    // The pager shows the number and the description (incoming calls only).
    void pagerUpdate(const QString &number, const QString &description);

private:
    const S_CONTACT *findContact(const QString &number, bool &isPrivate);
    void fillFromContact(CallInfo &info, const S_CONTACT &contact, bool &newCall);
    void updatePager(const CallInfo &info, int direction);

    ContactBase &m_ownBase;
    ContactBase &m_centralBase;
    const PhoneStateTable &m_table;
    QString m_lastReferrer;
};
