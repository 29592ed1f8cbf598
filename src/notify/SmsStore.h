#pragma once

#include "db/SMSMSG.h"

#include <QList>
#include <QObject>

#include <functional>

// The user's SMS as the server reports them (SMS ADD, FWD, CHG) and as the
// history's SMS page loads them; the handler's checks and results.
class SmsStore : public QObject
{
    Q_OBJECT
public:
    enum Result { Accepted = 0, NotSms = 1, TooFewFields = 2, BadField = 3 };
    enum Action { NoAction = 0, Added = 1, Forwarded = 2, Changed = 3 };
    static constexpr int kStateNew = 0;
    static constexpr int kStateDone = 1;
    static constexpr int kStateError = 2;

    explicit SmsStore(QObject *parent = nullptr);

    // The display name of a number (the full search), asked for each new SMS.
    std::function<QString(const QString &)> nameOf;
    // The title of the box that reports a failed SMS (the main window's caption).
    QString caption = QStringLiteral("Ostrel");

    // One SMS frame from "!SMS" to its line end; `action` tells what it was.
    int SMS(const char *begin, const char *end, int &action);
    // Parses without storing (tests, fuzzing).
    static int parse(QByteArrayView frame, SMSMSG &sms, int &action);

    const QList<SMSMSG> &messages() const { return m_messages; }
    // A page loaded from the database takes the list's place.
    void replace(QList<SMSMSG> messages);
    void clear();
    void markRead(qint32 id);

signals:
    // A new SMS for the user, or one forwarded to him: its window opens (unless
    // it is one he sent, or an error report).
    void arrived(const SMSMSG &sms, int action);
    // A sent SMS failed.
    void sendFailed(const SMSMSG &sms);
    // The states of sent SMS changed: the shown page is read again.
    void reloadWanted();
    void changed();

private:
    QList<SMSMSG> m_messages;
};
