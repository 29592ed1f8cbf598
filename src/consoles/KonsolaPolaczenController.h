#pragma once

#include "CallNotes.h"
#include "CallsHistoryList.h"
#include "CallsList.h"
#include "PhoneObserver.h"
#include "PhonesList.h"

#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

class CallEvents;
class ContactLookup;
class LoginSession;
class OwnPhonesModel;
class Settings;

// The connection console ("Dyspozytor") without its window: one state machine per
// own telephone fed by the exchange's events, the calls derived from their
// transitions (the active incoming calls shown as rows, the outgoing calls in
// conversation, the history since the program started), the answered and missed
// counters and the removal of ended calls from the rows. One per process, created
// on first use and kept until the application ends; nothing of it is stored but
// its settings.
//
// A call is shared by the lists holding it: one taken out of the history while it
// still shows as a row, or while its removal is pending, lives on until the row
// is gone, and a pending removal holds only a weak reference.
class KonsolaPolaczenController : public QObject, private PhoneObserver
{
    Q_OBJECT
public:
    // An unanswered incoming call of the stored history, brought in at login.
    struct MissedRecord
    {
        quint32 id = 0;
        QDateTime when;
        QString number;
    };

    static KonsolaPolaczenController &instance();
    // The instance if one exists, without creating it.
    static KonsolaPolaczenController *existing();
    // Ends the instance (the application's end; tests between cases).
    static void destroyInstance();
    ~KonsolaPolaczenController() override;

    // The client's parts it follows (Klient wires them).
    void attach(CallEvents &events);
    void followSettings(Settings &settings);
    void followLogin(LoginSession &session, OwnPhonesModel &phones);
    void setContactLookup(const ContactLookup *lookup) { m_lookup = lookup; }
    void setDatabase(const DatabaseAddress &database) { m_notes.setDatabase(database); }
    // Where "now" comes from (tests fix it).
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

    void clearPhones();
    void addPhone(const QString &number, bool isMain);
    const PhonesList &phones() const { return m_phones; }
    // "Dodaj do bazy centralnej / Edytuj wpis" is offered to users allowed to edit the central base.
    void setCommonBaseMenu(int privileges);
    bool commonBaseMenu() const { return m_commonBaseMenu; }

    // The exchange's events, offered to every own telephone (main one first).
    void hookEvent(const QString &number, int code);
    void internalCall(const QString &a, const QString &b, const QString &referrer);
    void externalCall(const QString &line, const QString &a, const QString &b, const QString &referrer);
    void connected(const QString &number);
    void trunkLineState(const QString &line, const QString &state);

    // A missed call of the stored history goes into the console's history (while active).
    bool seedMissed(const QDateTime &when, const QString &number);
    // The missed calls found at a login, oldest first; brought in once per user and
    // run, since after a reconnection the console has followed the calls itself.
    void seedAtLogin(const QString &userId, const std::vector<MissedRecord> &calls);

    bool isActive() const { return m_active; }
    void setActive(bool active);
    // The console's window comes forward on a new call (the skinned look).
    bool popsUp() const { return m_popsUp; }
    void setPopsUp(bool popsUp) { m_popsUp = popsUp; }
    int answerWaitSeconds() const { return m_answerWait; }
    int missedWaitSeconds() const { return m_missedWait; }
    void setAnswerWait(int seconds);
    void setMissedWait(int seconds);

    int answeredCount() const { return m_answeredCount; }
    int missedCount() const { return m_missedCount; }
    void resetAnsweredCount();
    void resetMissedCount();

    const CallsList &activeCalls() const { return m_activeCalls; }
    const CallsList &outgoingCalls() const { return m_outgoing; }
    const CallsHistoryList &history() const { return m_history; }
    void filterHistory(std::vector<CallPtr> &out, const CallsHistoryList::Filter &filter) const;
    CallsHistoryList::Counts countHistory() const { return m_history.count(); }
    // Takes the call out of the history; a row still showing it keeps it alive.
    void removeFromHistory(quint64 callId);
    // The contacts of the calls looked up again (a base was loaded or changed).
    void refreshContacts();
    // The row's call leaves the rows 50 ms later, once the row's own event is over.
    void closeRow(quint64 callId);

signals:
    // The active calls or their states changed: the rows are to be built again.
    void rowsChanged();
    void popUpRequested();
    void answeredCountChanged(int count);
    void missedCountChanged(int count);
    void historyAdded(quint64 callId);
    // The history changed as a whole (a removal, contacts looked up again).
    void historyChanged();
    void activeChanged(bool active);
    void commonBaseMenuChanged(bool visible);

private:
    KonsolaPolaczenController();

    void phoneNotified(Phone &phone, Notification what, const QString &number) override;
    void incomingRinging(Phone &phone);
    void statusOf(const Phone &phone, const QString &number, CallStatus status);
    void conversationEnded(Phone &phone, const QString &peer);
    void incomingMissed(Phone &phone, const QString &peer);
    void outgoingNotAnswered(Phone &phone, const QString &peer);
    void heldPartyGone(Phone &phone);

    CallPtr newCall(std::shared_ptr<const Phone> phone, const QString &number, CallDirection direction,
                    const QDateTime &when);
    void changeStatus(Call &call, CallStatus status);
    void resolve(Call &call);
    void takeNote(const QString &contactId, const QString &note);
    void addToHistory(const CallPtr &call, CallStatus status);
    void scheduleRemoval(const CallPtr &call, int seconds);
    void removeActive(const CallPtr &call);
    void removePending();
    void popUp();
    QDateTime now() const { return m_clock(); }

    PhonesList m_phones;
    CallsList m_activeCalls;
    CallsList m_outgoing;
    CallsHistoryList m_history;
    bool m_active = false;
    bool m_popsUp = false;
    int m_answerWait = 0;
    int m_missedWait = 0;
    int m_answeredCount = 0;
    int m_missedCount = 0;
    bool m_commonBaseMenu = false;
    quint64 m_nextId = 1;
    std::vector<std::weak_ptr<Call>> m_pendingRemovals;
    QTimer m_timerRemoveCall;
    QSet<QString> m_seededUsers;
    const ContactLookup *m_lookup = nullptr;
    CallNotes m_notes;
    std::function<QDateTime()> m_clock;
};
