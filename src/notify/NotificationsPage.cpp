/*
 * Lays out the notification options, ties four check boxes to settings keys and edits the pager's
 * display time directly on the pager. The time field has no binding: Enter writes it to the pager,
 * and the field is then filled from what the pager holds. The check box for incoming calls governs
 * the two options that depend on it.
 */
#include "NotificationsPage.h"

#include "TfrmTrayPager.h"

#include "foundation/ClientKeys.h"
#include "widgets/UstawBinder.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QIntValidator>
#include <QLineEdit>

NotificationsPage::NotificationsPage(UstawBinder &binder, TfrmTrayPager &pager, QWidget *parent)
    : QWidget(parent)
    , m_pager(pager)
{
    auto *layout = new QFormLayout(this);
    m_trayMessages = new QCheckBox(tr("Pokaż przy połączeniu przychodzącym"), this);
    m_trayMessages->setObjectName(QStringLiteral("TrayMessagesChBox"));
    m_hideAtUnanswered = new QCheckBox(tr("Schowaj po czasie także przy połączeniu nieodebranym"), this);
    m_hideAtUnanswered->setObjectName(QStringLiteral("HideTrayAtUnanswered"));
    m_trayHideTime = new QLineEdit(this);
    m_trayHideTime->setObjectName(QStringLiteral("TrayHideTime"));
    // With this validator the field reports Enter for whole numbers from 0 to 3600 and not for an
    // empty field, so the conversion to a number below gets valid text.
    m_trayHideTime->setValidator(new QIntValidator(0, 3600, m_trayHideTime));
    m_trayHideTime->setMaximumWidth(60);
    m_wlNot = new QCheckBox(tr("Otwórz notatkę przy połączeniu"), this);
    m_wlNot->setObjectName(QStringLiteral("WlNot"));
    m_copyClip = new QCheckBox(tr("Kopiuj wszystkie CLIPy do schowka"), this);
    m_copyClip->setObjectName(QStringLiteral("CopyEveryClipToClipboard"));
    layout->addRow(m_trayMessages);
    layout->addRow(m_hideAtUnanswered);
    layout->addRow(tr("Czas wyświetlania (s)"), m_trayHideTime);
    layout->addRow(m_wlNot);
    layout->addRow(m_copyClip);

    binder.bindCheck(m_hideAtUnanswered, Keys::HideTrayAtUnanswered);
    binder.bindCheck(m_trayMessages, Keys::TrayMessagesChBox);
    binder.bindCheck(m_wlNot, Keys::WlNot);
    binder.bindCheck(m_copyClip, Keys::CopyEveryClipToClipboard);
    connect(m_trayMessages, &QCheckBox::toggled, this, &NotificationsPage::applyPagerOption);
    connect(m_trayHideTime, &QLineEdit::returnPressed, this, [this] {
        // The time is read back after it is set, so the field shows the value the pager kept.
        m_pager.setHideTimeSeconds(m_trayHideTime->text().toInt());
        showPagerTime();
    });
    showPagerTime();
}

void NotificationsPage::refresh()
{
    // A check box signals a change of state, not a load that leaves it as it was, so the rule is
    // applied here explicitly.
    applyPagerOption(m_trayMessages->isChecked());
    showPagerTime();
}

void NotificationsPage::showPagerTime()
{
    // The division drops part seconds: 5500 ms shows as 5, and 999 ms as 0.
    m_trayHideTime->setText(QString::number(m_pager.hideTimeMs() / 1000));
}

void NotificationsPage::applyPagerOption(bool on)
{
    // Switching the pager back on enables this option again but does not restore its tick.
    if (!on)
        m_hideAtUnanswered->setChecked(false);
    m_hideAtUnanswered->setEnabled(on);
    m_trayHideTime->setEnabled(on);
}
