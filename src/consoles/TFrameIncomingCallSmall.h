#pragma once

#include "TFrameIncomingCallBase.h"

// A call row of the console's small font size.
class TFrameIncomingCallSmall : public TFrameIncomingCallBase
{
    Q_OBJECT
public:
    explicit TFrameIncomingCallSmall(QWidget *parent = nullptr);
};
