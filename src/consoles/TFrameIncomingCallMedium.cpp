/*
 * Middle row: the address font becomes 14 pixels, the note 226 wide.
 */
#include "TFrameIncomingCallMedium.h"

TFrameIncomingCallMedium::TFrameIncomingCallMedium(QWidget *parent)
    : TFrameIncomingCallBase(QSize(680, 147), 16, parent)
{
}
