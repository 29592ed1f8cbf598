#include "TfrmFindPhone.h"

#include "db/SessionDB.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

TfrmFindPhone::TfrmFindPhone(std::function<Database()> database, QWidget *parent)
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
    const Database db = m_database();
    SessionDB session(db.host, db.path, db.user, db.password);
    QStringList users;
    session.SetStringList(&users);
    session.ExecSQL(QStringLiteral("SELECT nuserid FROM userphonesandname WHERE suserphone = ?"), {extension});
    if (users.isEmpty())
        return {};
    emit userFound(users.first());
    return users.first();
}
