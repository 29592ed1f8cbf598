/*
 * Finds the user who owns a typed extension: search trims the input and asks UsersDB, then both
 * emits userFound and returns the id, while blank input or an extension without a user gives an
 * empty string and no signal.
 */
#include "TfrmFindPhone.h"

#include "db/UsersDB.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

TfrmFindPhone::TfrmFindPhone(std::function<DatabaseAddress()> database, QWidget *parent)
    : QDialog(parent)
    , m_database(std::move(database))
    , m_extension(new QLineEdit(this))
{
    setObjectName(QStringLiteral("frmFindPhone"));
    setWindowTitle(tr("Znajdź telefon"));
    m_extension->setObjectName(QStringLiteral("edNumer"));
    m_extension->setMaxLength(6);
    auto *search = new QPushButton(tr("Szukaj"), this);
    search->setDefault(true);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_extension, 1);
    layout->addWidget(search);
    connect(search, &QPushButton::clicked, this, &TfrmFindPhone::search);
    connect(m_extension, &QLineEdit::returnPressed, this, &TfrmFindPhone::search);
}

QString TfrmFindPhone::search()
{
    const QString extension = m_extension->text().trimmed();
    if (extension.isEmpty())
        return {};
    QString userId;
    // The address is asked for at each search, so the lookup uses the database known now, not the
    // one at construction.
    UsersDB(m_database()).ReadUserOfPhone(extension, userId);
    if (userId.isEmpty())
        return {};
    emit userFound(userId);
    return userId;
}
