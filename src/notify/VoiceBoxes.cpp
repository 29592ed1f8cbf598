/*
 * Keeps one state per own telephone number and turns the states into the rows and note shown to
 * the user. loginDone fills m_boxes as Unknown and sends a STATE_GET for each number; VB then
 * stores each reported state and emits changed, the cue to read rows and note again. setSwitchedOn
 * only sends a request, so a state moves only on a report or a new loginDone. ownPhones has to be
 * set before loginDone, or no boxes are made.
 */
#include "VoiceBoxes.h"

#include "foundation/Cp1250.h"
#include "link/CommandParserGenerator.h"
#include "link/CtiLink.h"

namespace {
using Codec = CommandParserGenerator;

VoiceBox::State stateOf(const QByteArray &word)
{
    if (word == "ON")
        return VoiceBox::On;
    if (word == "OFF")
        return VoiceBox::Off;
    if (word == "UNKNOWN")
        return VoiceBox::Unknown;
    // "DISABLED", and any word the server may add.
    return VoiceBox::Disabled;
}

QString stateText(const VoiceBox &box)
{
    // Tested before the state, because such a box is stored as Disabled and would otherwise get
    // the text for an inactive box.
    if (box.unrecognised)
        return VoiceBoxes::tr("Nieznany stan poczty głosowej.");
    switch (box.state) {
    case VoiceBox::Unknown: return VoiceBoxes::tr("Pobieram stan poczty głosowej.");
    case VoiceBox::Disabled: return VoiceBoxes::tr("Nieaktywna poczta głosowa w centrali.");
    default: return VoiceBoxes::tr("Nieznany stan poczty głosowej.");
    }
}
} // namespace

VoiceBoxes::VoiceBoxes(CtiLink &link, QObject *parent)
    : QObject(parent)
    , m_link(link)
{
    m_retry.setSingleShot(true);
    m_retry.setInterval(kRetryMs);
    // The retry repeats the whole login step, so every box falls back to Unknown and is asked for
    // again, not just the one that was reported UNKNOWN.
    connect(&m_retry, &QTimer::timeout, this, [this] { loginDone(m_available); });
}

QString VoiceBoxes::unavailableText()
{
    return tr("Serwer CTI ma wyłączoną obsługę Poczty Głosowej.");
}

void VoiceBoxes::loginDone(bool switchingAvailable)
{
    m_available = switchingAvailable;
    m_boxes.clear();
    if (m_available && ownPhones) {
        for (const auto &phone : ownPhones())
            m_boxes[phone.first] = VoiceBox{phone.first, VoiceBox::Unknown};
        askAll();
    }
    emit changed();
}

void VoiceBoxes::askAll()
{
    for (const auto &entry : m_boxes)
        m_link.protocol().sendCmd(Codec::join({"!VB", "STATE_GET", Cp1250::encode(entry.first)}));
}

int VoiceBoxes::VB(const char *begin, const char *end)
{
    if (!m_available)
        return Accepted;
    const QList<QByteArray> fields = Codec::split(QByteArrayView(begin, end - begin));
    if (fields.size() != 4)
        return WrongFieldCount;
    if (fields[0] != "!VB")
        return NotVb;
    // STATE_IS is the one report; the word is not checked further.
    const auto known = m_boxes.find(Cp1250::decode(fields[2]));
    if (known != m_boxes.end()) {
        known->second.state = stateOf(fields[3]);
        // "ON" gives On and false; "DISABLED" gives Disabled and false; an unlisted word such as
        // "BUSY" gives Disabled and true.
        known->second.unrecognised = known->second.state == VoiceBox::Disabled && fields[3] != "DISABLED";
        // Starting a running timer restarts it, so several UNKNOWN reports lead to one retry, 15 s
        // after the last.
        if (known->second.state == VoiceBox::Unknown)
            m_retry.start();
    }
    emit changed();
    return Accepted;
}

void VoiceBoxes::setSwitchedOn(const QString &number, bool on)
{
    if (!m_available || number.isEmpty())
        return;
    m_link.protocol().sendCmd(
        Codec::join({"!VB", "STATE_SET", Cp1250::encode(number), on ? QByteArray("ON") : QByteArray("OFF")}));
}

QList<VoiceBoxes::Row> VoiceBoxes::rows() const
{
    QHash<QString, QString> descriptions;
    if (ownPhones)
        for (const auto &phone : ownPhones())
            descriptions.insert(phone.first, phone.second);
    QList<Row> rows;
    for (const auto &[number, box] : m_boxes) {
        Row row{number, descriptions.value(number), true, box.state == VoiceBox::On, QString()};
        // With 101 On, 102 Unknown and 103 Off the list has two rows: 101 with its mark, then a
        // row without a number carrying 102's text. 103 stays out.
        if (box.state != VoiceBox::On && box.state != VoiceBox::Off) {
            row.number.clear();
            row.checkable = false;
            row.stateText = stateText(box);
            rows.append(row);
            break;
        }
        rows.append(row);
    }
    return rows;
}

QString VoiceBoxes::note() const
{
    if (!m_available)
        return unavailableText();
    const QList<Row> shown = rows();
    return !shown.isEmpty() && !shown.last().checkable ? shown.last().stateText : QString();
}
