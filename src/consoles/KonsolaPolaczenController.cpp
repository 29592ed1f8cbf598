/*
 * Turns telephone events into calls and keeps them in three lists: active incoming calls, outgoing
 * calls in conversation and the history. An event from CallEvents is offered to the telephones in
 * m_phones. What they make of it comes back through phoneNotified, which finds the call by
 * telephone and number and changes its status, list or counter. Listeners are told by signals such
 * as rowsChanged and read the lists themselves. A call's contact is looked up when the call is
 * made and again on a status change, while its note arrives separately through takeNote. Calls
 * enter the history only while the console is active.
 */
#include "KonsolaPolaczenController.h"

#include "ContactLookup.h"
#include "Phone.h"

#include "foundation/ClientKeys.h"
#include "foundation/Settings.h"
#include "link/LoginSession.h"
#include "link/OwnPhonesModel.h"
#include "telephony/CallEvents.h"

#include <QCoreApplication>

namespace {

KonsolaPolaczenController *s_instance = nullptr;

// The waits are typed as two digits; a stored value outside them is brought in.
constexpr int kLongestWait = 99;
constexpr int kRemoveCallMs = 50;

int hookCode(CallEvents::PhoneState state)
{
    // Without a default branch a compiler can warn when a new PhoneState is not handled; until
    // then such a state counts as on hook.
    switch (state) {
    case CallEvents::PhoneState::OffHook: return Phone::OffHookCode;
    case CallEvents::PhoneState::Ringing: return Phone::RingingCode;
    case CallEvents::PhoneState::OnHook: break;
    }
    return Phone::OnHookCode;
}

} // namespace

KonsolaPolaczenController &KonsolaPolaczenController::instance()
{
    // The static below is initialised once per process, so the post routine is registered once
    // even when the instance was destroyed and is made again.
    if (!s_instance) {
        s_instance = new KonsolaPolaczenController;
        // Kept until the application ends, then ended with it.
        static const bool registered = (qAddPostRoutine(&KonsolaPolaczenController::destroyInstance), true);
        Q_UNUSED(registered)
    }
    return *s_instance;
}

KonsolaPolaczenController *KonsolaPolaczenController::existing()
{
    return s_instance;
}

void KonsolaPolaczenController::destroyInstance()
{
    // The pointer is cleared before the delete runs, so existing() already returns null while the
    // destructor is at work.
    delete std::exchange(s_instance, nullptr);
}

KonsolaPolaczenController::KonsolaPolaczenController()
    : m_clock([] { return QDateTime::currentDateTimeUtc(); })
{
    m_timerRemoveCall.setObjectName(QStringLiteral("TimerRemoveCall"));
    m_timerRemoveCall.setSingleShot(true);
    m_timerRemoveCall.setInterval(kRemoveCallMs);
    connect(&m_timerRemoveCall, &QTimer::timeout, this, &KonsolaPolaczenController::removePending);
    connect(&m_notes, &CallNotes::noteRead, this, &KonsolaPolaczenController::takeNote);
}

KonsolaPolaczenController::~KonsolaPolaczenController() = default;

// To be called once per CallEvents object: a second call would connect everything again and each
// event would be handled twice.
void KonsolaPolaczenController::attach(CallEvents &events)
{
    connect(&events, &CallEvents::telephoneStateChanged, this,
            [this](const QString &number, CallEvents::PhoneState state) { hookEvent(number, hookCode(state)); });
    connect(&events, &CallEvents::internalCallOffered, this, &KonsolaPolaczenController::internalCall);
    connect(&events, &CallEvents::externalCallOffered, this, &KonsolaPolaczenController::externalCall);
    connect(&events, &CallEvents::conversationStarted, this, &KonsolaPolaczenController::connected);
    connect(&events, &CallEvents::lineStateChanged, this, &KonsolaPolaczenController::trunkLineState);
}

void KonsolaPolaczenController::followSettings(Settings &settings)
{
    // One function for the start and for later changes. It sets all four values whichever key
    // changed; setActive ignores an unchanged value, so activeChanged is not repeated.
    auto apply = [this, &settings] {
        setActive(settings.get(Keys::EnableKonsPol));
        setAnswerWait(settings.get(Keys::KonsPolAnswWait));
        setMissedWait(settings.get(Keys::KonsPolUnanswWait));
        setPopsUp(settings.get(Keys::Skora));
    };
    apply();
    connect(&settings, &Settings::changed, this, [apply](const QString &name) {
        for (const char *key :
             {Keys::EnableKonsPol.name, Keys::KonsPolAnswWait.name, Keys::KonsPolUnanswWait.name, Keys::Skora.name})
            if (name == QLatin1String(key)) {
                apply();
                return;
            }
    });
}

