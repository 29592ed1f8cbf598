#pragma once

#include "db/S_USER.h"

#include <QDialog>
#include <QStringList>

#include <vector>

class QLineEdit;
class QListWidget;

// Chooses the users a message goes to: every user of the installation with
// his group, narrowed by a filter on the name or the group; several may be chosen.
class TFormRecipients : public QDialog
{
    Q_OBJECT
public:
    TFormRecipients(const std::vector<S_USER> &users, const QString &ownUserId, QWidget *parent = nullptr);

    // The ids of the users chosen, in list order.
    QStringList chosen() const;
    QLineEdit *filter() const { return m_filter; }
    QListWidget *list() const { return m_list; }

private:
    void applyFilter(const QString &text);

    QLineEdit *m_filter = nullptr;
    QListWidget *m_list = nullptr;
};
