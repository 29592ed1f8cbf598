/*
 * A dialog listing the users with a search field above them. The filter hides rows without
 * removing them, and each row carries its user id as item data, so chosen() can return ids
 * whatever text is shown. OK and a double click both accept; the caller then reads chosen().
 */
#include "TFormRecipients.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

TFormRecipients::TFormRecipients(const std::vector<S_USER> &users, const QString &ownUserId, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormRecipients"));
    setWindowTitle(tr("Wiadomość do użytkownika/ów"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Zaznacz użytkowników, do których chcesz wysłać wiadomość:"), this));
    m_filter = new QLineEdit(this);
    m_filter->setPlaceholderText(tr("Szukaj"));
    m_filter->setClearButtonEnabled(true);
    layout->addWidget(m_filter);
    m_list = new QListWidget(this);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (const S_USER &user : users) {
        // The user himself is not offered as a recipient.
        if (user.userId == ownUserId)
            continue;
        const QString name = (user.userName + u' ' + user.userLastName).trimmed();
        // Name "Jan Nowak" with group "Biuro" is shown as "Jan Nowak  (Biuro)". The id is shown
        // only when both name and group are empty.
        const QString shown = user.groupName.isEmpty() ? name : name + QStringLiteral("  (") + user.groupName + u')';
        auto *item = new QListWidgetItem(shown.isEmpty() ? user.userId : shown, m_list);
        item->setData(Qt::UserRole, user.userId);
    }
    layout->addWidget(m_list, 1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_filter, &QLineEdit::textChanged, this, &TFormRecipients::applyFilter);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    resize(320, 400);
}

void TFormRecipients::applyFilter(const QString &text)
{
    const QString wanted = text.trimmed();
    for (int i = 0; i < m_list->count(); ++i) {
        QListWidgetItem *item = m_list->item(i);
        // The whole row text is searched, so a group name matches too; an empty or blank filter
        // shows every row.
        item->setHidden(!wanted.isEmpty() && !item->text().contains(wanted, Qt::CaseInsensitive));
    }
}

QStringList TFormRecipients::chosen() const
{
    QStringList ids;
    for (int i = 0; i < m_list->count(); ++i) {
        const QListWidgetItem *item = m_list->item(i);
        // A row selected earlier and then hidden by the filter stays selected, so it has to be
        // left out here; otherwise the message would go to a user not in view.
        if (item->isSelected() && !item->isHidden())
            ids.append(item->data(Qt::UserRole).toString());
    }
    return ids;
}
