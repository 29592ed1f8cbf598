// Lays pictures out in a grid with a caption under each, for the README.
//   ostrel-contactsheet OUTPUT COLUMNS "caption=picture.png" ...

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <vector>

namespace {

// One picture with its caption. main() loads all tiles before drawing any, because the cell size,
// and with it the sheet size, comes from the largest picture.
struct Tile
{
    QString caption;
    QImage picture;
};

constexpr int kGap = 16;
constexpr int kCaption = 26;

} // namespace

int main(int argc, char **argv)
{
    // Must come before the application object, which chooses its platform on construction. No
    // display is needed then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QTextStream err(stderr);
    bool columnsOk = false;
    const int columns = arguments.size() > 2 ? arguments.at(2).toInt(&columnsOk) : 0;
    if (arguments.size() < 4 || !columnsOk || columns < 1) {
        err << "usage: ostrel-contactsheet OUTPUT COLUMNS caption=picture.png ...\n";
        return 2;
    }
    std::vector<Tile> tiles;
    QSize cell;
    for (const QString &argument : arguments.mid(3)) {
        // The first = splits, so a path may contain one but a caption may not. Without any, split
        // is -1 and the whole argument would load as a path, hence the test for split < 0 below.
        const qsizetype split = argument.indexOf(u'=');
        Tile tile{argument.left(split), QImage(argument.mid(split + 1))};
        if (split < 0 || tile.picture.isNull()) {
            err << "cannot read " << argument << "\n";
            return 1;
        }
        // Width and height grow separately: 300x200 and 200x400 give a cell of 300x400.
        cell = cell.expandedTo(tile.picture.size());
        tiles.push_back(std::move(tile));
    }
    const int count = int(tiles.size());
    // Rounds up: 5 tiles in 3 columns give (5 + 2) / 3 = 2 rows.
    const int rows = (count + columns - 1) / columns;
    // Fewer tiles than columns leave no empty columns.
    const int used = qMin(columns, count);
    QImage sheet(kGap + used * (cell.width() + kGap), kGap + rows * (cell.height() + kCaption + kGap),
                 QImage::Format_ARGB32);
    sheet.fill(QColor(246, 247, 249));
    QPainter painter(&sheet);
    QFont font = painter.font();
    font.setPixelSize(14);
    font.setBold(true);
    painter.setFont(font);
    for (int i = 0; i < count; ++i) {
        const QPoint at(kGap + (i % columns) * (cell.width() + kGap),
                        kGap + (i / columns) * (cell.height() + kCaption + kGap));
        const Tile &tile = tiles[size_t(i)];
        painter.drawImage(at + QPoint((cell.width() - tile.picture.width()) / 2, 0), tile.picture);
        painter.setPen(QColor(40, 48, 60));
        painter.drawText(QRect(at.x(), at.y() + cell.height(), cell.width(), kCaption), Qt::AlignCenter, tile.caption);
    }
    painter.end();
    if (!sheet.save(arguments.at(1))) {
        err << "cannot write " << arguments.at(1) << "\n";
        return 1;
    }
    return 0;
}