void KonsolaPolaczenController::followLogin(LoginSession &session, OwnPhonesModel &phones)
{
    // At every login and reload the telephones are built again; the default one is main.
    connect(&session, &LoginSession::ownPhonesLoaded, this, [this, &phones] {
        // Calls made earlier were given shared ownership of their telephone by newCall, so
        // dropping the telephones here does not pull them from under those calls.
        clearPhones();
        for (int row = 0; row < phones.count(); ++row)
            addPhone(phones.phones()[size_t(row)].number, row == phones.currentRow());
    });
    connect(&session, &LoginSession::privilegesChanged, this, &KonsolaPolaczenController::setCommonBaseMenu);
}

void KonsolaPolaczenController::clearPhones()
{
    m_phones.clear();
}

void KonsolaPolaczenController::addPhone(const QString &number, bool isMain)
{
    // PhoneObserver is a private base, so the conversion has to be done here, inside the class:
    // make_shared would attempt it from outside, where it does not compile.
    m_phones.add(std::make_shared<Phone>(number, static_cast<PhoneObserver *>(this)), isMain);
}

void KonsolaPolaczenController::setCommonBaseMenu(int privileges)
{
    // Privileges are a bit set: the menu depends on this one bit, and changes in the others end at
    // the comparison below without a signal.
    const bool visible = (privileges & LoginSession::EditCentralContacts) != 0;
    if (visible == m_commonBaseMenu)
        return;
    m_commonBaseMenu = visible;
    emit commonBaseMenuChanged(visible);
}

void KonsolaPolaczenController::hookEvent(const QString &number, int code)
{
    m_phones.forEach([&](Phone &phone) { phone.hookEvent(number, code); });
}

void KonsolaPolaczenController::internalCall(const QString &a, const QString &b, const QString &referrer)
{
    m_phones.forEach([&](Phone &phone) { phone.internalCall(a, b, referrer); });
}

void KonsolaPolaczenController::externalCall(const QString &line, const QString &a, const QString &b,
                                             const QString &referrer)
{
    m_phones.forEach([&](Phone &phone) { phone.externalCall(line, a, b, referrer); });
}

void KonsolaPolaczenController::connected(const QString &number)
{
    m_phones.forEach([&](Phone &phone) { phone.connected(number); });
}

void KonsolaPolaczenController::trunkLineState(const QString &line, const QString &state)
{
    m_phones.forEach([&](Phone &phone) { phone.trunkLineState(line, state); });
}

// Cases that break share the rowsChanged at the end; those that return either emit what is needed
// themselves or touch no row. The number argument serves the ended, missed, not answered and
// retrieved cases, while the others ask the telephone for the party concerned.
void KonsolaPolaczenController::phoneNotified(Phone &phone, Notification what, const QString &number)
{
    switch (what) {
    case Notification::IncomingRinging: incomingRinging(phone); break;
    case Notification::IncomingAnswered:
        statusOf(phone, phone.peer(), CallStatus::Talking);
        popUp();
        break;
    case Notification::OutgoingAnswered:
        // An answered outgoing call is no row, so no signal is sent; it waits in m_outgoing for
        // conversationEnded to move it to the history.
        m_outgoing.append(newCall(phone.shared_from_this(), phone.peer(), CallDirection::Outgoing, now()));
        return;
    case Notification::ConversationEnded: conversationEnded(phone, number); return;
    case Notification::IncomingMissed: incomingMissed(phone, number); return;
    case Notification::OutgoingNotAnswered: outgoingNotAnswered(phone, number); return;
    case Notification::PassedWhileRinging: statusOf(phone, phone.peer(), CallStatus::BeingPassed); break;
    case Notification::PassedWhileTalking: statusOf(phone, phone.referrer(), CallStatus::BeingPassed); break;
    case Notification::PassingCompleted: statusOf(phone, phone.peer(), CallStatus::Talking); break;
    case Notification::Held: statusOf(phone, phone.heldNumber(), CallStatus::OnHold); break;
    case Notification::Retrieved: statusOf(phone, number, CallStatus::Talking); break;
    case Notification::HeldPartyGone: heldPartyGone(phone); return;
    case Notification::WaitingCall:
    // No call changes its status here, but the rows are still announced as changed.
    case Notification::WaitingCleared: break;
    default: return; // off hook, idle, the start and end of ringing
    }
    emit rowsChanged();
}

void KonsolaPolaczenController::incomingRinging(Phone &phone)
{
    // A second report of the same ringing replaces the call; the replaced one is forgotten.
    if (const CallPtr old = m_activeCalls.find(phone, phone.peer()))
        m_activeCalls.remove(old.get());
    m_activeCalls.append(newCall(phone.shared_from_this(), phone.peer(), CallDirection::Incoming, now()));
    popUp();
}

