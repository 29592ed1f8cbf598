#pragma once

#include <QWidget>

class QCheckBox;
class QLineEdit;
class TfrmTrayPager;
class UstawBinder;

// "Powiadomienia": the pager (shown at incoming calls, hidden after a time, also
// after an unanswered call), the note opened at a call, and the clipboard copy of
// every caller's number.
class NotificationsPage : public QWidget
{
    Q_OBJECT
public:
    NotificationsPage(UstawBinder &binder, TfrmTrayPager &pager, QWidget *parent = nullptr);

    QCheckBox *pagerOption() const { return m_trayMessages; }
    QCheckBox *hideAtUnansweredOption() const { return m_hideAtUnanswered; }
    QLineEdit *pagerTimeField() const { return m_trayHideTime; }
    QCheckBox *copyClipOption() const { return m_copyClip; }
    QCheckBox *noteOnCallOption() const { return m_wlNot; }

    // The pager's time as the pager keeps it.
    void showPagerTime();
    // After the settings were loaded: the options' rule and the pager's time.
    void refresh();

private:
    // Without the pager its two options mean nothing: unchecked and disabled.
    void applyPagerOption(bool on);

    TfrmTrayPager &m_pager;
    QCheckBox *m_trayMessages = nullptr;
    QCheckBox *m_hideAtUnanswered = nullptr;
    QLineEdit *m_trayHideTime = nullptr;
    QCheckBox *m_copyClip = nullptr;
    QCheckBox *m_wlNot = nullptr;
};
