/*
 * Smallest row: the address font becomes 11 pixels, the note 200 wide.
 */
#include "TFrameIncomingCallSmall.h"

TFrameIncomingCallSmall::TFrameIncomingCallSmall(QWidget *parent)
    : TFrameIncomingCallBase(QSize(600, 130), 13, parent)
{
}
