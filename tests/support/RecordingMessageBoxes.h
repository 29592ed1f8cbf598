#pragma once

#include "foundation/MessageBoxService.h"

#include <QList>

#include <functional>

// Records every message box and answers it as the test says.
class RecordingMessageBoxes : public MessageBoxService
{
public:
    struct Box
    {
        QString title;
        QString text;
        Icon icon = Icon::None;
    };

    RecordingMessageBoxes() { install(this); }
    ~RecordingMessageBoxes() override { install(nullptr); }

    Answer show(const QString &title, const QString &text, Icon icon, Buttons buttons) override
    {
        boxes.append(Box{title, text, icon});
        if (whileShown)
            whileShown();
        return buttons == Buttons::YesNo ? answer : Answer::Ok;
    }

    QList<Box> boxes;
    Answer answer = Answer::Yes;
    // Runs while the box is "open", as a modal box lets events run.
    std::function<void()> whileShown;
};
