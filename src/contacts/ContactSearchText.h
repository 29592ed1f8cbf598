#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <vector>

// The text a contact filter searches: per contact, its searched fields upper-cased
// with the locale's rules and joined, as UTF-8 in one buffer in list order. A
// filter is upper-cased and encoded the same way; UTF-8 never matches part of a
// character, so a byte search finds exactly the contacts whose text holds the
// filter's.
class ContactSearchText
{
public:
    // Fields within a contact's text are joined with a character typed text does not hold.
    static constexpr char kSeparator = '\x1f';

    void clear();
    void reserve(int contacts, int bytesEach);
    void squeeze();
    // The next contact's searched fields, each followed by the separator.
    void append(const QString &joinedFields);
    // The contact at position takes new text.
    void replace(int position, const QString &joinedFields);
    // Keeps only the contacts at these positions, in this order.
    void reorder(const std::vector<int> &positions);
    int size() const { return int(m_starts.size()) - 1; }

    // The filter as it is searched for.
    static QByteArray searchedForm(const QString &filter);
    // The positions of the contacts whose text holds the searched form, ascending.
    std::vector<int> matching(QByteArrayView searched) const;
    // Keeps the positions (ascending) whose text holds the searched form.
    void narrow(std::vector<int> &positions, QByteArrayView searched) const;
    bool holds(int position, QByteArrayView searched) const;

    size_t bytesUsed() const;

private:
    static QByteArray encoded(const QString &joinedFields);

    QByteArray m_text;
    std::vector<qint64> m_starts{0}; // contact i's text is [m_starts[i], m_starts[i + 1])
};