void KonsolaPolaczenController::statusOf(const Phone &phone, const QString &number, CallStatus status)
{
    // A call is found by telephone and number together, so the same caller on another own
    // telephone is left alone. Without a match nothing happens.
    if (const CallPtr call = m_activeCalls.find(phone, number))
        changeStatus(*call, status);
}

void KonsolaPolaczenController::conversationEnded(Phone &phone, const QString &peer)
{
    // Incoming calls are tried first, then outgoing ones; if neither list knows the peer, nothing
    // is counted or signalled.
    if (const CallPtr call = m_activeCalls.find(phone, peer)) {
        // With a wait of 0 the call leaves the rows right here, and the local pointer keeps it
        // alive for the history. The listeners then hear the count twice: at 4 answered calls,
        // removeActive sends 4 and the last line below sends 5.
        scheduleRemoval(call, m_answerWait);
        addToHistory(call, CallStatus::Answered);
        ++m_answeredCount;
        emit rowsChanged();
        emit answeredCountChanged(m_answeredCount);
    } else if (const CallPtr out = m_outgoing.find(phone, peer)) {
        addToHistory(out, CallStatus::Answered);
        m_outgoing.remove(out.get());
    }
}

void KonsolaPolaczenController::incomingMissed(Phone &phone, const QString &peer)
{
    if (const CallPtr call = m_activeCalls.find(phone, peer)) {
        // The row stays for the missed wait, which is separate from the answered one; the history
        // entry is made at once and does not wait for the row to go.
        scheduleRemoval(call, m_missedWait);
        addToHistory(call, CallStatus::Missed);
        ++m_missedCount;
    }
    emit rowsChanged();
    emit missedCountChanged(m_missedCount);
}

void KonsolaPolaczenController::outgoingNotAnswered(Phone &phone, const QString &peer)
{
    // Such a call only ever goes into the history.
    if (!m_active)
        return;
    // This call was in no list before, so it is made here with the present time and passed
    // straight on as missed.
    addToHistory(newCall(phone.shared_from_this(), peer, CallDirection::Outgoing, now()), CallStatus::Missed);
}

void KonsolaPolaczenController::heldPartyGone(Phone &phone)
{
    // The row goes at once, without a wait and without a history entry. The answered count is sent
    // again unchanged.
    if (const CallPtr call = m_activeCalls.find(phone, phone.heldNumber()))
        m_activeCalls.remove(call.get());
    emit rowsChanged();
    emit answeredCountChanged(m_answeredCount);
}

CallPtr KonsolaPolaczenController::newCall(std::shared_ptr<const Phone> phone, const QString &number,
                                           CallDirection direction, const QDateTime &when)
{
    // Ids start at 1 and rise by one for incoming, outgoing and seeded calls alike, so an id names
    // one call across all lists, and 0 is never given out.
    auto call = std::make_shared<Call>(m_nextId++, std::move(phone), number, direction, when);
    resolve(*call);
    return call;
}

void KonsolaPolaczenController::changeStatus(Call &call, CallStatus status)
{
    // The contact is looked up again only when setStatus returns true, which spares a lookup and a
    // note request otherwise.
    if (call.setStatus(status, now()))
        resolve(call);
}

void KonsolaPolaczenController::resolve(Call &call)
{
    // A call without a number keeps whatever contact and note it has.
    if (call.number().isEmpty())
        return;
    S_CONTACT contact;
    // The lookup is a plain pointer that is not owned, so it must outlive its use here. With none
    // set, or no match, the call gets an empty contact.
    if (m_lookup)
        contact = m_lookup->contactOfNumber(call.number()).value_or(S_CONTACT());
    // The note is in the database: it follows when read; the same contact's shows meanwhile.
    if (contact.id != call.contact().id || contact.id.isEmpty())
        call.setNote(QString());
    // takeNote matches calls by contact id, so the contact has to be in place before its note is
    // asked for.
    call.setContact(contact);
    m_notes.request(contact.id);
}

void KonsolaPolaczenController::takeNote(const QString &contactId, const QString &note)
{
    // One note may belong to several calls, and a call may be in both lists. Comparing the note
    // first means the second visit changes nothing, and one signal covers all the calls changed.
    bool changed = false;
    for (const std::vector<CallPtr> *calls : {&m_activeCalls.calls(), &m_history.calls()})
        for (const CallPtr &call : *calls)
            if (call->contact().id == contactId && call->note() != note) {
                call->setNote(note);
                changed = true;
            }
    if (changed)
        emit rowsChanged();
}

void KonsolaPolaczenController::addToHistory(const CallPtr &call, CallStatus status)
{
    if (!m_active)
        return;
    // The status is set before the call is announced, so a listener to historyAdded finds it
    // final. The Call object is shared with the rows, so a row still showing it changes too.
    changeStatus(*call, status);
    m_history.append(call);
    emit historyAdded(call->id());
}

