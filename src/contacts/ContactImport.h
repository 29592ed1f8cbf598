#pragma once

#include "ContactFileFormat.h"

#include "db/DatabaseAddress.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class ContactBases;
class TBackgroundWorker;

// The import of a contact file into the own base. The rows are inserted on a
// TBackgroundWorker with an attachment of its own, in one transaction (a savepoint
// per row, so a refused row leaves the others); the progress comes back through
// SynchronizeVCL; the new contacts and groups join the own base on this thread at
// the completion, which then tells the result in a box captioned "Import kontaktów".
class ContactImport : public QObject
{
    Q_OBJECT
public:
    // What the import window hands over.
    struct Job
    {
        QString body; // the file's text after the header line
        QChar separator = QChar(ContactFileFormat::kDefaultSeparator);
        int columnCount = 0;
        ContactFileFormat::ColumnFields fields{}; // None: the column is not imported
    };

    explicit ContactImport(ContactBases &bases, QObject *parent = nullptr);
    ~ContactImport() override;

    void setDatabase(const DatabaseAddress &database) { m_database = database; }
    // The caption of the box that reports a group the database refused.
    void setCaption(const QString &caption) { m_caption = caption; }

    bool isRunning() const;
    // Starts the job; false while one runs, or without an own base to fill.
    bool start(const Job &job);
    int inserted() const { return m_inserted; }
    int failed() const { return m_failed; }

    // The text of the result box.
    static QString resultMessage(int inserted, int failed);
    static QString resultCaption();

signals:
    void progressChanged(int percent);
    // The job's end, before its result box.
    void finished(int inserted, int failed);

private:
    struct Work;
    using Progress = std::function<void(int percent)>;
    static void insertRows(Work &work, TBackgroundWorker &worker, const Progress &progress);
    static qint32 groupOf(Work &work, class ContactImportDB &db, const QString &name, TBackgroundWorker &worker);
    void complete(Work &work);

    ContactBases &m_bases;
    DatabaseAddress m_database;
    QString m_caption;
    std::shared_ptr<TBackgroundWorker> m_worker;
    int m_inserted = 0;
    int m_failed = 0;
};
