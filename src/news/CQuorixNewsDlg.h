#pragma once

#include "NewsItem.h"

#include <QDialog>
#include <QList>
#include <QUrl>

#include <array>

class NewsLinkLabel;
class QFontMetrics;

// The news: a picture on the left, a ruled background on the right holding one
// link label per item (the store's order, lowest index first) and "Zamknij".
// Labels without an item are hidden. Closed with its button it is accepted.
class CQuorixNewsDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kWidth = 560;
    static constexpr int kHeight = 340;
    static constexpr int kSideWidth = 140;
    static constexpr int kBackgroundWidth = 300;
    // A label's text may run this far past the background before it is cut.
    static constexpr int kOverhang = 100;
    static constexpr int kLabelCount = 6;

    CQuorixNewsDlg(const QList<NewsItem> &items, const QUrl &webAddress, QWidget *parent = nullptr);

    // An item's label text: "yyyy.MM.dd: text", the day in local time.
    static QString labelText(const NewsItem &item);
    // The text, or its longest beginning that fits `width` with "..." after it.
    static QString fitted(const QString &text, const QFontMetrics &metrics, int width);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void createLabels(const QUrl &webAddress);
    void fill(const QList<NewsItem> &items);
    QRect backgroundArea() const;

    std::array<NewsLinkLabel *, kLabelCount> m_labels{};
};
