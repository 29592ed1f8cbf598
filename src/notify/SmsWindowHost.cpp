/*
 * Builds the SMS windows and the SMS page and joins them to the store and to the history tab.
 * After construction the work runs through the connections made here: an arriving SMS, or a batch
 * found unread, goes straight to SmsWindows.
 */
#include "SmsWindowHost.h"

#include "SmsListModel.h"
#include "SmsPage.h"
#include "SmsStore.h"
#include "SmsWindows.h"
#include "StoredSms.h"

#include "consoles/UsersDirectory.h"
#include "contacts/CallHistory.h"
#include "contacts/HistoryTab.h"

SmsWindowHost::SmsWindowHost(const Parts &parts, HistoryTab &history, QObject *parent)
    : QObject(parent)
    , m_windows(new SmsWindows(parts.sender, parts.stored, parts.lines, parts.session, parts.users, parts.central,
                               parts.settings, parts.count, this))
{
    // The page takes the windows by reference, so they have to exist first.
    m_page = new SmsPage(parts.store, parts.stored, *m_windows, parts.lines, parts.session);
    history.setSubPageWidget(CallHistory::Sms, m_page);
    UsersDirectory &users = parts.users;
    // Captures the directory itself and not `parts`, which may be gone after the constructor. An
    // unknown id 17 is shown as "17".
    m_page->model()->userName = [&users](qint32 id) {
        const S_USER *user = users.user(QString::number(id));
        return user ? (user->userName + u' ' + user->userLastName).trimmed() : QString::number(id);
    };
    connect(&parts.store, &SmsStore::arrived, m_windows, [this](const SMSMSG &sms) { m_windows->openSms(sms); });
    connect(&parts.stored, &StoredSms::unreadFound, m_windows, &SmsWindows::openUnread);
}
