/*
 * Finds and saves the notes of contacts. Both lookups turn their key into a position in a base,
 * then noteOf joins the contact's title with the note text fetched by contact id. save writes
 * straight to the database and, on success, announces the change of the base so that its lists can
 * follow.
 */
#include "ContactNotes.h"

#include "ContactBase.h"
#include "ContactBases.h"

#include "db/DbErrorText.h"
#include "db/ServiceContactsDB.h"
#include "db/SqlQuote.h"
#include "foundation/LogInfo.h"
#include "foundation/MessageBoxService.h"

ContactNotes::ContactNotes(ContactBases &bases)
    : m_bases(bases)
{
}

ContactBase &ContactNotes::base(Mode mode) const
{
    return mode == Mode::CentralBase ? m_bases.central() : m_bases.own();
}

QString ContactNotes::titleOf(const S_CONTACT &contact)
{
    return contact.firstName.isEmpty() ? contact.name : contact.name + u' ' + contact.firstName;
}

QString ContactNotes::numberOfHistoryLine(const QString &line)
{
    // "123, Smith" gives "123"; a line without a comma is returned whole, trimmed.
    return line.section(u',', 0, 0).trimmed();
}

QString ContactNotes::saveFailureText(int status)
{
    return tr("Błąd przy próbie aktualizacji kontaktu.\n") + DbErrorMessage(status);
}

ContactNotes::Note ContactNotes::noteOf(const S_CONTACT &contact, Mode mode) const
{
    // The text is fetched by id alone; the mode is only carried along in the result.
    return Note{contact.id, titleOf(contact), mode, m_bases.noteOf(contact.id)};
}

std::optional<ContactNotes::Note> ContactNotes::ofContact(const QString &contactId, Mode mode) const
{
    const ContactBase &held = base(mode);
    // Unlike ofOwnNumber, this does not load the base first: an id in a base not yet loaded is not
    // found.
    const int position = held.indexOfId(contactId);
    if (position < 0)
        return std::nullopt;
    return noteOf(held.contact(position), mode);
}

std::optional<ContactNotes::Note> ContactNotes::ofOwnNumber(const QString &number) const
{
    if (number.size() < kMinNumberLength)
        return std::nullopt;
    ContactBase &own = m_bases.own();
    // Loading must come before the search, or a number in an unread base would seem unknown.
    m_bases.ensureLoaded(own);
    const int position = own.positionOfExactNumber(number);
    if (position < 0)
        return std::nullopt;
    return noteOf(own.contact(position), Mode::OwnBase);
}

ContactNotes::SaveResult ContactNotes::save(const QString &contactId, Mode mode, const QString &text, int privileges)
{
    // Tested before the database is touched; in the own base the privileges play no part.
    if (mode == Mode::CentralBase && privileges == 0)
        return SaveResult::Refused;
    ServiceContactsDB service(m_bases.database());
    service.id = contactId;
    // The text is a bound value: quotes, "--" and semicolons reach the column as typed.
    const int status = service.UpdateNote(SqlQuote(text));
    if (status != 0) {
        logInfo("Zapis notatki kontaktu %s nieudany: %d", contactId, status);
        // The failure is logged and shown here, so a caller getting Failed need not report it
        // again. The lists are not notified, as nothing was saved.
        MessageBoxService::ask(tr("Ostrel"), saveFailureText(status), MessageBoxService::Icon::Error);
        return SaveResult::Failed;
    }
    m_bases.notifyChanged(&base(mode));
    return SaveResult::Saved;
}
