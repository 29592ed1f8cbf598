#pragma once

#include "ContactBase.h"

#include "db/DatabaseAddress.h"

#include <QObject>
#include <QString>

#include <memory>

class TBackgroundWorker;

// Both contact bases (the central one, owner "0", and the user's own) and the one
// rule of reading them: after the login both are read on the background worker
// and take their new contents on this thread when the read is over, so a ringing
// call finds its caller without a database round trip; a user's action that needs
// a base not read yet reads it at once.
class ContactBases : public QObject
{
    Q_OBJECT
public:
    explicit ContactBases(QObject *parent = nullptr);
    ~ContactBases() override;

    ContactBase &own() { return m_own; }
    ContactBase &central() { return m_central; }
    const ContactBase &own() const { return m_own; }
    const ContactBase &central() const { return m_central; }

    // The database and the own base's owner of the current login.
    void setDatabase(const DatabaseAddress &database) { m_database = database; }
    const DatabaseAddress &database() const { return m_database; }
    void setOwner(const QString &userId) { m_own.setOwner(userId); }

    // Both bases read afresh off this thread (a read already under way is followed by one more).
    void loadInBackground();
    bool isLoading() const;
    // Reads the base now when it has not been read yet; 0 or the database's status.
    int ensureLoaded(ContactBase &base);
    // Reads the base now, loaded or not.
    int reload(ContactBase &base);

    // Own contacts first, the shared base only when none of them has the number;
    // nothing is read.
    std::optional<S_CONTACT> findByNumber(const QString &number, bool &isPrivate) const;
    // The note kept with a contact, read now.
    QString noteOf(const QString &contactId) const;
    // The note read off this thread; noteArrived follows.
    void requestNote(const QString &contactId);

    // A base was changed in memory (saved, deleted, copied contacts): its lists show it.
    void notifyChanged(ContactBase *base) { emit baseChanged(base); }

signals:
    // A base took new contents (the lists refresh and keep their order).
    void baseLoaded(ContactBase *base);
    void baseChanged(ContactBase *base);
    void loadFailed(ContactBase *base, int status);
    void noteArrived(const QString &contactId, const QString &note);

private:
    struct Read;
    void startBackgroundRead();
    void applyBackgroundRead(Read &read);

    ContactBase m_own;
    ContactBase m_central{QStringLiteral("0")};
    DatabaseAddress m_database;
    std::unique_ptr<TBackgroundWorker> m_loader;
    std::unique_ptr<TBackgroundWorker> m_notes;
    QStringList m_notesWanted;
    bool m_loadAgain = false;
};
