#pragma once

#include <QByteArray>
#include <QList>

// Cuts what the client sends into its bare tokens (RECEIVE, OK, ERROR) and its
// commands ("!CODE&...\r\n"; a WI message ends with 0xFF). Bytes of an item
// still on its way are kept for the next read; noise is dropped byte by byte.
class ClientStream
{
public:
    struct Item
    {
        enum class Kind { Token, Command };
        Kind kind = Kind::Token;
        QByteArray text; // the token, or the whole command with its line end
        QByteArray code; // commands only: "KL", "PING", ...
    };

    QList<Item> feed(const QByteArray &bytes);

private:
    // false when the item at the front has not fully arrived yet.
    bool takeItem(QList<Item> &items);
    bool takeCommand(QList<Item> &items);

    QByteArray m_pending;
};
