/*
 * Changes a user's password digest, status text and last-seen stamp, each found by the user id and
 * committed at once.
 */
#include "ServiceUseresDB.h"

#include <QCryptographicHash>

QString ServiceUseresDB::passwordDigest(const QString &password)
{
    return QString::fromLatin1(QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Md5).toHex());
}

// The WHERE clause does the checking: a wrong old password matches no row and the call still
// returns 0, so rowsChanged is what tells whether the digest was replaced.
int ServiceUseresDB::UpdateData(const QString &oldPassword, const QString &newPasswordDigest)
{
    traceOperation("ServiceUseresDB", "UpdateData");
    return ExecSQL(QStringLiteral("UPDATE %1 SET  sUserPassword=?     WHERE  nUserID=? and sUserLogin=? and "
                                  "sUserPassword=?; ")
                       .arg(table),
                   {newPasswordDigest, userId, login, passwordDigest(oldPassword)});
}

int ServiceUseresDB::UpdateStatus(const QString &status)
{
    traceOperation("ServiceUseresDB", "UpdateStatus");
    return ExecSQL(QStringLiteral("UPDATE %1 SET sStatus=? WHERE  nUserID=?; ").arg(table), {status, userId});
}

int ServiceUseresDB::TouchLastSeen()
{
    return ExecSQL(QStringLiteral("UPDATE CtiUsers SET lastSeenDate='NOW', lastSeenTime='NOW' WHERE nUserID=?"),
                   {QString::number(userId)});
}
