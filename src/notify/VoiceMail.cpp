/*
 * Mirrors the server's list of voice mail messages and drives the blinking indicator from it. VM
 * splits a frame, hands it to the handler for its subcommand and, when that accepts it, calls
 * afterChange, which starts or stops the indicator and emits changed. play and remove only send
 * commands; the list itself changes through VM frames and clear. The two timers work as a pair:
 * m_indicator says whether blinking is wanted, and m_blink toggles the picture and stops itself
 * once m_indicator has stopped.
 */
#include "VoiceMail.h"

#include "foundation/Cp1250.h"
#include "foundation/LogInfo.h"
#include "link/CommandParserGenerator.h"
#include "link/CtiLink.h"

#include <optional>

namespace {
using Codec = CommandParserGenerator;

// A decimal field; 0 only when written "0".
std::optional<qint32> integerOf(const QByteArray &field)
{
    bool ok = false;
    const qint32 value = field.toInt(&ok);
    return ok ? std::optional<qint32>(value) : std::nullopt;
}

QString textOf(const QByteArray &field)
{
    return Cp1250::decode(field);
}
} // namespace

VoiceMail::VoiceMail(CtiLink &link, QObject *parent)
    : QObject(parent)
    , m_link(link)
{
    m_indicator.setInterval(kIndicatorMs);
    m_blink.setInterval(kBlinkMs);
    connect(&m_indicator, &QTimer::timeout, this, &VoiceMail::indicatorTick);
    connect(&m_blink, &QTimer::timeout, this, &VoiceMail::blinkTick);
}

int VoiceMail::indexOf(qint32 id) const
{
    for (int i = 0; i < m_messages.size(); ++i)
        if (m_messages[i].id == id)
            return i;
    return -1;
}

bool VoiceMail::hasNew() const
{
    for (const VMmessage &message : m_messages)
        if (message.attribute == VMmessage::kNew)
            return true;
    return false;
}

// clearRequested is only ever set to true here, so the caller initialises it. A frame that finds
// the list out of step still returns Accepted, and afterChange then announces the emptied list.
int VoiceMail::VM(const char *begin, const char *end, bool &clearRequested)
{
    const QList<QByteArray> fields = Codec::split(QByteArrayView(begin, end - begin));
    if (fields.size() < 2)
        return WrongFieldCount;
    if (fields[0] != "!VM")
        return NotVm;
    int result = BadField;
    const QByteArray &sub = fields[1];
    if (sub == "ADD")
        result = add(fields, clearRequested);
    else if (sub == "DEL")
        result = removeReported(fields);
    else if (sub == "UPD")
        result = update(fields, clearRequested);
    else if (sub == "CLR")
        result = fields.size() == 2 ? Accepted : WrongFieldCount;
    if (sub == "CLR" && result == Accepted)
        m_messages.clear();
    if (result == Accepted)
        afterChange();
    return result;
}

int VoiceMail::add(const QList<QByteArray> &fields, bool &clearRequested)
{
    if (fields.size() != 9)
        return WrongFieldCount;
    const auto id = integerOf(fields[2]);
    const QByteArray &date = fields[3];
    const auto attribute = integerOf(fields[7]);
    const auto playable = integerOf(fields[8]);
    // The size check keeps the date slices below within the field; its six characters are not
    // checked to be digits.
    if (!id || *id < 0 || date.size() != 6 || !attribute || !playable)
        return BadField;
    VMmessage message;
    // "050324" becomes "2024.03.05".
    message.id = *id;
    // DDMMYY as 20YY.MM.DD.
    message.date = QStringLiteral("20") + textOf(date.mid(4, 2)) + QLatin1Char('.') + textOf(date.mid(2, 2)) +
                   QLatin1Char('.') + textOf(date.left(2));
    message.time = textOf(fields[4]);
    message.box = textOf(fields[5]);
    message.caller = textOf(fields[6]);
    message.attribute = *attribute;
    message.playable = *playable;
    const int known = indexOf(message.id);
    // The id identifies a message. A repeated ADD for the same box refreshes just the playable
    // flag and keeps the stored attribute; the same id in another box means the two lists
    // disagree.
    if (known < 0) {
        m_messages.append(message);
    } else if (m_messages[known].box == message.box) {
        m_messages[known].playable = message.playable;
    } else {
        outOfStep(clearRequested);
    }
    return Accepted;
}

int VoiceMail::removeReported(const QList<QByteArray> &fields)
{
    if (fields.size() != 4)
        return WrongFieldCount;
    // The id is the last field here, after the box, whereas UPD carries it in fields[2].
    const auto id = integerOf(fields[3]);
    if (!id || *id < 0)
        return BadField;
    // An id that is not held needs no resend, since the message is gone from the list either way.
    const int known = indexOf(*id);
    if (known >= 0)
        m_messages.removeAt(known);
    return Accepted;
}

int VoiceMail::update(const QList<QByteArray> &fields, bool &clearRequested)
{
    if (fields.size() != 4)
        return WrongFieldCount;
    const auto id = integerOf(fields[2]);
    const auto attribute = integerOf(fields[3]);
    if (!id || *id < 0 || !attribute)
        return BadField;
    const int known = indexOf(*id);
    if (known >= 0)
        m_messages[known].attribute = *attribute;
    else
        outOfStep(clearRequested);
    return Accepted;
}

// Drops all rows, including those that were right, and the message that revealed the mismatch is
// not added either; the list fills again from the server's repeated ADD frames.
void VoiceMail::outOfStep(bool &clearRequested)
{
    logInfo("Poczta głosowa: lista niezgodna z serwerem, proszę o ponowne przesłanie");
    m_messages.clear();
    clearRequested = true;
}

void VoiceMail::clear()
{
    m_messages.clear();
    afterChange();
}

void VoiceMail::afterChange()
{
    if (hasNew()) {
        // Restarting a running timer would begin its 30 s again, so frequent list changes could
        // keep putting off the tick.
        if (!m_indicator.isActive())
            m_indicator.start();
    } else {
        // m_blink is left running on purpose of blinkTick's check: its next tick finds m_indicator
        // stopped, hides the picture and ends the blinking.
        m_indicator.stop();
        showIndicator(false);
    }
    emit changed();
}

void VoiceMail::indicatorTick()
{
    if (m_messages.isEmpty()) {
        showIndicator(false);
        return;
    }
    // The picture first appears 30 s after a new message, then toggles every 1.5 s. Each later
    // tick shows it again and restarts the blink interval.
    showIndicator(true);
    m_blink.start();
}

void VoiceMail::blinkTick()
{
    if (!m_indicator.isActive()) {
        showIndicator(false);
        m_blink.stop();
        return;
    }
    showIndicator(!m_indicatorShown);
}

void VoiceMail::showIndicator(bool shown)
{
    // indicatorChanged goes out on real changes only, so callers may ask for the same state
    // repeatedly.
    if (m_indicatorShown == shown)
        return;
    m_indicatorShown = shown;
    emit indicatorChanged(shown);
}

void VoiceMail::play(const VMmessage &message)
{
    m_link.protocol().sendCmd(Codec::join({"!VM", "LIS", Cp1250::encode(message.box), QByteArray::number(message.id)}));
}

void VoiceMail::remove(const QList<VMmessage> &messages)
{
    // One command per message; the rows stay until the server's DEL reports arrive.
    for (const VMmessage &message : messages)
        m_link.protocol().sendCmd(
            Codec::join({"!VM", "DEL", Cp1250::encode(message.box), QByteArray::number(message.id)}));
}
