/*
 * Carries out changes to contacts and groups in two steps: first the database through a
 * short-lived service object, then the ContactBase in memory. A non-zero status ends a step early
 * and is turned into a message by formText and DbErrorMessage, or counted in remove. Where the
 * base is the central one, adding, updating and deleting single contacts and creating groups also
 * emit a signal. save and copy share addGroup and fill, so both create groups and write the
 * contact fields alike.
 */
#include "ContactActions.h"

#include "ContactBase.h"

#include "db/DbErrorText.h"
#include "db/InterfaceDB.h"
#include "db/ServiceContactGroupsDB.h"
#include "db/ServiceContactsDB.h"
#include "db/SqlQuote.h"

#include <QCoreApplication>

namespace {

QString formText(const char *text)
{
    // Callers mark their literals with QT_TRANSLATE_NOOP, because Qt's lupdate cannot extract a
    // text that arrives here in a variable.
    return QCoreApplication::translate("TAddAForm", text);
}

// Fields holding only spaces count as empty. The id and the group are not looked at, so choosing a
// group alone does not make a contact worth saving.
bool allEmpty(const S_CONTACT &c)
{
    for (const QString *field : {&c.name, &c.firstName, &c.jobPosition, &c.phone, &c.home, &c.mobile, &c.mail, &c.www,
                                 &c.company, &c.address, &c.city, &c.postcode})
        if (!field->trimmed().isEmpty())
            return false;
    return true;
}

// Passes each text field through SqlQuote in place; save then hands the same converted values to
// the database and to the base.
void trimAll(S_CONTACT &c)
{
    for (QString *field : {&c.name, &c.firstName, &c.jobPosition, &c.phone, &c.home, &c.mobile, &c.mail, &c.www,
                           &c.company, &c.address, &c.city, &c.postcode})
        *field = SqlQuote(*field);
}

// Copies the text fields only. The id, owner, group and note are left to the caller, because save
// and copy set them differently.
void fill(ServiceContactsDB &service, const S_CONTACT &c)
{
    service.name = c.name;
    service.firstName = c.firstName;
    service.jobPosition = c.jobPosition;
    service.phone = c.phone;
    service.home = c.home;
    service.mobile = c.mobile;
    service.mail = c.mail;
    service.www = c.www;
    service.company = c.company;
    service.address = c.address;
    service.city = c.city;
    service.postcode = c.postcode;
}

} // namespace

ContactActions::ContactActions(const DatabaseAddress &database, QObject *parent)
    : QObject(parent)
    , m_db(database)
{
}

bool ContactActions::isCentral(const ContactBase &base) const
{
    return base.owner() == QLatin1String("0");
}

// Inserts into the database first, since the group's id is known only afterwards. On success id is
// set and the result is empty; on failure neither id nor the base is touched. failure is the
// untranslated opening of the message.
QString ContactActions::addGroup(ContactBase &base, const QString &name, int &id, const char *failure)
{
    ServiceContactGroupsDB group(m_db);
    group.ownerId = base.owner();
    group.groupName = name;
    const int status = group.InsertData();
    if (status != 0)
        return formText(failure) + DbErrorMessage(status);
    id = group.groupId.toInt();
    base.addGroup(id, name);
    if (isCentral(base))
        emit centralGroupAdded(id, name);
    return {};
}

QString ContactActions::save(ContactBase &base, S_CONTACT contact, const QString &note, const GroupChoice &group,
                             bool editMode)
{
    // This check and those on a new group's name come before the first write, so a refused form
    // leaves the database as it was.
    if (allEmpty(contact))
        return formText(QT_TRANSLATE_NOOP("TAddAForm", "Wypełnij przynajmniej jedno z pól nie licząc notatki."));
    trimAll(contact);

    int groupId = 0;
    if (group.kind == GroupChoice::New) {
        const QString name = SqlQuote(group.name);
        if (name.isEmpty())
            return formText(
                QT_TRANSLATE_NOOP("TAddAForm", "Wypełnij pole z nazwą grupy lub zmień grupę na już istniejącą."));
        // groupId gives -1 for an unknown name, so 0 or more means the name is taken.
        if (base.groupId(name) >= 0)
            return formText(QT_TRANSLATE_NOOP("TAddAForm", "Grupa o podanej nazwie już istnieje."));
        // The group is written before the contact, which needs its id. It stays, in the database
        // and in the base, even if the contact's own write then fails.
        QString failed =
            addGroup(base, name, groupId,
                     QT_TRANSLATE_NOOP("TAddAForm", "Błąd przy próbie dodania nowej grupy dla kontaktów.\n"));
        if (!failed.isEmpty())
            return failed;
    } else if (group.kind == GroupChoice::Existing) {
        // A name the base does not know gives -1, which becomes 0, the same value a contact
        // without a group gets.
        groupId = qMax(0, base.groupId(group.name));
    }
    contact.groupId = groupId;

    ServiceContactsDB service(m_db);
    service.id = contact.id;
    service.ownerId = base.owner();
    service.groupId = QString::number(groupId);
    fill(service, contact);
    service.note = SqlQuote(note);

    if (editMode) {
        const int status = service.UpdateData();
        if (status != 0)
            return formText(QT_TRANSLATE_NOOP("TAddAForm", "Błąd przy próbie aktualizacji kontaktu.\n")) +
                   DbErrorMessage(status);
        base.update(contact);
        if (isCentral(base))
            emit centralContactUpdated(contact);
        return {};
    }
    const int status = service.InsertDataWithId();
    if (status != 0)
        return formText(QT_TRANSLATE_NOOP("TAddAForm", "Błąd przy próbie dodania kontaktu.\n")) +
               DbErrorMessage(status);
    // append indexes the contact by its id, so the id given by the insert has to be in place
    // first.
    contact.id = service.id;
    base.append(contact);
    if (isCentral(base))
        emit centralContactAdded(contact);
    return {};
}

