#pragma once

#include <QByteArrayView>
#include <QString>

// The text of a news line. The vendor's server has sent code page 1250 since
// the Windows client; newer servers send UTF-8. Bytes that are valid UTF-8 are
// read as UTF-8, anything else as code page 1250.
class NewsText
{
public:
    static QString decode(QByteArrayView bytes);
};
