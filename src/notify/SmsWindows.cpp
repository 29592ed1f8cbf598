/*
 * Opens and drives the message windows for SMS, in two modes: reading a stored SMS and composing a
 * new one. What a window is about (number, line, name, id, date, time) travels as dynamic
 * properties on the window itself, written when it is filled and read back by act() and
 * forwardTo(). A reading window turns into a composing one in place when the user replies. Windows
 * come from create(), which enforces the shared limit on open message windows and wires the two
 * buttons, so callers must be ready for a null result.
 */
#include "SmsWindows.h"

#include "GsmLines.h"
#include "MessageWindowCount.h"
#include "SmsSender.h"
#include "StoredSms.h"
#include "TFormWiadomosc.h"

#include "consoles/UsersDirectory.h"
#include "contacts/ContactBase.h"
#include "foundation/MessageBoxService.h"
#include "link/LoginSession.h"

#include <QApplication>
#include <QInputDialog>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
// The SMS a window holds (reading), or where its new SMS goes (composing).
const char *const kNumber = "ostrelSmsNumber";
const char *const kLine = "ostrelSmsLine";
const char *const kName = "ostrelSmsName";
const char *const kId = "ostrelSmsId";
const char *const kDate = "ostrelSmsDate";
const char *const kTime = "ostrelSmsTime";
} // namespace

SmsWindows::SmsWindows(SmsSender &sender, StoredSms &stored, GsmLines &lines, LoginSession &session,
                       UsersDirectory &users, const ContactBase &central, Settings &settings, MessageWindowCount &count,
                       QObject *parent)
    : QObject(parent)
    , m_sender(sender)
    , m_stored(stored)
    , m_lines(lines)
    , m_session(session)
    , m_users(users)
    , m_central(central)
    , m_settings(settings)
    , m_count(count)
    , m_caption(QStringLiteral("Ostrel"))
{
}

// The list holds guarded pointers, so a window destroyed elsewhere reads as null and is skipped,
// as is one that is hidden.
QList<TFormWiadomosc *> SmsWindows::windows() const
{
    QList<TFormWiadomosc *> open;
    for (const QPointer<TFormWiadomosc> &window : m_windows)
        if (window && window->isVisible())
            open.append(window.data());
    return open;
}

void SmsWindows::closeAll()
{
    // windows() returns a separate list, so closing a window cannot disturb this loop.
    for (TFormWiadomosc *window : windows())
        window->close();
}

// Returns null, after telling the user, when the limit is reached. The window is returned unshown,
// so the caller can fill it before showPlaced().
TFormWiadomosc *SmsWindows::create()
{
    if (m_count.isFull()) {
        MessageBoxService::ask(m_caption, tr("Otwartych jest zbyt wiele okien wiadomości."),
                               MessageBoxService::Icon::Information);
        return nullptr;
    }
    auto *window = new TFormWiadomosc(TFormWiadomosc::Kind::Sms, m_count, m_settings);
    // Drops the entries whose windows have been destroyed; otherwise the list would grow with each
    // window opened.
    m_windows.removeAll(nullptr);
    m_windows.append(window);
    window->setTitle(tr("Wiadomość SMS"));
    connect(window, &TFormWiadomosc::actionRequested, this, [this, window] { act(window); });
    // One button serves both modes, so the mode is asked at the click and not when connecting: the
    // same window may have become a reply since.
    connect(window->groupButton(), &QPushButton::clicked, this, [this, window] {
        if (window->isComposing())
            showLineMenu(window);
        else
            showForwardMenu(window);
    });
    return window;
}

