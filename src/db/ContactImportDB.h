#pragma once

#include "DatabaseAddress.h"
#include "S_CONTACT.h"

#include <QByteArray>
#include <QString>

#include <ibase.h>

#include <vector>

// Inserts many contacts of one base on one attachment and in one transaction:
// the statements are prepared once, each contact runs under its own savepoint,
// and a contact the database refuses is rolled back to it alone while the others
// stay until commit(). Without commit() the destructor rolls everything back.
// Values are bound as parameters (UTF8), never put into the statements.
class ContactImportDB
{
public:
    explicit ContactImportDB(const DatabaseAddress &address);
    ~ContactImportDB();
    ContactImportDB(const ContactImportDB &) = delete;
    ContactImportDB &operator=(const ContactImportDB &) = delete;

    // 0, or the status of the failed attach, start or preparation.
    int begin();
    // Inserts a contact of `owner` (its group id as given) with its note; 0 and
    // the new id, or the database's status with the contact rolled back.
    int insertContact(const S_CONTACT &contact, const QString &note, const QString &owner, QString &newId);
    // Creates a group of `owner`; 0 and its id, or the database's status.
    int insertGroup(const QString &owner, const QString &name, int &newId);
    // Makes every insert since begin() lasting; 0 or the status.
    int commit();

private:
    struct Statement
    {
        isc_stmt_handle handle = 0;
        XSQLDA *input = nullptr;
        XSQLDA *output = nullptr;
        std::vector<short> inputLengths; // the longest value each marker takes, in bytes
        ISC_LONG returned = 0;
        short returnedNull = 0;
    };

    int prepare(Statement &statement, const char *sql);
    int execute(Statement &statement, const std::vector<QByteArray> &values);
    int run(Statement &statement);
    void release(Statement &statement);
    int failure();

    ISC_STATUS_ARRAY m_status{};
    isc_db_handle m_db = 0;
    isc_tr_handle m_tr = 0;
    int m_attachStatus = 0;
    Statement m_insertContact;
    Statement m_insertGroup;
    Statement m_savepoint;
    Statement m_release;
    Statement m_rollback;
};
