/*
 * Contacts wait in m_wanted and are read one after another: request() starts a read when the
 * worker is idle, and each completion queues readNext() for the one behind it. The read works on
 * copies and on results held by shared pointers, so it touches no member from the worker's side. A
 * failed read, with a status other than 0, emits nothing and the queue moves on.
 */
#include "CallNotes.h"

#include "db/ServiceContactsDB.h"
#include "foundation/TBackgroundWorker.h"

#include <QMetaObject>

CallNotes::CallNotes(QObject *parent)
    : QObject(parent)
    , m_worker(std::make_unique<TBackgroundWorker>())
{
}

CallNotes::~CallNotes()
{
    m_worker->Terminate();
}

void CallNotes::setDatabase(const DatabaseAddress &database)
{
    if (database == m_database)
        return;
    m_database = database;
    // The waiting ids were asked of the former database, so they are not carried over to the new
    // one.
    m_wanted.clear();
}

void CallNotes::request(const QString &contactId)
{
    if (contactId.isEmpty() || !m_database.isGiven() || m_wanted.contains(contactId))
        return;
    m_wanted.append(contactId);
    if (!m_worker->isBusy())
        readNext();
}

void CallNotes::readNext()
{
    // A read under way queues the next one when it completes.
    if (m_wanted.isEmpty() || m_worker->isBusy())
        return;
    const QString contactId = m_wanted.takeFirst();
    const DatabaseAddress database = m_database;
    auto note = std::make_shared<QString>();
    auto status = std::make_shared<int>(0);
    m_worker->DoWork = [database, contactId, note, status](TBackgroundWorker *, std::uint8_t &) {
        *status = ServiceContactsDB(database).ReadNote(contactId, *note);
    };
    m_worker->RunWorkerCompleted = [this, database, contactId, note, status](TBackgroundWorker *, std::uint8_t &) {
        // The login may have changed while the read ran, so the database it used is compared with
        // the current one.
        if (*status == 0 && database == m_database)
            emit noteRead(contactId, *note);
        // Started from the completion: the next read begins once this one has returned.
        QMetaObject::invokeMethod(this, &CallNotes::readNext, Qt::QueuedConnection);
    };
    m_worker->RunWorkerAsync();
}
