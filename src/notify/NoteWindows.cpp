/*
 * Looks up a contact's note by id, by own number or by a history line, and shows it in a message
 * window for editing. The lookups all end in OtworzNotatke, which checks the shared window limit,
 * fills a window and connects its action to save. The window itself carries the contact id and the
 * mode, and save reads them back from it together with the text. The list holds guarded pointers,
 * so a destroyed window turns into a null entry.
 */
#include "NoteWindows.h"

#include "MessageWindowCount.h"
#include "TFormMaxMsgWindows.h"
#include "TFormWiadomosc.h"

#include "contacts/ContactTab.h"
#include "foundation/LogInfo.h"

NoteWindows::NoteWindows(ContactBases &bases, Settings &settings, MessageWindowCount &count, Privileges privileges,
                         QObject *parent)
    : QObject(parent)
    , m_notes(bases)
    , m_settings(settings)
    , m_count(count)
    , m_privileges(std::move(privileges))
{
}

// Windows still open belong to no other owner; the count is not touched here,
// since the client that keeps it may be gone already.
NoteWindows::~NoteWindows()
{
    // An entry whose window is already destroyed is null, and deleting null does nothing.
    for (const QPointer<TFormWiadomosc> &window : std::as_const(m_windows))
        delete window.data();
}

TFormMaxMsgWindows &NoteWindows::limitDialog()
{
    // Built when first needed and then kept, so later refusals reuse the same dialog.
    if (!m_limitDialog)
        m_limitDialog = std::make_unique<TFormMaxMsgWindows>();
    return *m_limitDialog;
}

QList<TFormWiadomosc *> NoteWindows::windows() const
{
    QList<TFormWiadomosc *> open;
    for (const QPointer<TFormWiadomosc> &window : m_windows)
        if (window)
            open.append(window.data());
    return open;
}

bool NoteWindows::maySave(Mode mode) const
{
    // The own base needs no privilege. For the central base bit 0 decides: privileges of 5 (binary
    // 101) allow saving, 4 (binary 100) do not.
    return mode == Mode::OwnBase || (m_privileges() & kEditCentralContacts) != 0;
}

TFormWiadomosc *NoteWindows::OtworzNotatke(const QString &contactId, const QString &title, Mode mode,
                                           const QString &noteText, const QString &who)
{
    // Checked before a window is built, so a refusal leaves the list of windows untouched and
    // callers get null.
    if (m_count.isFull()) {
        limitDialog().showLimit(m_count.shownCount());
        return nullptr;
    }
    auto *window = new TFormWiadomosc(TFormWiadomosc::Kind::Note, m_count, m_settings);
    // Entries of destroyed windows are dropped here, which keeps the list from growing with each
    // note opened.
    m_windows.removeAll(nullptr);
    m_windows.append(window);
    window->setContact(contactId, int(mode));
    window->setTitle(title);
    window->setWho(who);
    window->setActionText(tr("Zapisz"));
    window->setComposing(true);
    window->setText(noteText);
    // A user without the right still gets the window and can read the note, with the action
    // disabled.
    window->setActionEnabled(maySave(mode));
    // The captured window is the sender of the signal, so it exists whenever this runs.
    connect(window, &TFormWiadomosc::actionRequested, this, [this, window] { save(window); });
    window->showPlaced();
    return window;
}

TFormWiadomosc *NoteWindows::openContact(const QString &contactId, Mode mode)
{
    const std::optional<ContactNotes::Note> note = m_notes.ofContact(contactId, mode);
    if (!note)
        return nullptr;
    // The label follows the base asked for, while the window takes its id and mode from the note
    // that was found.
    const QString who = mode == Mode::CentralBase ? tr("Baza centralna") : tr("Baza własna");
    return OtworzNotatke(note->contactId, note->title, note->mode, note->text, who);
}

TFormWiadomosc *NoteWindows::openOwnNumber(const QString &number)
{
    const std::optional<ContactNotes::Note> note = m_notes.ofOwnNumber(number);
    if (!note)
        return nullptr;
    return OtworzNotatke(note->contactId, note->title, note->mode, note->text, number);
}

TFormWiadomosc *NoteWindows::openHistoryLine(const QString &line)
{
    return openOwnNumber(ContactNotes::numberOfHistoryLine(line));
}

void NoteWindows::takeRequestsOf(ContactTab &tab)
{
    // The tab's base is read once, here, and captured by value; each later request brings just the
    // contact's id.
    const Mode mode = tab.isCentral() ? Mode::CentralBase : Mode::OwnBase;
    connect(&tab, &ContactTab::noteRequested, this, [this, mode](const QString &id) { openContact(id, mode); });
}

void NoteWindows::save(TFormWiadomosc *window)
{
    const auto mode = Mode(window->noteMode());
    // The privileges are asked for again at the moment of saving, so a change made while the
    // window was open counts.
    const auto result = m_notes.save(window->contactId(), mode, window->text(), m_privileges());
    logInfo("Zapis notatki kontaktu %s: %d", window->contactId(), int(result));
    // A refused or failed save keeps the window, and the text typed, open.
    if (result == ContactNotes::SaveResult::Saved)
        window->close();
}

void NoteWindows::closeAll()
{
    // The loop runs over the separate list that windows() builds, so a window that goes away while
    // closing does not disturb it.
    for (TFormWiadomosc *window : windows())
        window->close();
}
