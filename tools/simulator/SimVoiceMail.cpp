/*
 * Keeps the messages of all boxes in one list, oldest first, with ids from a single counter.
 * Client requests enter through command(), which hands them to the playing, deleting, listing or
 * state methods. Changes to a message are announced to the owner of its box, while lists and
 * states go to the session that asked.
 */
#include "SimVoiceMail.h"

#include "CtiSimulator.h"
#include "SimExchange.h"
#include "SimSession.h"

#include "foundation/Cp1250.h"
#include "link/CommandParserGenerator.h"

#include <QDateTime>
#include <QTimer>

namespace {
using Codec = CommandParserGenerator;

QByteArray wire(const QString &text)
{
    return Cp1250::encode(text);
}
} // namespace

SimVoiceMail::SimVoiceMail(CtiSimulator &server)
    : m_server(server)
{
}

QByteArray SimVoiceMail::addCommand(const Message &message)
{
    return Codec::join({"!VM", "ADD", QByteArray::number(message.id), wire(message.date), wire(message.time),
                        wire(message.box), wire(message.caller), QByteArray::number(message.attribute), "0"});
}

void SimVoiceMail::add(const QString &box, const QString &caller)
{
    const QDateTime now = QDateTime::currentDateTime();
    Message message{
        m_nextId++, now.toString(QStringLiteral("ddMMyy")), now.toString(QStringLiteral("HH:mm")), box, caller, 1};
    // Stored and announced before the box is trimmed, so the owner sees the new ADD first and the
    // DEL of an older message after it.
    m_messages.append(message);
    m_server.sendToOwnerOf(box, addCommand(message));
    // A box holds so many messages; the oldest goes first.
    qsizetype inBox = 0;
    for (const Message &kept : std::as_const(m_messages))
        inBox += kept.box == box ? 1 : 0;
    // Messages are only appended, so a scan from the front meets the oldest first. With 20
    // allowed, the 21st makes inBox 21, one removal brings it to 20 and the loop ends. The step
    // back of i is needed because removal moves the next message into the freed place.
    for (qsizetype i = 0; inBox > kBoxSize && i < m_messages.size(); ++i) {
        if (m_messages[i].box == box) {
            remove(box, m_messages[i].id);
            --inBox;
            --i;
        }
    }
}

void SimVoiceMail::sendList(SimSession *session)
{
    for (const Message &message : std::as_const(m_messages))
        if (m_server.ownerOf(message.box) == session->userId)
            session->send(addCommand(message));
}

void SimVoiceMail::command(SimSession *session, const QByteArray &code, const QList<QByteArray> &fields)
{
    // value() yields an empty field where the command is too short. A missing or non-numeric id
    // becomes 0, which matches no message because ids start at 1.
    const QByteArray sub = fields.value(0);
    const QString number = Cp1250::decode(fields.value(1));
    if (code == "VM" && sub == "LIS")
        play(number, fields.value(2).toInt());
    else if (code == "VM" && sub == "DEL")
        remove(number, fields.value(2).toInt());
    else if (code == "VM" && sub == "CLR") {
        // CLR deletes nothing from m_messages; the whole list is sent again behind it.
        session->send("!VM&CLR\r\n");
        sendList(session);
    } else if (code == "VB" && sub == "STATE_GET") {
        reportState(session, number);
    } else if (code == "VB" && sub == "STATE_SET") {
        // Only "OFF" switches a box off; other text, or none, switches it on.
        m_switchedOff.insert(number, fields.value(2).trimmed() == "OFF");
        reportState(session, number);
    }
}

void SimVoiceMail::reportState(SimSession *session, const QString &number)
{
    // DISABLED wins over a stored switch, and an internal number never switched reads false, hence
    // ON.
    const QByteArray state = !m_server.isInternal(number)  ? QByteArray("DISABLED")
                             : m_switchedOff.value(number) ? QByteArray("OFF")
                                                           : QByteArray("ON");
    session->send(Codec::join({"!VB", "STATE_IS", wire(number), state}));
}

// The exchange rings the box's telephone and plays the message once it is lifted;
// a message heard is kept as saved.
void SimVoiceMail::play(const QString &box, int id)
{
    for (Message &message : m_messages) {
        if (message.id != id || message.box != box)
            continue;
        SimExchange &exchange = m_server.exchange();
        exchange.ringInternal(QString::fromLatin1(kServiceNumber), box);
        // Uses m_server as context, so the callback is dropped if the server is destroyed first.
        // The box is captured by copy because the parameter is gone when the timer fires.
        QTimer::singleShot(kRingMs, &m_server, [&exchange, box] {
            if (exchange.state(box) == SimExchange::Ringing)
                exchange.miss(box);
        });
        // Playing a message again sends no second UPD.
        if (message.attribute != 2) {
            message.attribute = 2;
            m_server.sendToOwnerOf(box, Codec::join({"!VM", "UPD", QByteArray::number(id), "2"}));
        }
        return;
    }
}

void SimVoiceMail::remove(const QString &box, int id)
{
    for (qsizetype i = 0; i < m_messages.size(); ++i) {
        if (m_messages[i].id == id && m_messages[i].box == box) {
            m_messages.removeAt(i);
            m_server.sendToOwnerOf(box, Codec::join({"!VM", "DEL", wire(box), QByteArray::number(id)}));
            return;
        }
    }
}
