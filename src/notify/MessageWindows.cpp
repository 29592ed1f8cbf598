/*
 * Opens the text message windows, for writing and for reading, and carries out what their buttons
 * ask. The open methods get a window from create(), which may return null at the limit, fill in
 * its labels and recipients and then call showPlaced(). Windows for writing go on to compose(),
 * while received and stored ones stay in reading state until reply() turns the same window into a
 * composing one. The action button leads to act(), which picks send() or reply() by that state.
 * The recipient slots held by the window carry the address from opening to sending.
 */
#include "MessageWindows.h"

#include "MessageWindowCount.h"
#include "StoredMessages.h"
#include "TFormMaxMsgWindows.h"
#include "TFormWiadomosc.h"

#include "consoles/UsersDirectory.h"
#include "foundation/MessageBoxService.h"

#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

namespace {

// Dynamic property holding the bare group name, since the group label shown in the window has a
// translated prefix. reply() and showGroupMenu() read it back.
const char *const kGroupProperty = "ostrelGroup";

} // namespace

MessageWindows::MessageWindows(UserMessages &messages, StoredMessages &stored, UsersDirectory &users,
                               LoginSession &session, Settings &settings, MessageWindowCount &count, QObject *parent)
    : QObject(parent)
    , m_messages(messages)
    , m_users(users)
    , m_session(session)
    , m_settings(settings)
    , m_count(count)
{
    connect(&messages, &UserMessages::messageArrived, this, &MessageWindows::openReceived);
    // After the refusal has been answered: the dialog waits for the user.
    connect(
        &messages, &UserMessages::windowLimitReached, this, [this](int open) { limitDialog().showLimit(open); },
        Qt::QueuedConnection);
    connect(&stored, &StoredMessages::newMessagesFound, this, &MessageWindows::openNewAtLogin);
}

// Windows still open belong to no other owner; the count is not touched here,
// since the client that keeps it may be gone already.
MessageWindows::~MessageWindows()
{
    // The guarded pointers are null for windows deleted earlier, and deleting null does nothing.
    for (const QPointer<TFormWiadomosc> &window : std::as_const(m_windows))
        delete window.data();
    delete m_spare.data();
}

TFormMaxMsgWindows &MessageWindows::limitDialog()
{
    // Made on first use and then kept, so later refusals reuse the same dialog.
    if (!m_limitDialog)
        m_limitDialog = std::make_unique<TFormMaxMsgWindows>();
    return *m_limitDialog;
}

QList<TFormWiadomosc *> MessageWindows::windows() const
{
    QList<TFormWiadomosc *> open;
    // A closed window is gone, though deleting it waits for the event loop.
    for (const QPointer<TFormWiadomosc> &window : m_windows)
        if (window && window->isVisible())
            open.append(window.data());
    return open;
}

void MessageWindows::closeAll()
{
    // windows() returns a separate list, so the loop does not depend on m_windows while windows
    // close.
    for (TFormWiadomosc *window : windows())
        window->close();
}

TFormWiadomosc *MessageWindows::create()
{
    // Checked before the spare is taken, so a refusal leaves it for a later call. Callers must
    // expect null.
    if (m_count.isFull()) {
        limitDialog().showLimit(m_count.shownCount());
        return nullptr;
    }
    TFormWiadomosc *window = takeSpare();
    // Entries whose window has since been deleted are dropped here, which keeps the list from
    // growing with each window opened.
    m_windows.removeAll(nullptr);
    m_windows.append(window);
    window->setTitle(tr("Wiadomość"));
    connect(window, &TFormWiadomosc::actionRequested, this, [this, window] { act(window); });
    connect(window->groupButton(), &QPushButton::clicked, this, [this, window] { showGroupMenu(window); });
    return window;
}

TFormWiadomosc *MessageWindows::takeSpare()
{
    TFormWiadomosc *window = m_spare.data();
    // The spare is released before reuse; otherwise prepareSpare() would see it still set and make
    // no replacement.
    m_spare = nullptr;
    // A spare was built some time ago, so the colour scheme is applied again before it is used.
    if (window)
        window->applyScheme();
    else
        window = new TFormWiadomosc(TFormWiadomosc::Kind::Message, m_count, m_settings);
    // The next one is made when the event loop has nothing else to do.
    QTimer::singleShot(0, this, &MessageWindows::prepareSpare);
    return window;
}

void MessageWindows::prepareSpare()
{
    // Several windows opened in one go queue several calls; the first makes the spare and the
    // others end here.
    if (m_spare)
        return;
    m_spare = new TFormWiadomosc(TFormWiadomosc::Kind::Message, m_count, m_settings);
    m_spare->prepare();
}

bool MessageWindows::isOwn(const QString &userId) const
{
    return userId == m_messages.ownUserId();
}

