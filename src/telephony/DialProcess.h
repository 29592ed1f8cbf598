#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class CallEvents;
class CtiLink;

// What the dialling window does: waits for the user to lift the handset of the
// own telephone (checked every 1200 ms when the exchange dials automatically),
// then sends the dial command (or the prepared one) once, and closes 5 seconds
// after it was shown or after sending.
class DialProcess : public QObject
{
    Q_OBJECT
public:
    static constexpr int kCheckMs = 1200;
    static constexpr int kCloseMs = 5000;

    DialProcess(CtiLink &link, CallEvents &calls, QObject *parent = nullptr);

    QString number;
    QString own;
    QString name;
    // A whole command to send instead of WN ("!RE&101&\r\n", "!UH&...").
    QString prepared;
    QString selectedOwn;
    bool voip = false;

    QString description() const { return m_description; }
    bool sent() const { return m_sent; }
    void setIntervals(int checkMs, int closeMs);

    // The window became active.
    void activate();
    void checkTick();
    // Sends at once (VoIP mode, or a caller that does not wait for the handset).
    void dialNow();
    void closeTick();
    // Stops both timers and ends the process (once).
    void close();
    QTimer &checkTimer() { return m_check; }
    QTimer &closeTimer() { return m_close; }

signals:
    void descriptionChanged(const QString &text);
    void numberFieldCleared();
    void voipCallRequested(const QString &number);
    // The window is to close.
    void finished();

private:
    void send();

    CtiLink &m_link;
    CallEvents &m_calls;
    QTimer m_check;
    QTimer m_close;
    QString m_description;
    bool m_sent = false;
    bool m_closed = false;
};
