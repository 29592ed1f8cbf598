#pragma once

#include "db/DatabaseAddress.h"

#include <QObject>
#include <QStringList>

#include <memory>

class TBackgroundWorker;

// The notes kept with the contacts of the console's calls, read off the event
// loop's thread one at a time, so a ringing call never waits for the database.
class CallNotes : public QObject
{
    Q_OBJECT
public:
    explicit CallNotes(QObject *parent = nullptr);
    ~CallNotes() override;

    // The database of the current login; a read begun for another one is dropped.
    void setDatabase(const DatabaseAddress &database);
    // Reads the contact's note; a contact already waiting is not asked twice.
    void request(const QString &contactId);

signals:
    void noteRead(const QString &contactId, const QString &note);

private:
    void readNext();

    std::unique_ptr<TBackgroundWorker> m_worker;
    DatabaseAddress m_database;
    QStringList m_wanted;
};
