#pragma once

#include "db/DatabaseAddress.h"

#include <QDialog>

#include <functional>

class QLineEdit;

// "Znajdź telefon": finds the user who owns an extension.
class TfrmFindPhone : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmFindPhone(std::function<DatabaseAddress()> database, QWidget *parent = nullptr);

    QLineEdit *extension() const { return m_extension; }
    // Looks the extension up; the id of its user, or empty.
    QString search();

signals:
    // The users panel selects and shows this user.
    void userFound(const QString &userId);

private:
    std::function<DatabaseAddress()> m_database;
    QLineEdit *m_extension;
};
