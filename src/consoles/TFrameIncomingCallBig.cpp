/*
 * Largest row: the address font becomes 17 pixels, the note 263 wide.
 */
#include "TFrameIncomingCallBig.h"

TFrameIncomingCallBig::TFrameIncomingCallBig(QWidget *parent)
    : TFrameIncomingCallBase(QSize(790, 154), 19, parent)
{
}
