#pragma once

#include <QString>

#include <functional>
#include <optional>

class CtiLink;

// The logged-in user's change of the own password, after the dialog: the old
// password must be the one the client logged in with, the database takes the new
// digest only where id, login and old digest all match, and only a changed row
// lets the client store the new password. A refused or empty update keeps the
// stored password, so the next login still matches the database.
class PasswordChange
{
public:
    enum class Result { Changed, WrongOldPassword, RepeatMismatch, Incomplete, Refused, NoRowChanged };
    // Stores the new password as a typed one is stored: enciphered, in force for the next login.
    using Store = std::function<void(const QString &password)>;

    PasswordChange(const CtiLink &link, Store store);

    // Checks, writes the new digest and stores the password; every refusal but
    // an empty value is told in a message box.
    Result change(const QString &oldPassword, const QString &newPassword, const QString &repeat);

    // The message of an update that changed nothing: the database's own text
    // after a refusal (`status` not 0), else the user and old password not found.
    static QString notChangedText(int status);

private:
    // The refusal, or nothing when the values may go to the database.
    std::optional<Result> refusal(const QString &oldPassword, const QString &newPassword, const QString &repeat) const;
    Result write(const QString &oldPassword, const QString &newPassword);

    const CtiLink &m_link;
    Store m_store;
};
