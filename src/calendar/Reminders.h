#pragma once

#include "ReminderList.h"

#include <QObject>
#include <QString>
#include <QTimer>

// The "Terminarz" reminders of the client: the ten slots, their file and the
// six-second check. Every change the user makes is saved at once, except the
// tick of a line; a reminder that fires is announced by `due`.
class Reminders : public QObject
{
    Q_OBJECT
public:
    static constexpr int kCheckInterval = 6000;

    // The user's file, and the file an older installation left beside the
    // program, read once while the user has none.
    explicit Reminders(QString path = QString(), QString besideProgram = QString(), QObject *parent = nullptr);

    const ReminderList &list() const { return m_list; }
    QString path() const { return m_path; }

    // Reads the file (once, at start-up) and starts the check.
    void load();
    void start();
    void stop();
    bool isRunning() const { return m_timer.isActive(); }

    ReminderList::AddResult add(const ReminderList::Draft &draft, const QDate &today);
    bool remove(int line);
    // A line's check mark; the file keeps the change at the next save.
    bool setEnabled(int line, bool enabled);
    bool setNote(int line, const QString &note);
    bool save();

    // Termin: the reminders due at `now` fire.
    void check(const QDateTime &now);
    // The note a reminder without one shows.
    static QString emptyNote();

signals:
    void changed();
    void due(const Reminder &reminder);

private:
    QString m_path;
    QString m_besideProgram;
    ReminderList m_list;
    QTimer m_timer;
};
