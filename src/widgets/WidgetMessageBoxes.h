#pragma once

#include "foundation/MessageBoxService.h"

// Message boxes as topmost, application-modal windows.
class WidgetMessageBoxes : public MessageBoxService
{
public:
    Answer show(const QString &title, const QString &text, Icon icon, Buttons buttons) override;
};
