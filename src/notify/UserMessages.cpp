/*
 * Carries user messages both ways over the CTI link. An incoming WI command is split into fields,
 * checked, decoded from code page 1250 and passed on by signals, unless the message windows are
 * full. An outgoing message is stored in the database and sent as a command of the same layout,
 * one per recipient or a single one for all users. A failed store is reported to the user but does
 * not hold back the sending.
 */
#include "UserMessages.h"

#include "MessageWindowCount.h"

#include "consoles/UsersDirectory.h"
#include "db/DbErrorText.h"
#include "db/ServiceMsgDB.h"
#include "foundation/Cp1250.h"
#include "foundation/LogInfo.h"
#include "foundation/MessageBoxService.h"
#include "link/CtiLink.h"
#include "telephony/CallEvents.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

#include <cstring>

namespace {

QString okno(const char *text)
{
    // The context must match the one in the QT_TRANSLATE_NOOP marks around the literals, or their
    // translations are not found.
    return QCoreApplication::translate("TOkno", text);
}

constexpr char kEndOfMessage = char(0xFF);
// The character the code page writes as the end-of-message byte.
constexpr char16_t kDotAbove = u'\u02D9';

// The next field up to '&' within [at, end); null when there is none.
const char *fieldEnd(const char *at, const char *end)
{
    // A separator in the last byte leaves the next field starting at the end; the test then gives
    // null instead of searching past the frame.
    return at < end ? static_cast<const char *>(std::memchr(at, '&', size_t(end - at))) : nullptr;
}

} // namespace

UserMessages::UserMessages(CtiLink &link, UsersDirectory &users, CallEvents &calls, MessageWindowCount &windows,
                           QObject *parent)
    : QObject(parent)
    , m_link(link)
    , m_users(users)
    , m_calls(calls)
    , m_windows(windows)
{
    link.protocol().setHandler(CommandCode::WI, [this](CtiCommand &c) { return WI(c.fields, c.frameEnd); });
}

int UserMessages::refuse(const char *logLine, int result)
{
    // Hands the result back unchanged, so that a failed check in WI can log and leave in one
    // statement.
    logInfo("%s", logLine);
    return result;
}

// Expects sender&recipient&date&text followed by the end byte, and reads the fields strictly in
// that order. Returns 0 when the message was passed on, 1 for a missing separator after an id, 2
// for an id too long, 5 for no separator after the date, 3 for no end byte, 4 for a text too long
// and -1 when the windows are full. Nothing is decoded or emitted until all the fields have
// passed.
int UserMessages::WI(const char *begin, const char *end)
{
    logInfo("Wiadomość");
    const char *senderEnd = fieldEnd(begin, end);
    if (!senderEnd)
        return refuse("brak znacznika numeru użytkownika", 1);
    if (senderEnd - begin > kIdLimit)
        return refuse("za długi numer użytkownika", 2);
    const char *recipient = senderEnd + 1;
    const char *recipientEnd = fieldEnd(recipient, end);
    if (!recipientEnd)
        return refuse("brak znacznika ID odbiorcy", 1);
    if (recipientEnd - recipient > kIdLimit)
        return refuse("za długi ID odbiorcy", 2);
    const char *date = recipientEnd + 1;
    const char *dateEnd = fieldEnd(date, end);
    if (!dateEnd)
        return refuse("brak znacznika daty nadania", 5);
    const char *text = dateEnd + 1;
    // Only the end byte closes the text, so a '&' inside it is kept as typed.
    const char *textEnd =
        text < end ? static_cast<const char *>(std::memchr(text, kEndOfMessage, size_t(end - text))) : nullptr;
    if (!textEnd)
        return refuse("brak końca linii", 3);
    // The limits count bytes, which equal characters here because code page 1250 uses one byte for
    // each.
    if (textEnd - text > kTextLimit)
        return refuse("za długa wiadomość", 4);

    Incoming message;
    message.senderId = Cp1250::decode(QByteArrayView(begin, senderEnd - begin));
    message.recipientId = Cp1250::decode(QByteArrayView(recipient, recipientEnd - recipient));
    message.date = Cp1250::decode(QByteArrayView(date, dateEnd - date));
    message.text = Cp1250::decode(QByteArrayView(text, textEnd - text));
    m_calls.clearNewCallFlag();
    message.senderName = senderName(message.senderId);
    // The mark is added to whatever name was found; for an unknown sender it stands alone.
    if (message.recipientId == kAllUsers)
        message.senderName += okno(QT_TRANSLATE_NOOP("TOkno", " (do wszystkich)"));
    // The last sender stays unchanged when the message is turned away here, though the new call
    // flag is already cleared.
    if (m_windows.isFull()) {
        emit windowLimitReached(m_windows.shownCount());
        return -1;
    }
    // Set before the signals, so a slot called directly by them already finds the new sender.
    m_lastSender = message.senderId;
    emit messageArrived(message);
    emit soundRequested(SoundEvent::Message);
    return 0;
}

QString UserMessages::ownUserId() const
{
    return m_link.ownUserId();
}

QString UserMessages::userName(const QString &userId)
{
    m_users.ensureLoaded();
    const S_USER *user = m_users.user(userId);
    // An unknown id gives an empty string. The space is added even when a name part is empty,
    // which is why senderName trims the result.
    return user ? user->userName + u' ' + user->userLastName : QString();
}

