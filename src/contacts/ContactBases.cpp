/*
 * Fills both contact bases, finds contacts by number in memory and fetches notes. A background
 * read gathers both bases in one shared Read object on the worker; its completion moves the
 * contents into m_central and m_own and emits a signal for each. reload() reads a single base on
 * the caller's thread instead. Each worker runs one job at a time, so requests that find it busy
 * are kept in m_loadAgain or m_notesWanted and started after the current job.
 */
#include "ContactBases.h"

#include "ContactBaseLoader.h"

#include "db/ServiceContactsDB.h"
#include "foundation/TBackgroundWorker.h"

#include <QMetaObject>

#include <memory>

// What one background read brings back: each base's contents and status.
struct ContactBases::Read
{
    struct Base
    {
        explicit Base(const QString &owner)
            : contents(owner)
        {
        }
        ContactBase contents; // read, indexed and searchable off the event loop's thread
        int status = 0;
    };
    DatabaseAddress database;
    Base central;
    Base own;

    Read(const DatabaseAddress &address, const QString &centralOwner, const QString &ownOwner)
        : database(address)
        , central(centralOwner)
        , own(ownOwner)
    {
    }
};

ContactBases::ContactBases(QObject *parent)
    : QObject(parent)
    , m_loader(std::make_unique<TBackgroundWorker>())
    , m_notes(std::make_unique<TBackgroundWorker>())
{
}

ContactBases::~ContactBases()
{
    // A read still running is forgotten; it ends on its own thread.
    m_loader->Terminate();
    m_notes->Terminate();
}

bool ContactBases::isLoading() const
{
    return m_loader->isBusy();
}

void ContactBases::loadInBackground()
{
    if (m_loader->isBusy()) {
        // A flag, not a count: three requests during one read lead to one further read.
        m_loadAgain = true;
        return;
    }
    startBackgroundRead();
}

void ContactBases::startBackgroundRead()
{
    // The job works on copies of the address and owners, so a login change on the event loop
    // cannot alter a read under way. Both lambdas share the object, which keeps it alive until the
    // completion has used it.
    auto read = std::make_shared<Read>(m_database, m_central.owner(), m_own.owner());
    m_loader->DoWork = [read](TBackgroundWorker *, std::uint8_t &) {
        // A failed central read does not stop the own one; each base keeps its own status.
        for (Read::Base *base : {&read->central, &read->own})
            base->status = ContactBaseLoader::load(base->contents, read->database);
    };
    m_loader->RunWorkerCompleted = [this, read](TBackgroundWorker *, std::uint8_t &) {
        applyBackgroundRead(*read);
        // Started from the event loop: this completion must not replace itself while it runs.
        if (std::exchange(m_loadAgain, false))
            QMetaObject::invokeMethod(this, &ContactBases::loadInBackground, Qt::QueuedConnection);
    };
    m_loader->RunWorkerAsync();
}

void ContactBases::applyBackgroundRead(Read &read)
{
    // A read for another login or owner is stale: its rows belong to nobody now.
    if (!(read.database == m_database))
        return;
    const std::pair<Read::Base *, ContactBase *> bases[] = {{&read.central, &m_central}, {&read.own, &m_own}};
    for (const auto &[result, base] : bases) {
        // setOwner() may have run during the read. Then that base is skipped without a signal,
        // while the other is still taken over.
        if (result->contents.owner() != base->owner())
            continue;
        // On failure the base keeps the contents it had.
        if (result->status != 0) {
            emit loadFailed(base, result->status);
            continue;
        }
        base->takeContents(std::move(result->contents));
        emit baseLoaded(base);
    }
}

int ContactBases::ensureLoaded(ContactBase &base)
{
    return base.isLoaded() ? 0 : reload(base);
}

// load() replaces the contents only after a successful read, so a failure leaves the base and its
// loaded flag as they were, and ensureLoaded() will try again if it was not loaded.
int ContactBases::reload(ContactBase &base)
{
    const int status = ContactBaseLoader::load(base, m_database);
    if (status == 0)
        emit baseLoaded(&base);
    else
        emit loadFailed(&base, status);
    return status;
}

std::optional<S_CONTACT> ContactBases::findByNumber(const QString &number, bool &isPrivate) const
{
    if (auto own = m_own.findByNumber(number)) {
        isPrivate = true;
        return own;
    }
    // Set even when the central base has no match either, so isPrivate means something only with a
    // non-empty result.
    isPrivate = false;
    return m_central.findByNumber(number);
}

QString ContactBases::noteOf(const QString &contactId) const
{
    QString note;
    ServiceContactsDB(m_database).ReadNote(contactId, note);
    return note;
}

void ContactBases::requestNote(const QString &contactId)
{
    if (m_notes->isBusy()) {
        // Ids wait in order of arrival, and one asked for twice is read twice.
        m_notesWanted.append(contactId);
        return;
    }
    auto result = std::make_shared<QString>();
    const DatabaseAddress database = m_database;
    m_notes->DoWork = [result, database, contactId](TBackgroundWorker *, std::uint8_t &) {
        ServiceContactsDB(database).ReadNote(contactId, *result);
    };
    m_notes->RunWorkerCompleted = [this, result, contactId](TBackgroundWorker *, std::uint8_t &) {
        emit noteArrived(contactId, *result);
        // Queued so that DoWork and RunWorkerCompleted are not replaced while this completion
        // runs. Each completion starts one waiting id; if another request has taken the worker by
        // then, requestNote() puts the id at the end of the list.
        if (!m_notesWanted.isEmpty())
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (!m_notesWanted.isEmpty())
                        requestNote(m_notesWanted.takeFirst());
                },
                Qt::QueuedConnection);
    };
    m_notes->RunWorkerAsync();
}
