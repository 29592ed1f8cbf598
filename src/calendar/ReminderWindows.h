#pragma once

#include <QDate>
#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>

class MessageWindowCount;
class Settings;
class SoundPlayer;
class TFormMaxMsgWindows;
class TFormWiadomosc;
struct Reminder;

// A due reminder's announcement: the calendar sound and the reminder kind of
// the message window, within the client's limit of open message windows. The
// sound stops when its window closes.
class ReminderWindows : public QObject
{
    Q_OBJECT
public:
    ReminderWindows(MessageWindowCount &count, Settings &settings, SoundPlayer &sounds, QObject *parent = nullptr);
    ~ReminderWindows() override;

    // The window, or null (and the limit dialog) when too many are open.
    TFormWiadomosc *announce(const Reminder &reminder, const QDate &today);
    QList<TFormWiadomosc *> windows() const;
    TFormMaxMsgWindows &limitDialog();
    void closeAll();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void stopSoundAfterLast();

    MessageWindowCount &m_count;
    Settings &m_settings;
    SoundPlayer &m_sounds;
    QList<QPointer<TFormWiadomosc>> m_windows;
    std::unique_ptr<TFormMaxMsgWindows> m_limitDialog;
};
