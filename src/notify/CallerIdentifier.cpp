#include "CallerIdentifier.h"

#include "foundation/LogInfo.h"
#include "contacts/ContactBase.h"
#include "db/S_CONTACT.h"
#include "telephony/PhoneStateTable.h"

namespace {

QString firstChars(const QString &text)
{
    return text.left(CallerIdentifier::kCut);
}

} // namespace

CallerIdentifier::CallerIdentifier(ContactBase &ownBase, ContactBase &centralBase, const PhoneStateTable &table,
                                   QObject *parent)
    : QObject(parent)
    , m_ownBase(ownBase)
    , m_centralBase(centralBase)
    , m_table(table)
{
}

CallerIdentifier::Offer CallerIdentifier::identify(CallInfo &info, const QString &number, const QString &own,
                                                   const QString &referrer, bool &newCall, int direction)
{
    logInfo("szukam w bazie informacji o abonencie %s", number);
    Offer offer;
    if (copyEveryClip && sources.copyToClipboard)
        sources.copyToClipboard(number);
    info[CallInfo::Number] = number;
    info[CallInfo::OwnNumber] = own;
    for (int slot = CallInfo::Name; slot <= CallInfo::SecondDescription; ++slot)
        if (slot != CallInfo::OwnNumber)
            info[CallInfo::Slot(slot)].clear();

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
    const S_CONTACT *contact = findContact(number, isPrivate);
    if (contact && isPrivate) {
        offer.notePicture = true;
        offer.addToDatabase = true;
    }

    m_lastReferrer = referrer;
    if (!referrer.isEmpty()) {
        offer.secondDescription = true;
        QString text = (m_table.find(referrer) >= 0 ? tr("Przekazuje: ") : tr("Przekazał: ")) + referrer;
        const QString name = sources.userNameOfNumber ? sources.userNameOfNumber(referrer) : QString();
        if (!name.isEmpty())
            text += QStringLiteral(", ") + name;
        info[CallInfo::SecondDescription] = text;
    }

    if (contact) {
        fillFromContact(info, *contact, newCall);
        updatePager(info, direction);
        return offer;
    }

    FoundUser found;
    if (sources.findUser && sources.findUser(number, found)) {
        info[CallInfo::Name] = found.user.userName + u' ' + found.user.userLastName;
        info[CallInfo::Description] = found.user.status;
        if (info[CallInfo::SecondDescription].isEmpty())
            info[CallInfo::SecondDescription] = presenceText(found);
        updatePager(info, direction);
        offer.addPicture = true;
        offer.addToDatabase = true;
        return offer;
    }

    const QString fastDial = sources.fastDialName ? sources.fastDialName(number) : QString();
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

const S_CONTACT *CallerIdentifier::findContact(const QString &number, bool &isPrivate)
{
    // Own contacts first; the shared base only when none of them has the number.
    if (!m_ownBase.isLoaded() && sources.loadBase)
        sources.loadBase(m_ownBase);
    if (const S_CONTACT *own = m_ownBase.findByNumber(number)) {
        isPrivate = true;
        return own;
    }
    if (!m_centralBase.isLoaded() && sources.loadBase)
        sources.loadBase(m_centralBase);
    isPrivate = false;
    return m_centralBase.findByNumber(number);
}

void CallerIdentifier::fillFromContact(CallInfo &info, const S_CONTACT &contact, bool &newCall)
{
    info[CallInfo::Name] = firstChars(contact.company + u' ' + contact.name + u' ' + contact.firstName);
    info[CallInfo::PostalCode] = firstChars(contact.postcode);
    info[CallInfo::City] = firstChars(contact.city);
    info[CallInfo::Street] = firstChars(contact.address);
    QString group = m_centralBase.groupName(contact.groupId);
    if (group.isEmpty())
        group = m_ownBase.groupName(contact.groupId);
    info[CallInfo::Description] = group;
    info[CallInfo::Note].clear();
    if (newCall && openNoteOnCall) {
        info[CallInfo::Note] = sources.noteOf ? sources.noteOf(contact.id) : QString();
        if (!info[CallInfo::Note].isEmpty()) {
            logInfo("call OtworzNotatke 1");
            if (sources.openNote)
                sources.openNote(contact.id, info[CallInfo::Number], info[CallInfo::Note]);
        }
        newCall = false;
    }
}

QString CallerIdentifier::presenceText(const FoundUser &found) const
{
    QString text = found.user.presenceText;
    if (!text.isEmpty())
        text += QStringLiteral(", ");
    if (found.user.onlineText == QLatin1String("ONLINE"))
        return text + QStringLiteral("ONLINE");
    const QDate seen = QDate::fromString(found.lastSeenDate, QStringLiteral("yyyy-MM-dd"));
    if (!seen.isValid()) {
        logInfo("(1) TryStrToDate %s - ERROR", found.lastSeenDate);
        return text;
    }
    const QDate today = sources.today ? sources.today() : QDate::currentDate();
    if (seen == today)
        return text + tr("OFFLINE od ") + found.lastSeenTime;
    if (seen < today && seen.daysTo(today) < 10)
        return text + tr("OFFLINE od ") + found.lastSeenDate + u' ' + found.lastSeenTime;
    return text;
}

void CallerIdentifier::updatePager(const CallInfo &info, int direction)
{
    if (direction == 0)
        emit pagerUpdate(info[CallInfo::Number], info[CallInfo::Name]);
}
