#include "ContactImport.h"

#include "ContactBases.h"
#include "ContactFileReader.h"

#include "db/ContactImportDB.h"
#include "db/DbErrorText.h"
#include "db/SqlQuote.h"
#include "foundation/LogInfo.h"
#include "foundation/MessageBoxService.h"
#include "foundation/TBackgroundWorker.h"

#include <QHash>
#include <QPointer>
#include <QSet>

#include <cmath>
#include <vector>

// One run: what the job takes, and what it brings back to the main thread.
struct ContactImport::Work
{
    Job job;
    DatabaseAddress database;
    QString owner;
    QString caption;
    QHash<QString, int> groups;  // the own base's groups by name, and those made here
    QSet<QString> refusedGroups; // asked for once each
    std::vector<std::pair<int, QString>> newGroups;
    std::vector<S_CONTACT> added;
    int inserted = 0;
    int failed = 0;
};

ContactImport::ContactImport(ContactBases &bases, QObject *parent)
    : QObject(parent)
    , m_bases(bases)
    , m_worker(std::make_shared<TBackgroundWorker>())
{
}

ContactImport::~ContactImport()
{
    // A run still going is forgotten: it stops at its next row, its rows
    // uncommitted, and its job keeps the worker alive until then.
    m_worker->RunWorkerCompleted = nullptr;
    m_worker->DoWork = nullptr;
    m_worker->Terminate();
}

bool ContactImport::isRunning() const
{
    return m_worker->isBusy();
}

QString ContactImport::resultCaption()
{
    return tr("Import kontaktów");
}

QString ContactImport::resultMessage(int inserted, int failed)
{
    if (failed > 0)
        return tr("Lista kontaktów zaimportowana z pominieciem pustych, powtórzonych i błędnych rekordów.\r\n"
                  "Zaimportowano %1 wpisów, %2 błędów importu rekordu.")
            .arg(inserted)
            .arg(failed);
    if (inserted > 0)
        return tr("Lista kontaktów zaimportowana (kontaktów: ") + QString::number(inserted) + u')';
    return tr("Z pliku nie został zaimportowany żaden wpis");
}

bool ContactImport::start(const Job &job)
{
    ContactBase &own = m_bases.own();
    if (isRunning() || own.owner().isEmpty() || own.owner() == u"0")
        return false;
    // The groups are looked up by name: the base must hold them all first.
    if (!own.isLoaded())
        m_bases.ensureLoaded(own);
    auto work = std::make_shared<Work>();
    work->job = job;
    work->job.columnCount = qBound(0, job.columnCount, ContactFileFormat::kMaxColumns);
    work->database = m_database;
    work->owner = own.owner();
    work->caption = m_caption;
    for (const auto &[id, name] : own.groups())
        work->groups.insert(name, id);
    m_inserted = 0;
    m_failed = 0;
    // The job holds the worker (its SynchronizeVCL and IsTerminated) for as long as it runs.
    const QPointer<ContactImport> self(this);
    const Progress progress = [self](int percent) {
        if (self)
            emit self->progressChanged(percent);
    };
    m_worker->DoWork = [work, progress, keep = m_worker](TBackgroundWorker *, std::uint8_t &) {
        insertRows(*work, *keep, progress);
        logInfo("Import kontaktów: %d wpisów, %d błędów", work->inserted, work->failed);
    };
    m_worker->RunWorkerCompleted = [this, work](TBackgroundWorker *, std::uint8_t &) {
        m_worker->DoWork = nullptr; // lets the worker go with its owner
        complete(*work);
    };
    m_worker->RunWorkerAsync();
    return true;
}

// On the worker's thread: touches nothing of the main thread but through SynchronizeVCL.
void ContactImport::insertRows(Work &work, TBackgroundWorker &worker, const Progress &progress)
{
    const Job &job = work.job;
    const qsizetype lines = ContactFileReader::countLines(job.body);
    ContactImportDB db(work.database);
    const bool attached = db.begin() == 0;
    qsizetype position = 0;
    QStringView line;
    int shown = 0;
    for (qsizetype index = 0; ContactFileReader::nextLine(job.body, position, line); ++index) {
        if (worker.IsTerminated())
            return;
        const int percent = int(std::lround(double(index) / double(lines) * 100.0));
        if (percent > shown) {
            shown = percent;
            worker.SynchronizeVCL([&progress, percent] { progress(percent); });
        }
        ContactFileReader::Row row = ContactFileReader::readRow(line, job.separator, job.columnCount, job.fields);
        if (row.outcome == ContactFileReader::Row::Empty)
            continue;
        if (row.outcome == ContactFileReader::Row::TooLong || !attached) {
            ++work.failed;
            continue;
        }
        row.contact.groupId = groupOf(work, db, SqlQuote(row.group), worker);
        if (db.insertContact(row.contact, row.note, work.owner, row.contact.id) != 0) {
            ++work.failed;
            continue;
        }
        ++work.inserted;
        work.added.push_back(std::move(row.contact));
    }
    if (attached && db.commit() != 0) {
        // Nothing lasted: every row inserted counts as failed.
        work.failed += std::exchange(work.inserted, 0);
        work.added.clear();
        work.newGroups.clear();
    }
}

qint32 ContactImport::groupOf(Work &work, ContactImportDB &db, const QString &name, TBackgroundWorker &worker)
{
    if (name.isEmpty() || work.refusedGroups.contains(name))
        return 0;
    if (const auto found = work.groups.constFind(name); found != work.groups.cend())
        return *found;
    int id = 0;
    if (const int status = db.insertGroup(work.owner, name, id)) {
        // Told once per name; the contacts of that group get none.
        work.refusedGroups.insert(name);
        const QString text = tr("Błąd przy próbie dodania nowej grupy dla kontaktów.\n") + DbErrorMessage(status);
        worker.SynchronizeVCL(
            [&work, text] { MessageBoxService::ask(work.caption, text, MessageBoxService::Icon::Warning); });
        return 0;
    }
    work.groups.insert(name, id);
    work.newGroups.emplace_back(id, name);
    return id;
}

void ContactImport::complete(Work &work)
{
    m_inserted = work.inserted;
    m_failed = work.failed;
    ContactBase &own = m_bases.own();
    // The base may have been emptied or taken by another login meanwhile.
    if (own.owner() == work.owner) {
        for (const auto &[id, name] : work.newGroups)
            own.addGroup(id, name);
        for (const S_CONTACT &contact : work.added)
            own.append(contact);
        m_bases.notifyChanged(&own);
    }
    emit finished(m_inserted, m_failed);
    MessageBoxService::ask(resultCaption(), resultMessage(m_inserted, m_failed),
                           m_failed > 0 ? MessageBoxService::Icon::Warning : MessageBoxService::Icon::Information);
}
