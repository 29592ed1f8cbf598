#pragma once

#include <QWidget>

#include <array>

class QAction;
class QCheckBox;
class QLineEdit;
class QListView;
class QTabWidget;
class LinkCounters;

// The debug window: the log lines with search, save and clear, the log switches
// and the protocol counters.
class TFormDebug : public QWidget
{
    Q_OBJECT
public:
    explicit TFormDebug(QWidget *parent = nullptr);

    void setCounters(LinkCounters *counters);

    QListView *info() const { return m_info; }
    QLineEdit *search() const { return m_search; }
    QCheckBox *wlaczLog() const { return m_wlaczLog; }
    QCheckBox *nagrywajInfo() const { return m_nagrywajInfo; }
    QCheckBox *wlaczLogUdp() const { return m_wlaczLogUdp; }
    QCheckBox *wlaczLogVoip() const { return m_wlaczLogVoip; }
    QLineEdit *counterField(int counter) const;
    QAction *searchAction() const { return m_searchAction; }

    // Menu handlers.
    void SzukajItemClick();
    // Saves the list into Klient-HH_MM_SS.log beside the day files; returns the path or empty.
    QString NagrajItemClick();
    void CzyscItemClick();
    // Enter in the search field: the next line below the selection containing the text.
    bool findNext();

signals:
    // The developer window for sending commands by hand.
    void testCommandsRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildInfoPage();
    QWidget *buildErrorsPage();
    void InfoClick(const QModelIndex &index);
    void paintSearchText(const QColor &color);
    void syncSwitches();

    QTabWidget *m_pages = nullptr;
    QListView *m_info = nullptr;
    QLineEdit *m_search = nullptr;
    QAction *m_searchAction = nullptr;
    QCheckBox *m_nagrywajInfo = nullptr;
    QCheckBox *m_wlaczLog = nullptr;
    QCheckBox *m_wlaczLogUdp = nullptr;
    QCheckBox *m_wlaczLogVoip = nullptr;
    std::array<QLineEdit *, 11> m_counterFields{};
    LinkCounters *m_counters = nullptr;
};
