#pragma once

#include "db/S_USER.h"
#include "telephony/CallIdentification.h"
#include "telephony/CallInfo.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QTime>

#include <functional>

class ContactBases;
class PhoneStateTable;
class NameLookup;
class UsersDirectory;
struct S_CONTACT;

// Who is on the other end of a call: the own telephone, REDIAL, no CLIP, an own
// or a shared contact, a user of the installation with presence, a fast-dial
// entry, or nobody known.
// Fills the call information and says what the window should offer (the note
// picture, the add-to-database button, the pager). Everything it consults is in
// memory: identifying a ringing call reads nothing from the database.
class CallerIdentifier : public QObject, public CallIdentification
{
    Q_OBJECT
public:
    static constexpr int kCut = 23;

    // What the window shows besides the call information.
    struct Offer
    {
        bool addToDatabase = false;
        bool notePicture = false; // a private contact: the note button
        bool addPicture = false;
        bool secondDescription = false;
    };

    CallerIdentifier(const ContactBases &bases, const UsersDirectory &users, const NameLookup &names,
                     const PhoneStateTable &table, QObject *parent = nullptr);

    // The fast-dial entries' names, for a caller nobody else knows.
    void setFastDialNames(const NameLookup *names) { m_fastDial = names; }

    bool copyEveryClip = false;  // "Kopiuj wszystkie CLIPy do schowka"
    bool openNoteOnCall = false; // WlNot
    // Today's date (tests set a day of their own).
    std::function<QDate()> today;

    // Pisz_info. `newCall` is the call events' new-call flag; it is cleared when a note is wanted.
    Offer identify(CallInfo &info, const QString &number, const QString &own, const QString &referrer, bool &newCall,
                   int direction);
    void identifyCall(CallInfo &info, const QString &number, const QString &own, const QString &referrer, bool &newCall,
                      int direction) override;
    QString lastReferrer() const { return m_lastReferrer; }

    // The presence text of a user with the "OFFLINE od" rules.
    QString presenceText(const S_USER &user) const;

signals:
    // The pager shows the number and the description (incoming calls only).
    void pagerUpdate(const QString &number, const QString &description);
    // What the window offers beside the call just identified.
    void offerChanged(const CallerIdentifier::Offer &offer);
    // The number is to be put on the clipboard.
    void clipboardCopyRequested(const QString &number);
    // A new call from an own contact: its note opens, if it has one.
    void noteOnCallWanted(const QString &contactId, const QString &number);

private:
    void fillFromContact(CallInfo &info, const S_CONTACT &contact, bool &newCall);
    void updatePager(const CallInfo &info, int direction);

    const ContactBases &m_bases;
    const UsersDirectory &m_users;
    const NameLookup &m_names;
    const NameLookup *m_fastDial = nullptr;
    const PhoneStateTable &m_table;
    QString m_lastReferrer;
};
