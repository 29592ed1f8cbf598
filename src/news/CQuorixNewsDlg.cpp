/*
 * Lays out the news window at fixed pixel positions and paints its pictures behind the labels. The
 * constructor creates the labels and then fills them; the order matters because fill() uses the
 * pointers that createLabels() stores. backgroundArea() gives both the labels' left edge and the
 * painted sheet, which keeps the two aligned. An item's text goes through labelText() and then
 * fitted() before a label gets it.
 */
#include "CQuorixNewsDlg.h"

#include "NewsLinkLabel.h"
#include "NewsPictures.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>

namespace {

constexpr int kMargin = 10;
constexpr int kFirstLabelTop = 24;
constexpr int kLabelStep = 40;
constexpr int kLabelHeight = 24;
constexpr int kButtonWidth = 100;
constexpr int kButtonHeight = 28;
const QString kEllipsis = QStringLiteral("...");

} // namespace

CQuorixNewsDlg::CQuorixNewsDlg(const QList<NewsItem> &items, const QUrl &webAddress, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("CQuorixNewsDlg"));
    setWindowTitle(QString());
    setFixedSize(kWidth, kHeight);
    createLabels(webAddress);
    fill(items);

    auto *close = new QPushButton(tr("&Zamknij"), this);
    close->setObjectName(QStringLiteral("close"));
    close->setGeometry(kWidth - kMargin - kButtonWidth, kHeight - kMargin - kButtonHeight, kButtonWidth, kButtonHeight);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

QRect CQuorixNewsDlg::backgroundArea() const
{
    return {kSideWidth + kMargin, 0, kBackgroundWidth, kHeight};
}

void CQuorixNewsDlg::createLabels(const QUrl &webAddress)
{
    const QRect area = backgroundArea();
    for (int k = 0; k < kLabelCount; ++k) {
        auto *label = new NewsLinkLabel(this);
        label->setObjectName(QStringLiteral("news%1").arg(k));
        label->setUrl(webAddress);
        // Label 0 spans y 24 to 48 and label 5 spans 224 to 248, clear of the button at 302. A
        // width of 400 from x = 150 ends at 550, one margin short of the window's edge.
        label->setGeometry(area.left(), kFirstLabelTop + k * kLabelStep, kBackgroundWidth + kOverhang, kLabelHeight);
        m_labels[k] = label;
    }
}

void CQuorixNewsDlg::fill(const QList<NewsItem> &items)
{
    for (int k = 0; k < kLabelCount; ++k) {
        NewsLinkLabel *label = m_labels[k];
        if (k >= items.size()) {
            label->hide();
            continue;
        }
        label->setText(fitted(labelText(items[k]), label->fontMetrics(), kBackgroundWidth + kOverhang));
    }
}

QString CQuorixNewsDlg::labelText(const NewsItem &item)
{
    const QString day = QDateTime::fromSecsSinceEpoch(item.date, Qt::LocalTime).toString(QStringLiteral("yyyy.MM.dd"));
    // Both arguments go in at one pass, so a "%1" inside the news text stays as it is.
    return QStringLiteral("%1: %2").arg(day, item.text);
}

QString CQuorixNewsDlg::fitted(const QString &text, const QFontMetrics &metrics, int width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    // The longest beginning that fits with the ellipsis, found by halving rather
    // than dropping one character at a time: a text may be 15,000 characters.
    qsizetype fits = 0;
    // `fits` is the longest beginning known to fit, or 0, and `tooLong` is known not to. With 8
    // characters of which 5 fit, the middles 4, 6 and 5 leave 5 and 6, and the loop ends.
    qsizetype tooLong = text.size();
    while (tooLong - fits > 1) {
        const qsizetype middle = fits + (tooLong - fits) / 2;
        if (metrics.horizontalAdvance(text.left(middle) + kEllipsis) <= width)
            fits = middle;
        else
            tooLong = middle;
    }
    // Never half of a surrogate pair.
    if (fits > 0 && text.at(fits - 1).isHighSurrogate())
        --fits;
    // When not even one character fits, the ellipsis stands alone, even if it is wider than
    // `width`.
    return text.left(fits) + kEllipsis;
}

void CQuorixNewsDlg::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    NewsPictures::paintSide(painter, QRect(0, 0, kSideWidth, kHeight));
    NewsPictures::paintBackground(painter, backgroundArea());
}
