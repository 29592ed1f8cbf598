#pragma once

#include "db/S_CONTACT.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

class ContactBase;
class ContactBases;

// The notes kept with the contacts (column NOTE of ContactPriv): finding a
// contact's note, by its id or by a number of the own base, and saving an edited
// note. Read and written at once on this thread: a note is one short value and
// the user waits for its window.
class ContactNotes
{
    Q_DECLARE_TR_FUNCTIONS(ContactNotes)
public:
    // The base a note's contact belongs to; the values are the note window's modes.
    enum class Mode { OwnBase = 1, CentralBase = 2 };
    enum class SaveResult { Saved, Refused, Failed };

    // The database keeps at most this many characters of a note (VARCHAR(255)).
    static constexpr int kMaxLength = 255;
    // The shortest number looked up in the own base.
    static constexpr int kMinNumberLength = 2;

    struct Note
    {
        QString contactId;
        QString title; // the contact's name, and the first name when there is one
        Mode mode = Mode::OwnBase;
        QString text; // empty for a contact without a note
    };

    explicit ContactNotes(ContactBases &bases);

    // The note of a contact of the base, read now; nothing for an id the base does not hold.
    std::optional<Note> ofContact(const QString &contactId, Mode mode) const;
    // The note of the first own contact whose work, home or mobile number is exactly
    // the number (at least two characters); the own base is read first when it was not.
    std::optional<Note> ofOwnNumber(const QString &number) const;

    // Writes the note (trimmed) of a contact. In the central base a user without any
    // privilege cannot save: nothing happens (Refused). A failure is shown to the
    // user (Failed). After a save the base's lists repaint.
    SaveResult save(const QString &contactId, Mode mode, const QString &text, int privileges);

    // "Nazwisko Imię", or the name alone.
    static QString titleOf(const S_CONTACT &contact);
    // The number a line of the information tree starts with (up to its first comma).
    static QString numberOfHistoryLine(const QString &line);
    // The box shown when a save fails.
    static QString saveFailureText(int status);

private:
    ContactBase &base(Mode mode) const;
    Note noteOf(const S_CONTACT &contact, Mode mode) const;

    ContactBases &m_bases;
};
