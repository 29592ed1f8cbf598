/*
 * Turns FO datagrams into lineReceived signals and the user's own text into such datagrams. The
 * constructor registers a handler on the UDP channel, so incoming text reaches FO(), which cuts
 * out name and text, decodes them and emits the line and then a sound request. Outgoing text
 * passes from send() through command() to the same channel and is not emitted locally.
 */
#include "Forum.h"

#include "foundation/Cp1250.h"
#include "foundation/DiagnosticLog.h"
#include "foundation/LogInfo.h"
#include "link/LoginSession.h"
#include "link/UdpChannel.h"

#include <QByteArrayView>
#include <QTime>

#include <cstring>

Forum::Forum(UdpChannel &udp, const LoginSession &session, QObject *parent)
    : QObject(parent)
    , m_udp(udp)
    , m_session(session)
{
    // The channel hands over its own NUL-terminated copy; the text ends at the first NUL.
    udp.setHandler(UdpChannel::FO, [this](char *text, int) { FO(text, text + qstrlen(text)); });
}

int Forum::FO(const char *begin, const char *end)
{
    if (DiagnosticLog::instance().udpOn())
        logInfo("Wiadomość dla forum");
    // A reversed range counts as empty, since a negative length cast to size_t would make memchr
    // search far past the buffer.
    const qsizetype size = end > begin ? end - begin : 0;
    // The first '&' ends the name and later ones stay in the text: "Jan&a&b\r" gives "Jan" and
    // "a&b".
    const auto *separator = static_cast<const char *>(std::memchr(begin, '&', size_t(size)));
    if (!separator) {
        logInfo("brak znacznika identyfikatora użytkownika");
        return 1;
    }
    const char *textBegin = separator + 1;
    const auto *lineEnd = static_cast<const char *>(std::memchr(textBegin, '\r', size_t(end - textBegin)));
    if (!lineEnd) {
        logInfo("brak końca linii");
        return 3;
    }
    // One byte is one character in the wire's code page.
    if (lineEnd - textBegin > kReceivedLimit) {
        logInfo("za długa wiadomość dla forum");
        return 4;
    }
    const QString name = Cp1250::decode(QByteArrayView(begin, separator - begin));
    const QString text = Cp1250::decode(QByteArrayView(textBegin, lineEnd - textBegin));
    emit lineReceived(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")), name, text);
    emit soundRequested(SoundEvent::Message);
    return 0;
}

void Forum::send(const QString &text)
{
    if (text.isEmpty())
        return;
    m_udp.sendDatagram(command(m_session.fullName(), text));
}

QByteArray Forum::command(const QString &name, const QString &text)
{
    // The cut comes before encoding, so it counts QString characters, and oneLine() swaps one for
    // one without lengthening the text.
    return "!FO&" + Cp1250::encode(oneLine(name)) + '&' + Cp1250::encode(oneLine(text.left(kWrittenLimit))) + "\r\n";
}

QString Forum::oneLine(QString text)
{
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}