QString ContactActions::removeGroup(ContactBase &base, int groupId)
{
    ServiceContactGroupsDB group(m_db);
    const int status = group.DeleteData(groupId);
    if (status != 0)
        return formText(QT_TRANSLATE_NOOP("TAddAForm", "Błąd przy próbie usunięcia grupy dla kontaktów.\n")) +
               DbErrorMessage(status);
    base.removeGroup(groupId);
    emit groupRemoved(groupId);
    return {};
}

int ContactActions::remove(ContactBase &base, const QStringList &ids)
{
    int failures = 0;
    QStringList deleted;
    for (const QString &id : ids) {
        // An empty id is skipped and does not count as a failure.
        if (id.isEmpty())
            continue;
        ServiceContactsDB service(m_db);
        service.id = id;
        if (service.DeleteData() != 0) {
            ++failures;
            continue;
        }
        deleted.append(id);
        // Sent while the base still holds the contact. The base is changed once after the loop,
        // because outside a batch each removal rebuilds its indexes.
        if (isCentral(base))
            emit centralContactDeleted(id);
    }
    // A contact whose delete failed still exists, so it stays in the list.
    base.remove(deleted);
    return failures;
}

QString ContactActions::removeAll(ContactBase &base)
{
    ServiceContactsDB service(m_db);
    if (service.DeleteAllData(base.owner()) != 0)
        return formText(QT_TRANSLATE_NOOP("TAddAForm", "Operacja usunięcia kontaktów zakończona niepowodzeniem"));
    // Only the contacts go; the base gets its own groups back. No central signal is sent from
    // here.
    base.reset({}, base.groups());
    return {};
}

QString ContactActions::note(const QString &contactId) const
{
    QString note;
    ServiceContactsDB(m_db).ReadNote(contactId, note);
    return note;
}

// Works contact by contact, so those copied before a failure stay in the target. Each copy gets a
// new id from its insert, and copying the same contact twice gives two entries.
QString ContactActions::copy(ContactBase &source, ContactBase &target, const QStringList &ids,
                             const std::function<void(int, int)> &progress)
{
    int done = 0;
    for (const QString &id : ids) {
        const int position = source.indexOfId(id);
        // Ids missing from the source do not raise done: with 5 ids and one missing, the last
        // progress call is (4, 5).
        if (position < 0)
            continue;
        S_CONTACT contact = source.contact(position);
        const QString noteText = note(id);
        // Groups are matched by name, since an id from the source says nothing about the target's
        // groups. A group created for one contact is in the target by the time the next one looks
        // for it.
        const QString groupName = source.groupName(contact.groupId);
        int groupId = 0;
        if (!groupName.isEmpty()) {
            groupId = target.groupId(groupName);
            if (groupId < 0) {
                QString failed =
                    addGroup(target, groupName, groupId,
                             QT_TRANSLATE_NOOP("TAddAForm", "Błąd przy próbie dodania nowej grupy dla kontaktów.\n"));
                if (!failed.isEmpty())
                    return failed;
            }
        }
        ServiceContactsDB service(m_db);
        service.ownerId = target.owner();
        service.groupId = QString::number(groupId);
        fill(service, contact);
        service.note = noteText;
        const int status = service.InsertDataWithId();
        if (status != 0)
            return formText(QT_TRANSLATE_NOOP("TAddAForm",
                                              "Błąd przy kopiowaniu rekordu między bazami.\nKopiowanie przerwane.\n")) +
                   DbErrorMessage(status);
        contact.id = service.id;
        contact.groupId = groupId;
        target.append(contact);
        if (isCentral(target))
            emit centralContactAdded(contact);
        if (progress)
            progress(++done, int(ids.size()));
    }
    return {};
}
