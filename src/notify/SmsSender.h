#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class ContactBase;
class CtiLink;
class GsmLines;
class LoginSession;

// Sending an SMS from a window: the recipients (a number, or every member of a
// shared contact group by its mobile number), the line, the text as the gateway
// takes it (160 characters, Polish letters made plain), the checks, and SMS SEND.
class SmsSender : public QObject
{
    Q_OBJECT
public:
    static constexpr int kTextMax = 160;
    static constexpr int kNumberMax = 14;

    enum class Outcome { Sent, Stopped, SomeSkipped };

    SmsSender(CtiLink &link, GsmLines &lines, LoginSession &session, const ContactBase &central,
              QObject *parent = nullptr);

    // The text as sent: at most 160 characters, ą→a, Ł→L and the like, and a
    // visible "?" for each character code page 1250 cannot carry.
    static QString plainText(const QString &text);
    static QByteArray sendCommand(const QString &line, const QString &number, const QString &text);

    // The recipients of `numberOrGroup`: a shared group's members' mobile numbers
    // (empty ones kept, to be counted), else the number itself.
    QStringList recipients(const QString &numberOrGroup, bool &group) const;
    // Sends to every recipient; boxes say what stopped it or what was skipped.
    // `caption` is the main window's.
    Outcome send(const QString &numberOrGroup, const QString &replyLine, const QString &text, const QString &caption);
    // Why a number cannot be sent to; empty when it can.
    QString refusal(const QString &number) const;

private:
    CtiLink &m_link;
    GsmLines &m_lines;
    LoginSession &m_session;
    const ContactBase &m_central;
};