QString MessageWindows::nameOrId(const QString &userId)
{
    if (userId == UserMessages::kAllUsers)
        return tr("wszystkich");
    // A name of blanks counts as unknown, so the id is shown instead.
    const QString name = m_messages.userName(userId).trimmed();
    return name.isEmpty() ? tr("identyfikator %1").arg(userId) : name;
}

QString MessageWindows::groupOf(const QString &userId) const
{
    const S_USER *user = m_users.user(userId);
    // An unknown user gives an empty group, which the callers treat as having no group to write
    // to.
    return user ? user->groupName : QString();
}

TFormWiadomosc *MessageWindows::openToUser(const QString &userId)
{
    if (userId.isEmpty() || userId == UserMessages::kServer)
        return nullptr;
    if (isOwn(userId)) {
        MessageBoxService::ask(tr("Ostrel"), tr("Nie możesz wysłać wiadomości do samego siebie"),
                               MessageBoxService::Icon::Information);
        return nullptr;
    }
    TFormWiadomosc *window = create();
    if (!window)
        return nullptr;
    const QString group = groupOf(userId);
    window->setDate(UserMessages::nowText());
    window->setGroup(tr("Grupa: ") + group);
    window->setProperty(kGroupProperty, group);
    window->setWho(tr("Do: %1").arg(nameOrId(userId)));
    window->recipients()[0] = userId;
    window->showPlaced();
    compose(window);
    // compose() shows the group button but leaves its enabled state alone, so each caller sets it
    // to suit the recipients.
    window->groupButton()->setEnabled(!group.isEmpty());
    return window;
}

TFormWiadomosc *MessageWindows::openToUsers(const QStringList &userIds)
{
    if (userIds.isEmpty()) {
        MessageBoxService::ask(tr("Ostrel"),
                               tr("Zaznacz najpierw użytkownika lub kilku użytkowników do których chcesz wysłać "
                                  "wiadomość tekstową"),
                               MessageBoxService::Icon::Information);
        return nullptr;
    }
    // A single user takes the other path, which shows the name and group and explains a refusal to
    // write to oneself.
    if (userIds.size() == 1)
        return openToUser(userIds.first());
    TFormWiadomosc *window = create();
    if (!window)
        return nullptr;
    QStringList &slots_ = window->recipients();
    // Counts the slots used, not the ids given: with own id "5", the list "5", "7", "", "9" fills
    // slots 0 and 1 with "7" and "9" and leaves filled at 2. Ids beyond kRecipientSlots are left
    // out.
    int filled = 0;
    for (const QString &id : userIds) {
        if (filled == TFormWiadomosc::kRecipientSlots)
            break;
        if (!id.isEmpty() && !isOwn(id))
            slots_[filled++] = id;
    }
    window->setDate(UserMessages::nowText());
    window->setGroup(QString());
    window->setWho(tr("Do: %1 użytkowników").arg(filled));
    window->showPlaced();
    compose(window);
    window->groupButton()->setEnabled(false);
    return window;
}

TFormWiadomosc *MessageWindows::openToAll()
{
    TFormWiadomosc *window = create();
    if (!window)
        return nullptr;
    window->setDate(UserMessages::nowText());
    window->setWho(tr("Do: wszystkich"));
    window->recipients()[0] = UserMessages::kAllUsers;
    window->showPlaced();
    compose(window);
    window->groupButton()->setEnabled(false);
    return window;
}

TFormWiadomosc *MessageWindows::openStored(const MessageListModel::Row &row)
{
    const StoredMessage &message = row.message;
    // The other party is whoever a reply would go to: with own id "5", a message from "5" to "9"
    // and one from "9" to "5" both give "9". For a global message the all-users id replaces it, so
    // a reply goes to everyone.
    QString other = isOwn(message.senderId) ? message.recipientId : message.senderId;
    if (message.global == QLatin1String("1"))
        other = UserMessages::kAllUsers;
    if (isOwn(other)) {
        MessageBoxService::ask(tr("Ostrel"), tr("Nie możesz wysłać wiadomości do samego siebie"),
                               MessageBoxService::Icon::Information);
        return nullptr;
    }
    TFormWiadomosc *window = create();
    if (!window)
        return nullptr;
    const QString group = other == UserMessages::kAllUsers ? QString() : groupOf(other);
    window->setActionText(tr("NOWA WIAD."));
    window->setDate(message.date + QStringLiteral(", ") + message.time);
    window->setGroup(tr("Grupa: ") + group);
    // Kept although the group button is hidden for now, because reply() enables the button by this
    // property.
    window->setProperty(kGroupProperty, group);
    window->setWho(row.senderName + QStringLiteral("  >>>  ") + row.recipientName);
    window->setText(message.body);
    window->recipients()[0] = other;
    // The group control belongs to writing.
    window->groupButton()->hide();
    window->showPlaced();
    return window;
}

