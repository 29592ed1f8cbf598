#pragma once

#include "foundation/SoundEvent.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class LoginSession;
class UdpChannel;

// The forum: one chat shared by the users of a CTI server. A line travels as one
// FO datagram over the UDP side channel — the client sends it to the server,
// which passes it on to every client, the sender's own too. The pane that shows
// the lines and takes the user's text observes this module.
class Forum : public QObject
{
    Q_OBJECT
public:
    // The longest text a user writes (and that leaves the client).
    static constexpr int kWrittenLimit = 160;
    // The longest text taken from the server (its 256-byte line buffer).
    static constexpr int kReceivedLimit = 254;

    Forum(UdpChannel &udp, const LoginSession &session, QObject *parent = nullptr);

    // FO, the text after "!FO&" (name `&` text CR): 0 when the line is shown,
    // else the refusal: 1 no `&`, 3 no CR, 4 a text over kReceivedLimit.
    int FO(const char *begin, const char *end);

    // Sends the user's text under the user's full name; an empty text is not sent.
    void send(const QString &text);
    // "!FO&name&text\r\n" in the wire's code page: the text cut to kWrittenLimit,
    // and neither part able to end the line early.
    static QByteArray command(const QString &name, const QString &text);

signals:
    // A line to be shown: the time it arrived ("HH:mm:ss"), the sender's name, the text.
    void lineReceived(const QString &time, const QString &name, const QString &text);
    void soundRequested(SoundEvent event);

private:
    // CR and LF become spaces: a pasted text must not split the datagram.
    static QString oneLine(QString text);

    UdpChannel &m_udp;
    const LoginSession &m_session;
};
