/*
 * Keeps a flat list of text lines, each with an image number, and serves it to views as a model.
 * Every change is wrapped in the matching begin and end calls, so attached views stay in step with
 * m_lines.
 */
#include "InfoTree.h"

void InfoTree::addTop(const QString &text, int image)
{
    beginInsertRows(QModelIndex(), 0, 0);
    m_lines.insert(m_lines.begin(), Line{text, image});
    endInsertRows();
}

void InfoTree::append(const QString &text, int image)
{
    const int row = int(m_lines.size());
    beginInsertRows(QModelIndex(), row, row);
    m_lines.push_back(Line{text, image});
    endInsertRows();
}

int InfoTree::removeTexts(const QStringList &texts)
{
    int removed = 0;
    // Runs from the bottom up, so an erase shifts only rows already examined; every line with a
    // matching text goes, duplicates included.
    for (int row = int(m_lines.size()) - 1; row >= 0; --row) {
        if (!texts.contains(m_lines[size_t(row)].text))
            continue;
        beginRemoveRows(QModelIndex(), row, row);
        m_lines.erase(m_lines.begin() + row);
        endRemoveRows();
        ++removed;
    }
    return removed;
}

void InfoTree::clear()
{
    // A reset also suits an empty list, which has no row range to remove.
    beginResetModel();
    m_lines.clear();
    endResetModel();
}

bool InfoTree::contains(const QString &text) const
{
    for (const Line &line : m_lines)
        if (line.text == text)
            return true;
    return false;
}

QString InfoTree::text(int row) const
{
    // A row outside the list gives an empty text; image() answers kNoImage.
    return row >= 0 && row < int(m_lines.size()) ? m_lines[size_t(row)].text : QString();
}

int InfoTree::image(int row) const
{
    return row >= 0 && row < int(m_lines.size()) ? m_lines[size_t(row)].image : kNoImage;
}

int InfoTree::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_lines.size());
}

QVariant InfoTree::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_lines.size()))
        return {};
    const Line &line = m_lines[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: return line.text;
    case ImageRole: return line.image;
    default: return {};
    }
}
