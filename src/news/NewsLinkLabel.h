#pragma once

#include <QLabel>
#include <QUrl>

// A label that reads as a link: underlined, a hand cursor, a click opens its web
// address. Its text is always plain text, whatever the server sent.
class NewsLinkLabel : public QLabel
{
public:
    explicit NewsLinkLabel(QWidget *parent = nullptr);

    void setUrl(const QUrl &url) { m_url = url; }
    QUrl url() const { return m_url; }

    // Only http and https addresses are ever handed to the desktop.
    static bool isWebAddress(const QUrl &url);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QUrl m_url;
};
