/*
 * Turns client SMS commands and control lines into rows of the SMS table and "!SMS" or "!GSM"
 * frames for the clients. An SMS is stored first, because the insert supplies the id that the
 * frames and later state changes use. Outgoing ones then move on by timers, each step updating the
 * row before the user is told. The flag m_up decides whether lines are listed and whether sending
 * can succeed. Forwarded SMS are passed on without being stored.
 */
#include "SimGsm.h"

#include "CtiSimulator.h"
#include "SimSession.h"

#include "db/ServiceSmsDB.h"
#include "foundation/Cp1250.h"
#include "link/CommandParserGenerator.h"

#include <QTimer>

#include <optional>

namespace {
using Codec = CommandParserGenerator;

QByteArray wire(const QString &text)
{
    return Cp1250::encode(text);
}

// A user id or SMS id from the wire: decimal, at least 0, written back without
// leading zeros so that it compares with the sessions' ids.
std::optional<QString> counterOf(const QByteArray &field)
{
    bool ok = false;
    // "007" comes back as "7"; an empty field, a letter or a value beyond the range of uint gives
    // nothing.
    const uint value = field.toUInt(&ok);
    return ok ? std::optional<QString>(QString::number(value)) : std::nullopt;
}

// The text of a Base64 body in code page 1250; nothing when it is not Base64.
std::optional<QString> bodyOf(const QByteArray &field)
{
    // By default Qt skips characters that are not Base64, which would let a damaged body through
    // as different text.
    const auto decoded = QByteArray::fromBase64Encoding(field, QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? std::optional<QString>(Cp1250::decode(*decoded)) : std::nullopt;
}
} // namespace

SimGsm::SimGsm(CtiSimulator &server)
    : m_server(server)
{
}

QStringList SimGsm::usableLines() const
{
    QStringList lines;
    // Both the list sent to clients and the check in send() use this result, so a line left out
    // here cannot send either.
    for (const QString &line : m_server.config().gsmLines)
        if (!line.isEmpty() && line.size() <= kLineMax)
            lines.append(line);
    return lines;
}

QList<QByteArray> SimGsm::linesFrames() const
{
    if (!m_up)
        return {Codec::join({"!GSM", "DIS"})};
    QList<QByteArray> frames;
    for (const QString &line : usableLines())
        frames.append(Codec::join({"!GSM", "ADD", wire(line)}));
    // FIN closes the list even when there is no usable line; then it is the whole list.
    frames.append(Codec::join({"!GSM", "FIN"}));
    return frames;
}

void SimGsm::sendLines(SimSession *session)
{
    for (const QByteArray &frame : linesFrames())
        session->send(frame);
}

void SimGsm::setLinesUp(bool up)
{
    // The clients add every listed line again: a second list would double them.
    if (up == m_up)
        return;
    // Must be set before linesFrames(), which reads it to choose between the list and DIS.
    m_up = up;
    for (const QByteArray &frame : linesFrames())
        m_server.sendToAll(frame);
}

QString SimGsm::receive(const QString &line, const QString &number, const QString &userId, const QString &text)
{
    const std::optional<QString> user = counterOf(userId.toLatin1());
    if (!user)
        return QStringLiteral("błędny identyfikator użytkownika: %1").arg(userId);
    // Checked before the insert, so the caller gets a precise text instead of a general database
    // error.
    if (line.size() > kNumberColumn || number.size() > kNumberColumn || text.size() > kBodyColumn)
        return QStringLiteral("za długa linia, numer lub treść SMS");
    if (!m_up)
        return QStringLiteral("linie GSM są wyłączone (gsm-on)");
    // The id stays empty until store() fills it in; the user id is the normalised one, so "007"
    // reaches the sessions of user 7.
    Sms sms{QString(), Incoming, QDateTime::currentDateTime(), number, line, text, New, *user};
    if (!store(sms))
        return QStringLiteral("zapis SMS w bazie nieudany");
    m_server.sendToUser(sms.userId, addCommand(sms));
    return {};
}

void SimGsm::command(SimSession *session, const QByteArray &raw)
{
    // The session cuts a command at its CR; the codec wants the whole terminator.
    QByteArray frame = raw;
    if (frame.endsWith('\r'))
        frame += '\n';
    const QList<QByteArray> fields = Codec::split(frame);
    // value() gives an empty field when there is no subcommand, so such a frame ends in the log as
    // unknown.
    const QByteArray sub = fields.value(1);
    if (sub == "SEND")
        send(session, fields);
    else if (sub == "FWD")
        forward(session, fields);
    else
        m_server.log(QStringLiteral("sesja %1: nieznane polecenie SMS").arg(session->index()));
}

void SimGsm::send(SimSession *session, const QList<QByteArray> &fields)
{
    // Command, SEND, line, number and body: the count must be right before the fields are indexed
    // below.
    if (fields.size() != 5) {
        m_server.log(QStringLiteral("sesja %1: SMS SEND z %2 polami").arg(session->index()).arg(fields.size()));
        return;
    }
    QString line = Cp1250::decode(fields[2]);
    const QString number = Cp1250::decode(fields[3]);
    const std::optional<QString> body = bodyOf(fields[4]);
    if (!body || number.isEmpty() || number.size() > kNumberColumn || line.size() > kNumberColumn ||
        body->size() > kBodyColumn) {
        m_server.log(QStringLiteral("sesja %1: SMS SEND z błędnym polem").arg(session->index()));
        return;
    }
    const QStringList lines = usableLines();
    // With the lines down the field stays empty and the SMS is stored all the same, to fail later.
    if (line.isEmpty() && m_up && !lines.isEmpty())
        line = lines.first(); // any line
    // Without the line the gateway cannot send: the SMS fails as to kFailingNumber.
    const bool fails = number == QLatin1String(kFailingNumber) || !m_up || !lines.contains(line);
    // The sender is taken from the session, not from the frame.
    Sms sms{QString(), Outgoing, QDateTime::currentDateTime(), number, line, *body, Queued, session->userId};
    if (!store(sms))
        return;
    // The client first sees the SMS as Queued; the outcome chosen above follows after smsSentMs.
    m_server.sendToUser(sms.userId, addCommand(sms));
    advance(sms, fails ? Failed : Sent, m_server.config().smsSentMs);
}

// The gateway's report some time later: the state in the table, then CHG for
// the clients to read their page again; a failure comes as the SMS again with
// state 2, on which the client warns the user.
void SimGsm::advance(const Sms &sms, int state, int delayMs)
{
    // The SMS is captured by value, because the caller's copy is gone when the timer fires.
    QTimer::singleShot(delayMs, this, [this, sms, state] {
        // If the row cannot be updated, the chain ends here and the clients hear nothing of the
        // new state.
        if (!setState(sms.id, state))
            return;
        if (state == Failed) {
            Sms failed = sms;
            failed.state = Failed;
            m_server.sendToUser(sms.userId, addCommand(failed));
            return;
        }
        m_server.sendToUser(sms.userId, Codec::join({"!SMS", "CHG"}));
        // Sent leads to one more step, Delivered, which starts no other. Delivery therefore comes
        // smsSentMs + smsDeliveredMs after the SMS was queued.
        if (state == Sent)
            advance(sms, Delivered, m_server.config().smsDeliveredMs);
    });
}

void SimGsm::forward(SimSession *session, const QList<QByteArray> &fields)
{
    if (fields.size() != 9) {
        m_server.log(QStringLiteral("sesja %1: SMS FWD z %2 polami").arg(session->index()).arg(fields.size()));
        return;
    }
    const std::optional<QString> id = counterOf(fields[2]);
    const std::optional<QString> target = counterOf(fields[3]);
    // Date and time are checked by length alone, 10 and 8 characters as in "yyyy.MM.dd" and
    // "HH:mm:ss". The body is decoded just to prove that it is Base64; the original field is what
    // goes on.
    if (!id || !target || fields[4].size() != 10 || fields[5].size() != 8 || !bodyOf(fields[8])) {
        m_server.log(QStringLiteral("sesja %1: SMS FWD z błędnym polem").arg(session->index()));
        return;
    }
    // The same fields, the target's place taken by who forwarded it.
    m_server.sendToUser(*target, Codec::join({"!SMS", "FWD", wire(*id), wire(session->userId), fields[4], fields[5],
                                              fields[6], fields[7], fields[8]}));
}

bool SimGsm::store(Sms &sms)
{
    ServiceSmsDB db(m_server.config().database);
    db.direction = QString::number(sms.direction);
    // The table takes the date as yyyy-MM-dd, while addCommand() sends it to clients with dots.
    db.date = sms.at.date().toString(Qt::ISODate);
    db.time = sms.at.time().toString(QStringLiteral("HH:mm:ss"));
    db.number = sms.number;
    db.line = sms.line;
    db.body = sms.body;
    db.state = QString::number(sms.state);
    db.userId = sms.userId;
    db.forwarded = 0;
    // A status other than 0 means failure.
    if (const int status = db.InsertData()) {
        m_server.log(QStringLiteral("zapis SMS nieudany: %1").arg(status));
        return false;
    }
    // Handed back through the reference: addCommand() and setState() need the id of the new row.
    sms.id = db.id;
    return true;
}

bool SimGsm::setState(const QString &id, int state)
{
    ServiceSmsDB db(m_server.config().database);
    db.id = id;
    db.state = QString::number(state);
    if (const int status = db.UpdateData()) {
        m_server.log(QStringLiteral("zmiana stanu SMS %1 nieudana: %2").arg(id).arg(status));
        return false;
    }
    return true;
}

QByteArray SimGsm::addCommand(const Sms &sms)
{
    // The body goes through code page 1250 and then Base64, the reverse of bodyOf(), so separators
    // or line breaks in the text cannot split the frame.
    return Codec::join({"!SMS", "ADD", wire(sms.id), QByteArray::number(sms.direction),
                        wire(sms.at.toString(QStringLiteral("yyyy.MM.dd"))),
                        wire(sms.at.toString(QStringLiteral("HH:mm:ss"))), wire(sms.number), wire(sms.line),
                        QByteArray::number(sms.state), wire(sms.body).toBase64()});
}
