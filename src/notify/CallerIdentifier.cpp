/*
 * Names the other party of a call by trying sources in a fixed order and stopping at the first
 * that matches: the own number, a redial mark, a missing number, contacts, users, then fast-dial
 * names. Along the way it fills the slots of the caller's CallInfo and collects an Offer, which
 * identifyCall sends on as a signal. The pager is updated on the paths that name a caller, but not
 * for the own number or a redial.
 */
#include "CallerIdentifier.h"

#include "consoles/UsersDirectory.h"
#include "contacts/ContactBases.h"
#include "db/S_CONTACT.h"
#include "foundation/LocalDay.h"
#include "foundation/LogInfo.h"
#include "telephony/NameLookup.h"
#include "telephony/PhoneStateTable.h"

namespace {

QString firstChars(const QString &text)
{
    return text.left(CallerIdentifier::kCut);
}

} // namespace

CallerIdentifier::CallerIdentifier(const ContactBases &bases, const UsersDirectory &users, const NameLookup &names,
                                   const PhoneStateTable &table, QObject *parent)
    : QObject(parent)
    , m_bases(bases)
    , m_users(users)
    , m_names(names)
    , m_table(table)
{
}

void CallerIdentifier::identifyCall(CallInfo &info, const QString &number, const QString &own, const QString &referrer,
                                    bool &newCall, int direction)
{
    emit offerChanged(identify(info, number, own, referrer, newCall, direction));
}

CallerIdentifier::Offer CallerIdentifier::identify(CallInfo &info, const QString &number, const QString &own,
                                                   const QString &referrer, bool &newCall, int direction)
{
    logInfo("szukam w bazie informacji o abonencie %s", number);
    Offer offer;
    // Comes before the early returns, so it is also emitted for an empty number or a redial.
    if (copyEveryClip)
        emit clipboardCopyRequested(number);
    info[CallInfo::Number] = number;
    info[CallInfo::OwnNumber] = own;
    // Clears what an earlier call left behind, because the branches below fill only some slots.
    // The own number, just stored, is spared; Number must lie outside this range, as updatePager
    // reads it later.
    for (int slot = CallInfo::Name; slot <= CallInfo::SecondDescription; ++slot)
        if (slot != CallInfo::OwnNumber)
            info[CallInfo::Slot(slot)].clear();

    // Without the empty test, a call with neither number known would count as a return from hold.
    if (!number.isEmpty() && number == own) {
        info[CallInfo::Name] = tr("powrót z HOLD");
        return offer;
    }
    if (number.contains(QLatin1String("REDIAL")))
        return offer;
    if (number.isEmpty()) {
        info[CallInfo::Name] = tr("numer nieznany (brak CLIP)");
        offer.addToDatabase = true;
        updatePager(info, direction);
        return offer;
    }

    bool isPrivate = false;
    const std::optional<S_CONTACT> contact = m_bases.findByNumber(number, isPrivate);
    // A private contact can still be added to the database; a shared one gets neither offer.
    if (contact && isPrivate) {
        offer.notePicture = true;
        offer.addToDatabase = true;
    }

    m_lastReferrer = referrer;
    if (!referrer.isEmpty()) {
        offer.secondDescription = true;
        // A referrer found in the phone state table is described in the present tense, any other
        // in the past tense. The name follows after a comma if one is known.
        QString text = (m_table.find(referrer) >= 0 ? tr("Przekazuje: ") : tr("Przekazał: ")) + referrer;
        const QString name = m_names.nameOfNumber(referrer);
        if (!name.isEmpty())
            text += QStringLiteral(", ") + name;
        info[CallInfo::SecondDescription] = text;
    }

    if (contact) {
        fillFromContact(info, *contact, newCall);
        updatePager(info, direction);
        return offer;
    }

    if (const S_USER *user = m_users.findByPhone(number)) {
        info[CallInfo::Name] = user->userName + u' ' + user->userLastName;
        info[CallInfo::Description] = user->status;
        // The forwarding text set above takes precedence; presence is shown only if the slot is
        // still empty.
        if (info[CallInfo::SecondDescription].isEmpty())
            info[CallInfo::SecondDescription] = presenceText(*user);
        updatePager(info, direction);
        offer.addPicture = true;
        offer.addToDatabase = true;
        return offer;
    }

    // The fast-dial source is optional; a missing source and an empty name both end in the unknown
    // caller below.
    const QString fastDial = m_fastDial ? m_fastDial->nameOfNumber(number) : QString();
    offer.addToDatabase = true;
    if (!fastDial.isEmpty()) {
        info[CallInfo::Name] = fastDial;
        offer.addPicture = true;
    } else {
        info[CallInfo::Name] = tr("[nieznany]");
    }
    updatePager(info, direction);
    return offer;
}

void CallerIdentifier::fillFromContact(CallInfo &info, const S_CONTACT &contact, bool &newCall)
{
    // The parts are joined first and cut to 23 characters together: a company of 15 leaves 7 after
    // the space for both names.
    info[CallInfo::Name] = firstChars(contact.company + u' ' + contact.name + u' ' + contact.firstName);
    info[CallInfo::PostalCode] = firstChars(contact.postcode);
    info[CallInfo::City] = firstChars(contact.city);
    info[CallInfo::Street] = firstChars(contact.address);
    // The central base is asked first, so its name wins if both bases know the group id.
    QString group = m_bases.central().groupName(contact.groupId);
    if (group.isEmpty())
        group = m_bases.own().groupName(contact.groupId);
    info[CallInfo::Description] = group;
    info[CallInfo::Note].clear();
    // newCall refers to the caller's flag, so clearing it keeps a repeated identification of the
    // same call from asking for the note again.
    if (newCall && openNoteOnCall) {
        // The note is read off the ringing path; its window opens when it has text.
        emit noteOnCallWanted(contact.id, info[CallInfo::Number]);
        newCall = false;
    }
}

QString CallerIdentifier::presenceText(const S_USER &user) const
{
    QString text = user.presenceText;
    if (!text.isEmpty())
        text += QStringLiteral(", ");
    if (user.onlineText == QLatin1String("ONLINE"))
        return text + QStringLiteral("ONLINE");
    // "yyyy-MM-dd" exactly; the ISO form is read without the general date parser.
    const QDate seen = user.lastSeenDate.size() == 10 ? QDate::fromString(user.lastSeenDate, Qt::ISODate) : QDate();
    if (!seen.isValid()) {
        logInfo("(1) TryStrToDate %s - ERROR", user.lastSeenDate);
        return text;
    }
    // The replaceable clock lets the day limits below be checked against a fixed day.
    const QDate day = today ? today() : LocalDay::today();
    if (seen == day)
        return text + tr("OFFLINE od ") + user.lastSeenTime;
    // Seen nine days ago is still shown with its date, ten days ago is not. A date in the future
    // fails the first test and adds nothing.
    if (seen < day && seen.daysTo(day) < 10)
        return text + tr("OFFLINE od ") + user.lastSeenDate + u' ' + user.lastSeenTime;
    return text;
}

void CallerIdentifier::updatePager(const CallInfo &info, int direction)
{
    // Reads the Name slot, so callers fill it first. Directions other than 0 leave the pager
    // alone.
    if (direction == 0)
        emit pagerUpdate(info[CallInfo::Number], info[CallInfo::Name]);
}
