/*
 * A clickable label whose visibility follows VoiceMail::indicatorChanged, which makes it blink.
 */
#include "VoiceMailIndicator.h"

#include "VoiceMail.h"

#include <QMouseEvent>

VoiceMailIndicator::VoiceMailIndicator(VoiceMail &voiceMail, QWidget *parent)
    : QLabel(parent)
{
    setObjectName(QStringLiteral("imgPocztaGlosowa"));
    setText(QStringLiteral("✉ ") + tr("Poczta głosowa"));
    setToolTip(tr("Nowe wiadomości w poczcie głosowej"));
    setCursor(Qt::PointingHandCursor);
    // Hidden from the start, because the signal comes only on a change and the indicator begins as
    // not shown.
    setVisible(false);
    connect(&voiceMail, &VoiceMail::indicatorChanged, this, &QWidget::setVisible);
}

void VoiceMailIndicator::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QLabel::mousePressEvent(event);
}
