#include "NewsStore.h"

void NewsStore::setServer(const QString &host, int port)
{
    m_host = host;
    m_port = port;
}

bool NewsStore::decideShow()
{
    const qint32 highest = m_news.highestIndex();
    if (m_neverShow) {
        m_highestPresented = highest;
        return false;
    }
    if (m_firstRun) {
        m_firstRun = false;
        if (m_news.isEmpty())
            return false;
        m_highestPresented = highest;
        return true;
    }
    if (highest > m_highestPresented) {
        m_highestPresented = highest;
        return !m_news.isEmpty();
    }
    return false;
}
