#pragma once

#include <QAbstractListModel>
#include <QString>

#include <vector>

// The information tree under the call panel: notices and recent events, newest
// at the top. Parts of the program add lines and remove their own warnings by
// exact text; the window shows the model and follows its requests.
class InfoTree : public QAbstractListModel
{
    Q_OBJECT
public:
    static constexpr int kNoImage = -1;
    enum Roles { ImageRole = Qt::UserRole + 1 };

    using QAbstractListModel::QAbstractListModel;

    void addTop(const QString &text, int image = kNoImage);
    void append(const QString &text, int image = kNoImage);
    // Deletes every line whose text equals one of `texts`; returns how many went.
    int removeTexts(const QStringList &texts);
    void clear();
    bool contains(const QString &text) const;
    QString text(int row) const;
    int image(int row) const;

    // Scroll to the top and bring the tree to the front.
    void requestShow() { emit showRequested(); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

signals:
    void showRequested();

private:
    struct Line
    {
        QString text;
        int image;
    };
    std::vector<Line> m_lines;
};
