#pragma once

// Whether a dialling window is open: lifting the handset then belongs to it.
class DialogState
{
public:
    virtual ~DialogState() = default;
    virtual bool isDialogOpen() const = 0;
};
