#pragma once

#include <QLabel>

class VoiceMail;

// The picture on the main face that blinks while a voice mail message is new;
// a click on it asks for the voice mail page.
class VoiceMailIndicator : public QLabel
{
    Q_OBJECT
public:
    explicit VoiceMailIndicator(VoiceMail &voiceMail, QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