void KonsolaPolaczenController::scheduleRemoval(const CallPtr &call, int seconds)
{
    // One removal per call: a second request while one is pending is not taken.
    if (call->removalScheduled())
        return;
    // Marked before the wait starts, and kept for good. The wait is fixed at this moment: 20
    // seconds gives a timer of 20000 ms, and a later setAnswerWait or setMissedWait does not alter
    // it.
    call->setRemovalScheduled();
    if (seconds <= 0) {
        removeActive(call);
        return;
    }
    // Only a weak hold: a call that has gone meanwhile is not touched.
    QTimer::singleShot(seconds * 1000, this, [this, weak = std::weak_ptr<Call>(call)] {
        if (const CallPtr held = weak.lock())
            removeActive(held);
    });
}

void KonsolaPolaczenController::removeActive(const CallPtr &call)
{
    // The call may have left the rows already, for instance closed by hand or replaced by a new
    // ringing, while the history still keeps it alive. A late timer then ends here without
    // signals.
    if (!m_activeCalls.remove(call.get()))
        return;
    emit rowsChanged();
    emit answeredCountChanged(m_answeredCount);
}

void KonsolaPolaczenController::closeRow(quint64 callId)
{
    if (const CallPtr call = m_activeCalls.findById(callId)) {
        // Starting a running timer begins its 50 ms again: rows closed at 0 and 30 ms both go at
        // about 80 ms, in one removePending.
        m_pendingRemovals.push_back(call);
        m_timerRemoveCall.start();
    }
}

void KonsolaPolaczenController::removePending()
{
    m_timerRemoveCall.stop();
    // The list is emptied before the calls are removed, so a closeRow made by a listener to
    // rowsChanged goes into a fresh list and does not disturb this loop.
    for (const std::weak_ptr<Call> &weak : std::exchange(m_pendingRemovals, {}))
        if (const CallPtr call = weak.lock())
            removeActive(call);
}

void KonsolaPolaczenController::popUp()
{
    // Only an active console has a window to bring forward.
    if (m_popsUp && m_active)
        emit popUpRequested();
}

void KonsolaPolaczenController::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    emit activeChanged(active);
}

void KonsolaPolaczenController::setAnswerWait(int seconds)
{
    // Values are brought into 0 to 99: 120 becomes 99 and -5 becomes 0, and 0 removes an ended
    // call from the rows immediately.
    m_answerWait = qBound(0, seconds, kLongestWait);
}

void KonsolaPolaczenController::setMissedWait(int seconds)
{
    m_missedWait = qBound(0, seconds, kLongestWait);
}

void KonsolaPolaczenController::resetAnsweredCount()
{
    m_answeredCount = 0;
    emit answeredCountChanged(0);
}

void KonsolaPolaczenController::resetMissedCount()
{
    m_missedCount = 0;
    emit missedCountChanged(0);
}

void KonsolaPolaczenController::filterHistory(std::vector<CallPtr> &out, const CallsHistoryList::Filter &filter) const
{
    m_history.filter(out, filter);
}

void KonsolaPolaczenController::removeFromHistory(quint64 callId)
{
    if (m_history.take(callId))
        emit historyChanged();
}

void KonsolaPolaczenController::refreshContacts()
{
    // Each resolve also asks for the contact's note again, so a note that differs comes in later
    // through takeNote.
    for (const std::vector<CallPtr> *calls : {&m_history.calls(), &m_activeCalls.calls()})
        for (const CallPtr &call : *calls)
            resolve(*call);
    emit historyChanged();
    emit rowsChanged();
}

bool KonsolaPolaczenController::seedMissed(const QDateTime &when, const QString &number)
{
    if (!m_active)
        return false;
    // The stored call is put on the main telephone and keeps its own time. The status is therefore
    // set directly with that time, as changeStatus would stamp it with the present. It goes to the
    // history and the missed count, never to the rows.
    auto call = newCall(m_phones.main(), number, CallDirection::Incoming, when);
    call->setStatus(CallStatus::Missed, when);
    m_history.append(call);
    ++m_missedCount;
    emit historyAdded(call->id());
    emit missedCountChanged(m_missedCount);
    return true;
}

void KonsolaPolaczenController::seedAtLogin(const QString &userId, const std::vector<MissedRecord> &calls)
{
    // While the console is inactive the user is not marked as seeded, so a later login with the
    // console active can still bring the calls in.
    if (!m_active || m_seededUsers.contains(userId))
        return;
    m_seededUsers.insert(userId);
    for (const MissedRecord &record : calls)
        seedMissed(record.when, record.number);
}