// Fills a window in reading mode, marks the SMS read, shows the window and asks for the message
// sound. Returns null, with the SMS not marked, when no window could be created.
TFormWiadomosc *SmsWindows::openSms(const SMSMSG &sms)
{
    // Has to be read before the new window is shown, since showing it may change which window is
    // active.
    QWidget *active = QApplication::activeWindow();
    TFormWiadomosc *window = create();
    if (!window)
        return nullptr;
    window->setDirection(TFormWiadomosc::Direction::Received);
    // Direction 1 is an SMS the user sent, so the number is its recipient; otherwise it is the
    // sender.
    window->setWho((sms.nDir == 1 ? tr("Do: ") : tr("Od: ")) + sms.sNumber + QStringLiteral(", ") + sms.name);
    window->setDate(sms.sDate + u' ' + sms.sTime);
    window->setGroup(tr("Linia GSM: ") + sms.sLine);
    window->setText(sms.sBody);
    // These copies are what a reply or a forwarding works from later; the SMSMSG itself is not
    // kept.
    window->setProperty(kNumber, sms.sNumber);
    window->setProperty(kName, sms.name);
    window->setProperty(kLine, sms.sLine);
    window->setProperty(kId, sms.nId);
    window->setProperty(kDate, sms.sDate);
    window->setProperty(kTime, sms.sTime);
    window->setActionText(tr("ODPOWIEDZ"));
    const bool maySend = m_session.hasPrivilege(LoginSession::SendSms);
    window->setActionEnabled(maySend);
    window->groupButton()->setText(tr("PRZEKAŻ"));
    window->groupButton()->setVisible(maySend);
    // A failure to mark the SMS is reported but does not keep it from being shown.
    const QString failure = m_stored.markRead(sms);
    if (!failure.isEmpty())
        MessageBoxService::ask(tr("Ostrel"), failure, MessageBoxService::Icon::Error);
    window->showPlaced();
    // If the user was in another message window, perhaps typing, the activation goes back there so
    // that the keystrokes do not land in the new one.
    if (qobject_cast<TFormWiadomosc *>(active))
        active->activateWindow();
    emit soundRequested(SoundEvent::Message);
    return window;
}

void SmsWindows::openUnread(const std::vector<SMSMSG> &sms)
{
    for (const SMSMSG &one : sms) {
        // Checked here so that create() does not put up its "too many windows" box. The SMS left
        // over are not opened, and so not marked read by this loop.
        if (m_count.isFull())
            return;
        openSms(one);
    }
}

// The line list is tested before the privilege, so the user sees one box at most, the one about
// the lines if both fail.
bool SmsWindows::mayWrite()
{
    if (m_lines.unavailable()) {
        MessageBoxService::ask(m_caption,
                               tr("Lista dostępnych linii GSM jest pusta. Jeżeli serwer połączył się przed chwilą z "
                                  "centralą, poczekaj na pobranie listy linii."),
                               MessageBoxService::Icon::Information);
        return false;
    }
    if (!m_session.hasPrivilege(LoginSession::SendSms)) {
        MessageBoxService::ask(m_caption,
                               tr("Brak uprawnień do wysyłania wiadomości SMS.\nSkontaktuj się z administratorem "
                                  "serwera CTI w celu nadania uprawnień."),
                               MessageBoxService::Icon::Information);
        return false;
    }
    return true;
}

// Puts a window in composing mode, either a fresh one from openTo() or a reading one that act()
// turns into a reply. The name only decorates the heading; sending uses the number and line
// properties.
void SmsWindows::compose(TFormWiadomosc *window, const QString &number, const QString &name, const QString &line)
{
    window->setDirection(TFormWiadomosc::Direction::New);
    window->setWho(tr("Do: ") + number + (name.isEmpty() ? QString() : QStringLiteral(", ") + name));
    window->setProperty(kNumber, number);
    setLine(window, line);
    // From here on act() sends instead of replying, so a second press does not come back to this
    // method and connect the counter again.
    window->setComposing(true);
    window->setText(QString());
    window->setActionText(tr("WYŚLIJ "));
    window->setActionEnabled(true);
    // While writing, the group control chooses the line.
    window->groupButton()->setText(tr("Linia..."));
    // With no lines known there is nothing to choose, so the button is hidden.
    window->groupButton()->setVisible(!m_lines.lines().isEmpty());
    // The characters written out of the 160 an SMS holds.
    auto count = [window] {
        window->setDate(tr("Nowa wiad. SMS") +
                        QStringLiteral(" (%1/%2)").arg(window->text().size()).arg(SmsSender::kTextMax));
    };
    // The text was cleared before this connection, so the counter has to be called once by hand to
    // show "(0/160)".
    connect(window->editor(), &QPlainTextEdit::textChanged, window, count);
    count();
    window->editor()->setFocus();
}

// Keeps the property that act() sends with and the visible label in step. An empty line means any
// line.
void SmsWindows::setLine(TFormWiadomosc *window, const QString &line)
{
    window->setProperty(kLine, line);
    window->setGroup(line.isEmpty() ? tr("Linia GSM: [dowolna]") : tr("Linia GSM: ") + line);
}

