/*
 * Turns changes to the central contact base into text notices for other stations, and applies the
 * notices received to the local copy of that base. The Build functions write a notice and
 * SendDbNotice passes it to the send function; attach routes incoming ones to the matching Apply
 * function, which returns whether it took effect. Received changes are gathered for kBurstMs,
 * after which repaint closes the batch and emits centralChanged once.
 */
#include "Dbsynchronizer.h"

#include "ContactBase.h"

#include "foundation/Cp1250.h"
#include "link/CommandParserGenerator.h"
#include "link/UdpChannel.h"

#include <QList>
#include <QTimer>

#include <optional>

namespace {

// A receiver stops reading at the first CR, escaped or not: line breaks travel as blanks.
QByteArray field(const QString &text)
{
    // Trimming comes first, so line breaks at the ends vanish and only inner ones become blanks; a
    // CR LF pair turns into two.
    QByteArray bytes = Cp1250::encode(text.trimmed());
    bytes.replace('\r', ' ').replace('\n', ' ');
    return bytes;
}

QByteArray notice(const char *code, const QList<QByteArray> &fields)
{
    // Each code passed in already ends in "&", so the joined fields can follow it directly.
    return QByteArray(code) + CommandParserGenerator::join(fields);
}

QList<QByteArray> contactFields(const S_CONTACT &c)
{
    // The order is the wire format and must match the indexes in contactOf, where company is 9 and
    // the group 13. It differs from the order of the fields in ContactStore.
    return {field(c.id),       field(c.jobPosition),
            field(c.name),     field(c.firstName),
            field(c.phone),    field(c.home),
            field(c.mobile),   field(c.mail),
            field(c.www),      field(c.company),
            field(c.address),  field(c.city),
            field(c.postcode), QByteArray::number(c.groupId)};
}

// A payload's fields: the text up to its first CR (or its end) split at unescaped "&".
QList<QByteArray> fieldsOf(QByteArrayView payload)
{
    const qsizetype end = payload.indexOf('\r');
    const QByteArrayView text = end < 0 ? payload : payload.first(end);
    // No fields at all, so the callers' checks of the field count turn an empty payload away.
    if (text.isEmpty())
        return {};
    return CommandParserGenerator::split(text, CommandParserGenerator::kEscape, CommandParserGenerator::kSeparator,
                                         QByteArrayView());
}

// A decimal id other than 0, or 0 when the text is none.
qint64 idOf(const QByteArray &text)
{
    bool ok = false;
    const qint64 id = text.toLongLong(&ok);
    return ok ? id : 0;
}

std::optional<S_CONTACT> contactOf(QByteArrayView payload)
{
    const QList<QByteArray> f = fieldsOf(payload);
    if (f.size() != Dbsynchronizer::kContactFields || idOf(f[0]) == 0)
        return std::nullopt;
    S_CONTACT c;
    // Written anew from the number, so "007" becomes "7" and compares equal to the same id stored
    // without zeros.
    c.id = QString::number(idOf(f[0]));
    c.jobPosition = Cp1250::decode(f[1]);
    c.name = Cp1250::decode(f[2]);
    c.firstName = Cp1250::decode(f[3]);
    c.phone = Cp1250::decode(f[4]);
    c.home = Cp1250::decode(f[5]);
    c.mobile = Cp1250::decode(f[6]);
    c.mail = Cp1250::decode(f[7]);
    c.www = Cp1250::decode(f[8]);
    c.company = Cp1250::decode(f[9]);
    c.address = Cp1250::decode(f[10]);
    c.city = Cp1250::decode(f[11]);
    c.postcode = Cp1250::decode(f[12]);
    // A group that is no number is no group.
    bool ok = false;
    const int group = f[13].toInt(&ok);
    c.groupId = ok ? group : 0;
    return c;
}

// The single id of a delete notice, or 0.
qint64 singleIdOf(QByteArrayView payload)
{
    const QList<QByteArray> f = fieldsOf(payload);
    return f.size() == 1 ? idOf(f[0]) : 0;
}

} // namespace

Dbsynchronizer::Dbsynchronizer(ContactBase &central, std::function<void(const QByteArray &)> send, QObject *parent)
    : QObject(parent)
    , m_central(central)
    , m_send(std::move(send))
{
}

QByteArray Dbsynchronizer::BuildContactAdd(const S_CONTACT &contact)
{
    return notice("!DB_ADD&", contactFields(contact));
}

QByteArray Dbsynchronizer::BuildContactUpdate(const S_CONTACT &contact)
{
    return notice("!DB_UPD&", contactFields(contact));
}