TFormWiadomosc *MessageWindows::openReceived(const UserMessages::Incoming &message)
{
    // Taken before the new window exists, since showing that window can change which one is
    // active.
    QWidget *active = QApplication::activeWindow();
    TFormWiadomosc *window = create();
    if (!window)
        return nullptr;
    window->setActionText(tr("ODPOWIEDZ"));
    window->setDate(message.date);
    window->recipients()[0] = message.senderId;
    window->setWho(message.senderName.isEmpty() ? tr("Nadawca wiadomości nieznany")
                                                : tr("Od: %1").arg(message.senderName));
    window->setText(message.text);
    window->groupButton()->hide();
    window->showPlaced();
    // A message arriving does not take the keyboard from the one being read or written.
    if (qobject_cast<TFormWiadomosc *>(active))
        active->activateWindow();
    return window;
}

void MessageWindows::openNewAtLogin(const std::vector<MessageListModel::Row> &rows)
{
    for (const MessageListModel::Row &row : rows) {
        // Only messages addressed to the user by id are opened.
        if (!isOwn(row.message.recipientId))
            continue;
        // Checked here as well as in create(), so the limit dialog appears once and the loop ends,
        // instead of coming up again for each remaining row.
        if (m_count.isFull()) {
            limitDialog().showLimit(m_count.shownCount());
            return;
        }
        openStored(row);
    }
}

void MessageWindows::act(TFormWiadomosc *window)
{
    if (window->isComposing())
        send(window);
    else
        reply(window);
}

void MessageWindows::reply(TFormWiadomosc *window)
{
    // value(0) yields an empty string for an empty list, where indexing would be out of range.
    if (window->recipients().value(0) == UserMessages::kServer) {
        MessageBoxService::ask(tr("Ostrel"), tr("Wysyłanie wiadomości do serwera nie jest możliwe"),
                               MessageBoxService::Icon::Information);
        return;
    }
    window->setText(QString());
    // The window is reused, so slot 0, filled when it was opened, already holds the address of the
    // reply.
    window->setWho(tr("Do: ") + nameOrId(window->recipients().value(0)));
    compose(window);
    window->groupButton()->setEnabled(!window->property(kGroupProperty).toString().isEmpty());
}

void MessageWindows::compose(TFormWiadomosc *window)
{
    // From here act() sends instead of replying, and the group menu becomes available.
    window->setComposing(true);
    window->setText(QString());
    window->setActionText(tr("WYŚLIJ "));
    window->setActionEnabled(true);
    window->groupButton()->show();
    window->editor()->setFocus();
}

void MessageWindows::send(TFormWiadomosc *window)
{
    const QString text = UserMessages::preparedText(window->text());
    // The prepared text goes back into the window, so the user sees what is being sent and still
    // has it if sending fails.
    window->setText(text);
    // The empty button text leaves the dialog without a cancel button, and the zero minimum
    // duration below makes it appear without the usual delay.
    QProgressDialog progress(tr("Wysyłanie wiadomości..."), QString(), 0, 100, window);
    progress.setWindowTitle(tr("Ostrel"));
    progress.setMinimumDuration(0);
    progress.setValue(0);
    const bool sent = m_messages.send(window->recipients(), text, [&progress](int done, int total) {
        // Integer percent: 3 of 8 gives 37. A total of 0 counts as finished, which avoids dividing
        // by zero.
        progress.setValue(total > 0 ? done * 100 / total : 100);
    });
    progress.close();
    // After a failed send the window stays open with its text and recipients, ready for another
    // try.
    if (sent)
        window->close();
}

void MessageWindows::showGroupMenu(TFormWiadomosc *window)
{
    const QString group = window->property(kGroupProperty).toString();
    if (!window->isComposing() || group.isEmpty())
        return;
    // Collected before the menu opens, so the entry can be disabled when the group has nobody but
    // the user. The cap keeps the later copy within the recipient slots.
    QStringList members;
    for (const S_USER &user : m_users.users())
        if (user.groupName == group && !isOwn(user.userId) && members.size() < TFormWiadomosc::kRecipientSlots)
            members.append(user.userId);
    QMenu menu(window);
    QAction *whole = menu.addAction(tr("Do całej grupy: %1").arg(group));
    whole->setEnabled(!members.isEmpty());
    // exec() waits for the choice and returns null when the menu is dismissed, which leaves the
    // recipients unchanged.
    if (menu.exec(window->groupButton()->mapToGlobal(QPoint(0, 0))) != whole)
        return;
    QStringList &slots_ = window->recipients();
    // Emptied first, so a former recipient does not remain behind a shorter list of members.
    slots_.fill(QString());
    for (int i = 0; i < members.size(); ++i)
        slots_[i] = members[i];
    window->setWho(tr("Do: %1 użytkowników").arg(members.size()));
}
