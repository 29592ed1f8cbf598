#pragma once

#include <QString>

// Every message box of the program goes through this service, so that the
// protocol code stays free of widgets and tests can answer the boxes. The
// windowed program installs an implementation that shows topmost, modal boxes.
class MessageBoxService
{
public:
    enum class Icon { None, Information, Warning, Error, Question };
    enum class Buttons { Ok, YesNo };
    enum class Answer { Ok, Yes, No };

    virtual ~MessageBoxService() = default;
    virtual Answer show(const QString &title, const QString &text, Icon icon, Buttons buttons = Buttons::Ok) = 0;

    // The installed service; without one a box is only logged and answered Ok / No.
    static MessageBoxService *current();
    static void install(MessageBoxService *service);
    static Answer ask(const QString &title, const QString &text, Icon icon, Buttons buttons = Buttons::Ok);
};