QByteArray Dbsynchronizer::BuildContactDelete(const QString &id)
{
    return notice("!DB_DEL&", {field(id)});
}

QByteArray Dbsynchronizer::BuildGroupAdd(int id, const QString &name)
{
    return notice("!DBG_ADD&", {QByteArray::number(id), field(name)});
}

QByteArray Dbsynchronizer::BuildGroupDelete(int id)
{
    return notice("!DBG_DEL&", {QByteArray::number(id)});
}

bool Dbsynchronizer::ApplyContactAdd(QByteArrayView payload, ContactBase &central)
{
    const std::optional<S_CONTACT> contact = contactOf(payload);
    // The sender's own notice coming back finds its contact already there.
    if (!contact || central.indexOfId(contact->id) >= 0)
        return false;
    central.append(*contact);
    return true;
}

bool Dbsynchronizer::ApplyContactUpdate(QByteArrayView payload, ContactBase &central)
{
    const std::optional<S_CONTACT> contact = contactOf(payload);
    // Stops at an unreadable payload; otherwise the base's own answer tells whether anything was
    // updated.
    return contact && central.update(*contact);
}

bool Dbsynchronizer::ApplyContactDelete(QByteArrayView payload, ContactBase &central)
{
    const qint64 id = singleIdOf(payload);
    if (id == 0)
        return false;
    const QString text = QString::number(id);
    // An unknown id reports no change, so the notice alone does not make the lists repaint.
    if (central.indexOfId(text) < 0)
        return false;
    central.remove({text});
    return true;
}

bool Dbsynchronizer::ApplyGroupAdd(QByteArrayView payload, ContactBase &central)
{
    const QList<QByteArray> f = fieldsOf(payload);
    const qint64 id = f.size() == 2 ? idOf(f[0]) : 0;
    // An id beyond the range of int is refused, since narrowing would hit another group:
    // 4294967297 would become 1.
    if (id == 0 || id != qint64(int(id)))
        return false;
    central.addGroup(int(id), Cp1250::decode(f[1]));
    return true;
}

bool Dbsynchronizer::ApplyGroupDelete(QByteArrayView payload, ContactBase &central)
{
    const qint64 id = singleIdOf(payload);
    if (id == 0 || id != qint64(int(id)))
        return false;
    // The entry stays with an empty name: the group's contacts show no group.
    central.addGroup(int(id), QString());
    return true;
}

void Dbsynchronizer::attach(UdpChannel &udp)
{
    const auto take = [this](bool (*apply)(QByteArrayView, ContactBase &)) {
        // Captures apply by value, as the handler is called long after take is gone. The length is
        // ignored and the view measures the text itself, so the text has to end in a zero byte.
        return [this, apply](char *text, int) {
            // Notices come in bursts: the list is compacted and filtered once per burst.
            m_central.beginChanges();
            applied(apply(QByteArrayView(text), m_central));
        };
    };
    udp.setHandler(UdpChannel::DB_ADD, take(&ApplyContactAdd));
    udp.setHandler(UdpChannel::DB_UPD, take(&ApplyContactUpdate));
    udp.setHandler(UdpChannel::DB_DEL, take(&ApplyContactDelete));
    udp.setHandler(UdpChannel::DBG_ADD, take(&ApplyGroupAdd));
    udp.setHandler(UdpChannel::DBG_DEL, take(&ApplyGroupDelete));
    connect(&udp, &UdpChannel::sharedContactsCleared, this, &Dbsynchronizer::emptied);
}

void Dbsynchronizer::SendDbNotice(const QByteArray &notice)
{
    // An empty function would throw when called; without a sender the notice is dropped.
    if (m_send)
        m_send(notice);
}

void Dbsynchronizer::applied(bool changed)
{
    // The burst ends a moment after its first notice; the lists follow then.
    if (!m_repaintDue) {
        m_repaintDue = true;
        QTimer::singleShot(kBurstMs, this, &Dbsynchronizer::repaint);
    }
    if (changed)
        m_changed = true;
}

void Dbsynchronizer::repaint()
{
    m_repaintDue = false;
    // A burst begun by emptied() alone has no open changes to end. After several notices this
    // still runs once, so repeated beginChanges calls must not need an endChanges each.
    if (m_central.inChanges())
        m_central.endChanges();
    if (!m_changed)
        return;
    // Cleared before the signal, so a change arriving while the slots run is kept for the next
    // burst.
    m_changed = false;
    emit centralChanged();
}

void Dbsynchronizer::emptied()
{
    // Only the contacts go; the groups are handed back in and stay.
    m_central.reset({}, m_central.groups());
    applied(true);
}