QString UserMessages::senderName(const QString &senderId)
{
    if (senderId == kServer)
        return okno(QT_TRANSLATE_NOOP("TOkno", "Serwer CTI"));
    return userName(senderId).trimmed();
}

QString UserMessages::nowText()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    return locale.toString(now.date(), QLocale::ShortFormat) + u' ' + locale.toString(now.time(), QLocale::LongFormat);
}

QString UserMessages::preparedText(const QString &text)
{
    // Trimming comes first, so leading blanks do not use up the limit.
    return text.trimmed().left(kWrittenLimit);
}

// Builds the frame that WI reads: sender 7, recipient 12, date D and text a&b give !WI&7&12&D&a&b
// and the end byte. The ids go in as they are, so they must not contain '&'.
QByteArray UserMessages::command(const QString &senderId, const QString &recipientId, const QString &dateTime,
                                 const QString &text)
{
    // The text runs up to the end-of-message byte, so it may hold '&' and line
    // ends; only the one character that is written as that byte cannot travel.
    QString wireText = text;
    wireText.replace(QChar(kDotAbove), QLatin1Char('\''));
    // The date is text in the user's locale; a '&' in it would end the field early and push the
    // rest into the message.
    QString fixed = senderId + u'&' + recipientId + u'&' + QString(dateTime).remove(u'&') + u'&';
    QByteArray bytes = "!WI&" + Cp1250::encode(fixed) + Cp1250::encode(wireText);
    bytes.append(kEndOfMessage);
    return bytes;
}

// The first entry decides: empty refuses the whole message, and the all-users id makes a broadcast
// that ignores the other entries. True means that the commands were handed to the link, not that
// the rows were stored.
bool UserMessages::send(const QStringList &recipients, const QString &text, const Progress &progress)
{
    if (recipients.isEmpty() || recipients.first().isEmpty()) {
        MessageBoxService::ask(
            okno(QT_TRANSLATE_NOOP("TOkno", "Ostrel")),
            okno(QT_TRANSLATE_NOOP("TOkno", "Brak adresata wiadomości. Wiadomość nie może zostać wysłana.")),
            MessageBoxService::Icon::Warning);
        return false;
    }
    const QString dateTime = nowText();
    const QString body = preparedText(text);
    if (recipients.first() == kAllUsers)
        return sendToAll(body, dateTime, progress);

    // Empty slots are dropped beforehand so that progress counts real recipients: 12, empty, 15
    // reports 1 of 2, then 2 of 2.
    QStringList addressed;
    for (const QString &recipient : recipients)
        if (!recipient.isEmpty())
            addressed.append(recipient);
    ServiceMsgDB db(m_link.database());
    for (int i = 0; i < addressed.size(); ++i) {
        storeRow(db, addressed[i], body, 0);
        if (progress)
            progress(i + 1, int(addressed.size()));
        // Delivered even when it could not be stored.
        m_link.protocol().sendCmd(command(m_link.ownUserId(), addressed[i], dateTime, body));
    }
    emit messagesStored();
    return true;
}

bool UserMessages::sendToAll(const QString &text, const QString &dateTime, const Progress &progress)
{
    m_users.ensureLoaded();
    const std::vector<S_USER> &users = m_users.users();
    const QString own = m_link.ownUserId();
    ServiceMsgDB db(m_link.database());
    // The sender's own row, then a copy in every other user's list.
    bool stored = storeRow(db, kAllUsers, text, 1);
    const int total = int(users.size());
    // The first failed row ends the storing, so the user sees one error box instead of one per
    // user. The sender is skipped but still counted in the progress: three users including the
    // sender give three rows with the one above, and progress up to 3.
    for (int i = 0; stored && i < total; ++i) {
        if (users[size_t(i)].userId != own)
            stored = storeRow(db, users[size_t(i)].userId, text, 1);
        if (progress)
            progress(i + 1, total);
    }
    // One command serves the whole broadcast, and it goes out even when storing stopped early.
    m_link.protocol().sendCmd(command(own, kAllUsers, dateTime, text));
    emit messagesStored();
    return true;
}

// Writes one row and returns whether it was stored; a failure is logged and shown here, so callers
// need not report it. The global value is 1 for the rows of a broadcast and 0 for a message to
// chosen recipients.
bool UserMessages::storeRow(ServiceMsgDB &db, const QString &recipientId, const QString &text, int global)
{
    db.senderId = m_link.ownUserId();
    db.recipientId = recipientId;
    db.date = QStringLiteral("NOW");
    db.time = QStringLiteral("NOW");
    db.body = text;
    db.global = global;
    // Without an attached database the insert is not tried, and the connection's last error is
    // reported in its place.
    const int status = db.isAttached() ? db.InsertData() : db.lastError();
    if (status == 0)
        return true;
    logInfo("Nieudany zapis wiadomości dla %s: %d", recipientId, status);
    MessageBoxService::ask(
        okno(QT_TRANSLATE_NOOP("TOkno", "Ostrel")),
        okno(QT_TRANSLATE_NOOP("TOkno", "Wysyłanej wiadomości nie udało się zachować w bazie danych.\n")) +
            DbErrorMessage(status),
        MessageBoxService::Icon::Error);
    return false;
}
