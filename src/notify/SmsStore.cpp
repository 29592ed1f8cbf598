/*
 * Turns "!SMS" frames from the server into SMSMSG records and keeps them in one in-memory list.
 * SMS() is the way in for live frames: it has parse() split and check the fields, then fills in
 * the display name, updates the list and raises the signals that open windows or reload a page.
 * parse() touches no member, so a frame can be checked without a store. replace(), clear() and
 * markRead() change the same list from outside and, like an accepted frame, end with changed().
 */
#include "SmsStore.h"

#include "foundation/Cp1250.h"
#include "foundation/LogInfo.h"
#include "foundation/MessageBoxService.h"
#include "link/CommandParserGenerator.h"

#include <algorithm>
#include <optional>

namespace {
using Codec = CommandParserGenerator;

// A decimal field of at least 0; 0 only when written "0".
std::optional<qint32> counterOf(const QByteArray &field)
{
    // "12" gives 12, while "", "abc", "-1" and "2147483648" give nothing, the last because it
    // overflows 32 bits.
    bool ok = false;
    const qint32 value = field.toInt(&ok);
    return ok && value >= 0 ? std::optional<qint32>(value) : std::nullopt;
}

// The text of a Base64 field (RFC 4648), in code page 1250; nothing when it is not Base64.
std::optional<QString> bodyOf(const QByteArray &field)
{
    // The strict option matters: by default Qt skips characters outside the alphabet, and a
    // damaged body would pass as a shorter text. An empty field decodes to an empty body and is
    // accepted.
    const auto decoded = QByteArray::fromBase64Encoding(field, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return Cp1250::decode(*decoded);
}

QString textOf(const QByteArray &field)
{
    return Cp1250::decode(field);
}

// Fields of an ADD: 2 id, 3 direction, 4 date, 5 time, 6 number, 7 line, 8 state, 9 body. Fields
// beyond the tenth are ignored. The record is written only after the checks pass, so a refused
// frame leaves it as it was.
int parseAdd(const QList<QByteArray> &f, SMSMSG &sms)
{
    if (f.size() < 10)
        return SmsStore::TooFewFields;
    const auto id = counterOf(f[2]);
    const auto direction = counterOf(f[3]);
    bool stateOk = false;
    const int state = f[8].toInt(&stateOk);
    const auto body = bodyOf(f[9]);
    // Eight characters is the length of a time such as "14:05:09"; what the characters are is not
    // checked.
    if (!id || !direction || f[5].size() != 8 || !stateOk || !body)
        return SmsStore::BadField;
    sms.nId = *id;
    sms.nDir = *direction;
    sms.nForward = 0;
    // "2024.05.17" is kept as "2024-05-17".
    sms.sDate = textOf(f[4]).replace(QLatin1Char('.'), QLatin1Char('-'));
    sms.sTime = textOf(f[5]);
    sms.sNumber = textOf(f[6]);
    sms.sLine = textOf(f[7]);
    sms.nState = state;
    sms.sBody = *body;
    return SmsStore::Accepted;
}

// A FWD has exactly nine fields, and the line (6) comes before the number (7), the reverse of ADD.
// It carries no state or direction, so those are set here: new, and not a sent SMS, which lets
// SMS() announce it through arrived().
int parseForward(const QList<QByteArray> &f, SMSMSG &sms)
{
    if (f.size() != 9)
        return SmsStore::TooFewFields;
    const auto id = counterOf(f[2]);
    const auto from = counterOf(f[3]);
    const auto body = bodyOf(f[8]);
    if (!id || !from || f[4].size() != 10 || f[5].size() != 8 || !body)
        return SmsStore::BadField;
    sms.nId = *id;
    sms.nForward = *from;
    sms.nDir = 0;
    sms.nState = SmsStore::kStateNew;
    sms.sDate = textOf(f[4]);
    sms.sTime = textOf(f[5]);
    sms.sLine = textOf(f[6]);
    sms.sNumber = textOf(f[7]);
    sms.sBody = *body;
    return SmsStore::Accepted;
}
} // namespace

SmsStore::SmsStore(QObject *parent)
    : QObject(parent)
{
}

// The action stays NoAction unless the frame is accepted, and an unknown subcommand ends as
// BadField. CHG has no content to read, so the record stays untouched.
int SmsStore::parse(QByteArrayView frame, SMSMSG &sms, int &action)
{
    action = NoAction;
    const QList<QByteArray> fields = Codec::split(frame);
    if (fields.size() < 2)
        return TooFewFields;
    if (fields[0] != "!SMS")
        return NotSms;
    const QByteArray &sub = fields[1];
    if (sub == "CHG") {
        action = Changed;
        return Accepted;
    }
    int result = BadField;
    if (sub == "ADD") {
        result = parseAdd(fields, sms);
        action = result == Accepted ? Added : NoAction;
    } else if (sub == "FWD") {
        result = parseForward(fields, sms);
        action = result == Accepted ? Forwarded : NoAction;
    }
    return result;
}

int SmsStore::SMS(const char *begin, const char *end, int &action)
{
    SMSMSG sms;
    const int result = parse(QByteArrayView(begin, end - begin), sms, action);
    logInfo("KOM_SMS: ParseSMS: blad=%d, iAction=%d smsmsg->nState=%d", result, action, sms.nState);
    if (result != Accepted)
        return result;
    if (action == Changed) {
        emit reloadWanted();
        emit changed();
    } else {
        if (nameOf)
            sms.name = nameOf(sms.sNumber);
        // The server reports an SMS again when its state changes: one row each.
        const auto known = std::find_if(m_messages.begin(), m_messages.end(),
                                        [&sms](const SMSMSG &kept) { return kept.nId == sms.nId; });
        // The state is looked at after the row is stored, so slots of the signals below already
        // find the SMS in messages().
        if (known != m_messages.end() && action == Added)
            *known = sms;
        else
            m_messages.append(sms);
        if (sms.nState == kStateError) {
            logInfo("KOM_SMS: SMS_STATE_ERR: blad=%d, iAction=%d smsmsg->nState=%d", result, action, sms.nState);
            emit sendFailed(sms);
            // A failed SMS goes to sendFailed() and this box, not to arrived(), whatever its
            // direction; changed() follows once ask() returns.
            MessageBoxService::ask(caption, tr("Nie udało się wysłać wiadomości SMS (odbiorca: ") + sms.sNumber + u')',
                                   MessageBoxService::Icon::Warning);
        } else if (sms.nDir != 1) {
            emit arrived(sms, action);
        }
        emit changed();
    }
    logInfo("KOM_SMS: iAction_: blad=%d, iAction=%d smsmsg->nState=%d", result, action, sms.nState);
    return Accepted;
}

void SmsStore::replace(QList<SMSMSG> messages)
{
    m_messages = std::move(messages);
    emit changed();
}

void SmsStore::clear()
{
    m_messages.clear();
    emit changed();
}

// Only a new SMS becomes done, so an error state survives being read. changed() is emitted even
// when no row matched.
void SmsStore::markRead(qint32 id)
{
    for (SMSMSG &sms : m_messages)
        if (sms.nId == id && sms.nState == kStateNew)
            sms.nState = kStateDone;
    emit changed();
}
