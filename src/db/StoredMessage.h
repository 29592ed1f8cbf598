#pragma once

#include <QString>

// One message between users as the message view keeps it.
struct StoredMessage
{
    QString date; // yyyy-mm-dd
    QString time; // hh:mm:ss
    QString id;
    QString body;
    QString senderId;
    QString recipientId; // empty for the sender's own row of a message to all
    QString deletedBy;   // the user who removed it from his list, or empty
    QString global;      // "1": written to all users
};
