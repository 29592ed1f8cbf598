/*
 * Gives a label the look of a link and opens its address when the left button is released over it.
 */
#include "NewsLinkLabel.h"

#include <QDesktopServices>
#include <QMouseEvent>

NewsLinkLabel::NewsLinkLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setCursor(Qt::PointingHandCursor);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
}

bool NewsLinkLabel::isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    // The host is required as well, so "http:news" is refused.
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

void NewsLinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    // Releasing outside the label opens nothing, so a press can still be dragged away.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && isWebAddress(m_url))
        QDesktopServices::openUrl(m_url);
}
