#pragma once

#include "contacts/ContactNotes.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class ContactBases;
class ContactTab;
class MessageWindowCount;
class Settings;
class TFormMaxMsgWindows;
class TFormWiadomosc;

// Opens the contacts' notes in message windows and saves them: from a contact
// tab's "Notatka" (the tab's base), from the current call's own contact, and from
// a line of the information tree (the own contact with that number). The windows
// share the client's limit of open message windows.
class NoteWindows : public QObject
{
    Q_OBJECT
public:
    using Mode = ContactNotes::Mode;
    // The user's privilege bits at the moment they are asked for.
    using Privileges = std::function<int()>;
    // Privilege bit 0: the user edits the central base.
    static constexpr int kEditCentralContacts = 1;

    NoteWindows(ContactBases &bases, Settings &settings, MessageWindowCount &count, Privileges privileges,
                QObject *parent = nullptr);
    ~NoteWindows() override;

    // OtworzNotatke: a note window, or the limit dialog (and null) when more than
    // the limit of message windows are open.
    TFormWiadomosc *OtworzNotatke(const QString &contactId, const QString &title, Mode mode, const QString &noteText,
                                  const QString &who);
    // The note of a contact of the base; null when the base does not hold it.
    TFormWiadomosc *openContact(const QString &contactId, Mode mode);
    TFormWiadomosc *openOwnContact(const QString &contactId) { return openContact(contactId, Mode::OwnBase); }
    // The note of the first own contact with exactly this number; null when there is none.
    TFormWiadomosc *openOwnNumber(const QString &number);
    // "Notatka" on a line of the information tree, which begins with the number.
    TFormWiadomosc *openHistoryLine(const QString &line);
    // A contact tab's "Notatka" opens the note from the tab's base.
    void takeRequestsOf(ContactTab &tab);
    // The program ends: the windows close (and leave the count).
    void closeAll();

    QList<TFormWiadomosc *> windows() const;
    ContactNotes &notes() { return m_notes; }
    TFormMaxMsgWindows &limitDialog();

private:
    void save(TFormWiadomosc *window);
    bool maySave(Mode mode) const;

    ContactNotes m_notes;
    Settings &m_settings;
    MessageWindowCount &m_count;
    Privileges m_privileges;
    QList<QPointer<TFormWiadomosc>> m_windows;
    std::unique_ptr<TFormMaxMsgWindows> m_limitDialog;
};
