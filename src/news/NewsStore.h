#pragma once

#include "NewsList.h"

#include <QString>

// What the library keeps between its calls: the news, the server's address, the
// flags and the highest index already presented, and the decision whether to
// show the news.
class NewsStore
{
public:
    static constexpr int kDefaultPort = 7000;

    NewsList &news() { return m_news; }
    const NewsList &news() const { return m_news; }

    // The highest index the user has been shown (not stored: after reading the
    // store it is the highest index read, as the news kept were presented).
    qint32 highestPresented() const { return m_highestPresented; }
    void setHighestPresented(qint32 index) { m_highestPresented = index; }

    bool neverShow() const { return m_neverShow; }
    void setNeverShow(bool on) { m_neverShow = on; }
    // Set when the store had no server address yet: the first run shows what it fetched.
    bool firstRun() const { return m_firstRun; }
    void setFirstRun(bool on) { m_firstRun = on; }

    QString host() const { return m_host; }
    int port() const { return m_port; }
    void setServer(const QString &host, int port);

    qint64 lastPresentation() const { return m_lastPresentation; }
    void setLastPresentation(qint64 secondsSinceEpoch) { m_lastPresentation = secondsSinceEpoch; }

    // Whether there is news to show unasked; remembers the news it decides on
    // as presented. Never-show keeps quiet but still marks the news as seen, so
    // turning it off later does not bring old news back.
    bool decideShow();

private:
    NewsList m_news;
    qint32 m_highestPresented = 0;
    bool m_neverShow = false;
    bool m_firstRun = false;
    QString m_host;
    int m_port = kDefaultPort;
    qint64 m_lastPresentation = 0;
};
