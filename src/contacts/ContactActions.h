#pragma once

#include "db/DatabaseAddress.h"

#include "db/S_CONTACT.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class ContactBase;

// What the contact tabs and the contact form do to a base and the database:
// saving a contact (with a new group), deleting, emptying an own base, copying
// between the bases. The in-memory base changes only after the database accepted
// the change. Failures come back as the message the user is shown.
class ContactActions : public QObject
{
    Q_OBJECT
public:
    // The group a saved contact goes to.
    struct GroupChoice
    {
        enum Kind { None, New, Existing } kind = None;
        QString name; // the new group's name, or the existing group's name
    };

    explicit ContactActions(const DatabaseAddress &database, QObject *parent = nullptr);
    void setDatabase(const DatabaseAddress &database) { m_db = database; }

    // AkceptBtn1Click: empty on success; else the message to show.
    QString save(ContactBase &base, S_CONTACT contact, const QString &note, const GroupChoice &group, bool editMode);
    // "Usuń grupę": empty on success, else the message.
    QString removeGroup(ContactBase &base, int groupId);
    // Deletes the contacts; only those the database deleted leave the list.
    // Returns the number of failures.
    int remove(ContactBase &base, const QStringList &ids);
    // Empties an own base; empty on success, else the message.
    QString removeAll(ContactBase &base);
    // Copies contacts with their notes and groups; empty on success, else the message
    // (the copy stops at the first failure). `progress` gets the count done.
    QString copy(ContactBase &source, ContactBase &target, const QStringList &ids,
                 const std::function<void(int done, int total)> &progress = {});
    // The note of a contact, read from the database.
    QString note(const QString &contactId) const;

signals:
    // A change of the central base, to be announced to the other clients.
    void centralContactAdded(const S_CONTACT &contact);
    void centralContactUpdated(const S_CONTACT &contact);
    void centralContactDeleted(const QString &id);
    void centralGroupAdded(int id, const QString &name);
    // A group was removed from either base (its notice goes out for both).
    void groupRemoved(int id);

private:
    QString addGroup(ContactBase &base, const QString &name, int &id, const char *failure);
    bool isCentral(const ContactBase &base) const;

    DatabaseAddress m_db;
};
