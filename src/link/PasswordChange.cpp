/*
 * Changes the password in a fixed order: check the typed values, update the database, then hand
 * the new password to the store callback. A refusal at either of the first two steps ends the
 * change before the callback runs. The returned Result tells the caller which step stopped it.
 */
#include "PasswordChange.h"

#include "CtiLink.h"

#include "db/DbErrorText.h"
#include "db/ServiceUseresDB.h"
#include "foundation/LogInfo.h"
#include "foundation/MessageBoxService.h"

#include <QCoreApplication>

namespace {

// The main window's texts.
QString okno(const char *text)
{
    return QCoreApplication::translate("TOkno", text);
}

void warn(const QString &text)
{
    MessageBoxService::ask(okno(QT_TRANSLATE_NOOP("TOkno", "Ostrel")), text, MessageBoxService::Icon::Warning);
}

} // namespace

// The link is kept by reference and read at each change, so it must outlive this object.
PasswordChange::PasswordChange(const CtiLink &link, Store store)
    : m_link(link)
    , m_store(std::move(store))
{
}

PasswordChange::Result PasswordChange::change(const QString &oldPassword, const QString &newPassword,
                                              const QString &repeat)
{
    const std::optional<Result> refused = refusal(oldPassword, newPassword, repeat);
    // An empty optional equals neither value, so accepted input passes both tests. Incomplete
    // matches neither as well and returns without a message.
    if (refused == Result::WrongOldPassword)
        warn(okno(QT_TRANSLATE_NOOP("TOkno", "Hasło w polu 'Stare hasło' nie jest poprawne.\nHasło nie zostało "
                                             "zmienione")));
    else if (refused == Result::RepeatMismatch)
        warn(okno(QT_TRANSLATE_NOOP("TOkno", "Wartości wpisane w pola 'Nowe hasło' oraz 'Powtórz nowe hasło' nie są "
                                             "identyczne.\nHasło nie zostało zmienione")));
    if (refused)
        return *refused;
    return write(oldPassword, newPassword);
}

std::optional<PasswordChange::Result> PasswordChange::refusal(const QString &oldPassword, const QString &newPassword,
                                                              const QString &repeat) const
{
    // The order picks the result: a correct old password with both new fields empty gives
    // Incomplete, but with only the repeat empty it gives RepeatMismatch.
    if (oldPassword != m_link.password())
        return Result::WrongOldPassword;
    if (newPassword != repeat)
        return Result::RepeatMismatch;
    if (oldPassword.isEmpty() || newPassword.isEmpty())
        return Result::Incomplete;
    return std::nullopt;
}

PasswordChange::Result PasswordChange::write(const QString &oldPassword, const QString &newPassword)
{
    ServiceUseresDB users(m_link.database());
    users.userId = m_link.ownUserIdNumber();
    users.login = m_link.login();
    // The old password is passed as text, the new one already as a digest; the two arguments are
    // not interchangeable in form.
    const int status = users.UpdateData(oldPassword, ServiceUseresDB::passwordDigest(newPassword));
    // No row changed: the database holds another digest, or no such user; the
    // stored password must stay the one the database still accepts.
    if (status != 0 || users.rowsChanged() == 0) {
        logInfo("Hasło nie zostało zmienione w bazie: status %d, wierszy %d", status, users.rowsChanged());
        MessageBoxService::ask(okno(QT_TRANSLATE_NOOP("TOkno", "Ostrel")), notChangedText(status),
                               MessageBoxService::Icon::Error);
        // A nonzero status takes precedence over the row count, so NoRowChanged means the
        // statement ran but matched nothing.
        return status != 0 ? Result::Refused : Result::NoRowChanged;
    }
    logInfo("Hasło użytkownika %s zmienione", m_link.login());
    m_store(newPassword);
    return Result::Changed;
}

QString PasswordChange::notChangedText(int status)
{
    // Status 0 carries no database error to quote, so the reason is worded here instead.
    const QString reason =
        status != 0 ? DbErrorMessage(status)
                    : okno(QT_TRANSLATE_NOOP("TOkno", "W bazie danych nie ma użytkownika o tym loginie i starym haśle "
                                                      "(hasło mogło zostać zmienione przez administratora)."));
    return okno(QT_TRANSLATE_NOOP("TOkno", "Hasło nie zostało zmienione w bazie danych.\n")) + reason;
}
