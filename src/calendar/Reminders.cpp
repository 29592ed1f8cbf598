/*
 * Joins the reminder list to its file and to a repeating timer. A change to the entries goes to
 * the list first, then to the file, and then out through the changed signal; a refused change
 * stops at the first step. Each timer tick runs check, which lets the list mark what is due and
 * then emits due for each such entry. Loading does not start the timer, so start has to be called
 * separately.
 */
#include "Reminders.h"

#include "ReminderFile.h"

#include <QCoreApplication>
#include <QFileInfo>

Reminders::Reminders(QString path, QString besideProgram, QObject *parent)
    : QObject(parent)
    , m_path(path.isEmpty() ? ReminderFile::userPath() : std::move(path))
    , m_besideProgram(std::move(besideProgram))
{
    m_timer.setInterval(kCheckInterval);
    connect(&m_timer, &QTimer::timeout, this, [this] { check(QDateTime::currentDateTime()); });
}

QString Reminders::emptyNote()
{
    return QCoreApplication::translate("Reminders", "[nie dodano notatki do tego powiadomienia]");
}

void Reminders::load()
{
    // The file beside the program is considered only while the user's own does not exist. If it
    // cannot be opened nothing is saved, so a later load tries it again.
    const bool fromProgramFolder =
        !QFileInfo::exists(m_path) && !m_besideProgram.isEmpty() && QFileInfo(m_besideProgram).isFile();
    const ReminderFile::Loaded loaded = ReminderFile::load(fromProgramFolder ? m_besideProgram : m_path);
    m_list.assign(loaded.entries);
    // The old file is taken over once: from now on the user's own is read.
    if (fromProgramFolder && loaded.opened)
        save();
    emit changed();
}

void Reminders::start()
{
    m_timer.start();
}

void Reminders::stop()
{
    m_timer.stop();
}

ReminderList::AddResult Reminders::add(const ReminderList::Draft &draft, const QDate &today)
{
    const ReminderList::AddResult result = m_list.add(draft, today);
    if (result == ReminderList::AddResult::Added) {
        save();
        emit changed();
    }
    return result;
}

bool Reminders::remove(int line)
{
    if (!m_list.remove(line))
        return false;
    save();
    emit changed();
    return true;
}

// No changed signal here: it would make the page clear and rebuild its list while that list is
// still reporting the tick.
bool Reminders::setEnabled(int line, bool enabled)
{
    return m_list.setEnabled(line, enabled);
}

bool Reminders::setNote(int line, const QString &note)
{
    if (!m_list.setNote(line, note))
        return false;
    save();
    emit changed();
    return true;
}

bool Reminders::save()
{
    return ReminderFile::save(m_path, m_list.entries());
}

void Reminders::check(const QDateTime &now)
{
    // A reminder's window may run the event loop: no tick overtakes this one.
    const bool running = m_timer.isActive();
    m_timer.stop();
    // Termin marks every due entry before the first signal goes out, so whatever a receiver does,
    // the marks are already in place.
    const QList<int> fired = m_list.Termin(now, emptyNote());
    for (int slot : fired) {
        // A copy: whoever shows it may change the list meanwhile.
        const Reminder reminder = m_list.at(slot);
        emit due(reminder);
    }
    if (!fired.isEmpty())
        emit changed();
    // Restarted only if it was running, so a direct call to check does not set a stopped timer
    // going.
    if (running)
        m_timer.start();
}