void SmsWindows::showLineMenu(TFormWiadomosc *window)
{
    // The menu lives on the stack because exec() returns only when it closes. It opens at the
    // button's lower left corner.
    QMenu menu(window);
    menu.addAction(tr("Dowolna"), this, [this, window] { setLine(window, QString()); });
    for (const QString &line : m_lines.lines())
        menu.addAction(line, this, [this, window, line] { setLine(window, line); });
    menu.exec(window->groupButton()->mapToGlobal(QPoint(0, window->groupButton()->height())));
}

TFormWiadomosc *SmsWindows::openTo(const QString &number, const QString &name, const QString &line)
{
    if (!mayWrite())
        return nullptr;
    TFormWiadomosc *window = create();
    if (!window)
        return nullptr;
    // The window is filled before it is shown, so it never appears empty.
    compose(window, number, name, line);
    window->showPlaced();
    return window;
}

TFormWiadomosc *SmsWindows::openNew()
{
    // Asked before the dialog, so that nobody types a number that cannot be used; openTo() asks
    // again for its other callers.
    if (!mayWrite())
        return nullptr;
    QStringList groups;
    for (const auto &[id, name] : m_central.groups())
        if (!name.trimmed().isEmpty())
            groups.append(name);
    bool ok = false;
    // A number typed, or a shared contact group chosen: every member's mobile.
    const QString to = QInputDialog::getItem(nullptr, tr("Nowa wiadomość SMS"), tr("Numer lub grupa kontaktów:"),
                                             groups, -1, true, &ok)
                           .trimmed()
                           .left(SmsSender::kNumberMax);
    if (!ok || to.isEmpty())
        return nullptr;
    return openTo(to, QString());
}

// While reading, switches the window to a reply to the same number on the same line. While
// composing, sends the text.
void SmsWindows::act(TFormWiadomosc *window)
{
    const QString number = window->property(kNumber).toString();
    if (!window->isComposing()) {
        // The button was enabled by the privilege held when the window opened; it is tested again
        // at the press.
        if (!m_session.hasPrivilege(LoginSession::SendSms))
            return;
        compose(window, number, window->property(kName).toString(), window->property(kLine).toString());
        return;
    }
    const auto outcome = m_sender.send(number, window->property(kLine).toString(), window->text(), m_caption);
    // After Stopped or SomeSkipped the window stays open with its text, so the user can correct it
    // or try again.
    if (outcome == SmsSender::Outcome::Sent)
        window->close();
}

void SmsWindows::showForwardMenu(TFormWiadomosc *window)
{
    QMenu menu(window);
    for (const S_USER &user : m_users.users()) {
        // The id is copied into the action, so the choice does not depend on the user list staying
        // unchanged while the menu is open.
        const QString id = user.userId;
        menu.addAction((user.userName + u' ' + user.userLastName).trimmed(), this,
                       [this, window, id] { forwardTo(window, id); });
    }
    menu.exec(window->groupButton()->mapToGlobal(QPoint(0, window->groupButton()->height())));
}

void SmsWindows::forwardTo(TFormWiadomosc *window, const QString &userId)
{
    // ownUserId is optional; when it is not set, the test for forwarding to oneself is left out.
    // The menu lists the user too, so this is where that choice is refused.
    if (ownUserId && userId == ownUserId()) {
        MessageBoxService::ask(m_caption, tr("Nie możesz przekazać wiadomości do samego/samej siebie."),
                               MessageBoxService::Icon::Information);
        return;
    }
    // Rebuilt from the properties that openSms() stored, with the body taken from the window.
    SMSMSG sms;
    sms.nId = window->property(kId).toInt();
    sms.sDate = window->property(kDate).toString();
    sms.sTime = window->property(kTime).toString();
    sms.sLine = window->property(kLine).toString();
    sms.sNumber = window->property(kNumber).toString();
    sms.sBody = window->text();
    window->setDate(tr("Przekazywanie wiadomości SMS..."));
    const QString failure = m_stored.forward(sms, userId);
    // Puts the date back over the progress text, whether or not the forwarding succeeded.
    window->setDate(sms.sDate + u' ' + sms.sTime);
    if (!failure.isEmpty())
        MessageBoxService::ask(tr("Ostrel"), failure, MessageBoxService::Icon::Error);
}
