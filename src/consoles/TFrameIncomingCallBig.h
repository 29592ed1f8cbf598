#pragma once

#include "TFrameIncomingCallBase.h"

// A call row of the console's big font size.
class TFrameIncomingCallBig : public TFrameIncomingCallBase
{
    Q_OBJECT
public:
    explicit TFrameIncomingCallBig(QWidget *parent = nullptr);
};
