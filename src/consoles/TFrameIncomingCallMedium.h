#pragma once

#include "TFrameIncomingCallBase.h"

// A call row of the console's medium font size.
class TFrameIncomingCallMedium : public TFrameIncomingCallBase
{
    Q_OBJECT
public:
    explicit TFrameIncomingCallMedium(QWidget *parent = nullptr);
};
