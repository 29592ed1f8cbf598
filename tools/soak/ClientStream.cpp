#include "ClientStream.h"

namespace {

const QByteArray kTokens[] = {QByteArrayLiteral("RECEIVE"), QByteArrayLiteral("OK"), QByteArrayLiteral("ERROR")};
// A command longer than this is not a command; its bytes are dropped.
constexpr qsizetype kLongestCommand = 64 * 1024;
constexpr char kMessageEnd = char(0xFF);

} // namespace

QList<ClientStream::Item> ClientStream::feed(const QByteArray &bytes)
{
    m_pending += bytes;
    QList<Item> items;
    while (!m_pending.isEmpty() && takeItem(items)) {}
    return items;
}

bool ClientStream::takeItem(QList<Item> &items)
{
    if (m_pending.startsWith('!'))
        return takeCommand(items);
    for (const QByteArray &token : kTokens) {
        if (m_pending.startsWith(token)) {
            items.append({Item::Kind::Token, token, {}});
            m_pending.remove(0, token.size());
            return true;
        }
        if (token.startsWith(m_pending))
            return false; // the rest of the token is on its way
    }
    m_pending.remove(0, 1);
    return true;
}

bool ClientStream::takeCommand(QList<Item> &items)
{
    const bool message = m_pending.startsWith("!WI");
    const qsizetype end = m_pending.indexOf(message ? kMessageEnd : '\n');
    if (end < 0) {
        if (m_pending.size() <= kLongestCommand)
            return false; // the rest of the command is on its way
        m_pending.remove(0, 1);
        return true;
    }
    Item item{Item::Kind::Command, m_pending.left(end + 1), {}};
    qsizetype codeEnd = 1;
    while (codeEnd < item.text.size() && item.text.at(codeEnd) >= 'A' && item.text.at(codeEnd) <= 'Z')
        ++codeEnd;
    item.code = item.text.mid(1, codeEnd - 1);
    items.append(item);
    m_pending.remove(0, end + 1);
    return true;
}
