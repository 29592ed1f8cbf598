// The main window's rules without the window: the auto-hide countdown, the page
// heights and the resize bar, the stored place, the skinned face's shape and the
// colour schemes.

#include "foundation/AutoHideCountdown.h"
#include "foundation/RegistryToolbox.h"
#include "widgets/ColourScheme.h"
#include "widgets/PageHeights.h"
#include "widgets/SkinFace.h"
#include "widgets/WindowPlacement.h"

#include <QTemporaryDir>
#include <QtTest>
#include <QWidget>

// The slots check the rule classes with plain numbers: screen sizes and bar heights are passed in
// as arguments, so the monitor of the machine running them plays no part. A slot ending in _data
// builds the rows for the slot of the same name, which then runs once per row. The store tests
// share one client settings file inside m_dir, which init() removes before each run. A new test
// may therefore count on an empty store, but not on values left by another test.
class tst_WindowRules : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void countdownHidesWhenNothingHoldsIt();
    void countdownHeldByADialogRunsTheFullTimeAfter();
    void countdownKeepsTheWindowDuringACallOrOpenSettings_data();
    void countdownKeepsTheWindowDuringACallOrOpenSettings();
    void hideTimeBelowThreeSecondsIsRefused_data();
    void hideTimeBelowThreeSecondsIsRefused();

    void pageWindowHeights_data();
    void pageWindowHeights();
    void barDragHeights_data();
    void barDragHeights();
    void heightsLoadStopsAtTheFirstMissingAndWritesAll();
    void heightsStoreStopsAtTheFirstOffScreen();
    void shiftMovesOnlyStoredHeights();

    void placeRestoredOnTheScreenOrCentred_data();
    void placeRestoredOnTheScreenOrCentred();
    void placeStoredOnlyWhenOnTheScreen();

    void faceShapeLeavesOutTheTransparentColour();
    void faceColourInsideTheFaceMakesHoles();
    void sidePanelWidensTheShape();
    void printedTextReplacesTheOldOne();

    void schemesFollowTheTable();

private:
    // The settings directory for the whole run. As a member it outlives every slot, and its
    // destructor removes the directory with what the tests wrote.
    QTemporaryDir m_dir;
};

void tst_WindowRules::initTestCase()
{
    // A failure here makes Qt Test skip the test slots, so none of them runs without a directory
    // of its own.
    QVERIFY(m_dir.isValid());
    // Set before init() first asks for a settings path, since initTestCase() runs ahead of it.
    qputenv("OSTREL_SETTINGS_DIR", m_dir.path().toLocal8Bit());
}

// Qt Test calls this before every test function and again for each data row. The "none stored" row
// depends on that: without it, PozycjaX from an earlier row would still be there. The result of
// remove() is ignored because at first there is no file to remove.
void tst_WindowRules::init()
{
    QFile::remove(RegistryToolbox::filePath(RegistryToolbox::kClientKey, RegistryToolbox::Root::CurrentUser));
}

void tst_WindowRules::countdownHidesWhenNothingHoldsIt()
{
    // Each tick takes 1000 ms off: 3000, 2000, 1000, and the third tick reaches zero and asks to
    // hide.
    AutoHideCountdown countdown(3);
    QCOMPARE(countdown.reloadMs(), 3000);
    QVERIFY(!countdown.tick({}));
    QVERIFY(!countdown.tick({}));
    QVERIFY(countdown.tick({}));
    // Reloaded after hiding.
    QCOMPARE(countdown.remainingMs(), 3000);
    // A key starts it over.
    QVERIFY(!countdown.tick({}));
    // One tick has been used by now. Without the restart the hide would come two ticks later, on
    // the next-to-last check; with it, three more ticks are needed.
    countdown.restart();
    QVERIFY(!countdown.tick({}));
    QVERIFY(!countdown.tick({}));
    QVERIFY(countdown.tick({}));
}

// An open dialog does more than pause the count. It puts back the full time plus one tick, so the
// user gets the whole three seconds once the dialog is gone.
void tst_WindowRules::countdownHeldByADialogRunsTheFullTimeAfter()
{
    AutoHideCountdown countdown(3);
    AutoHideCountdown::Holds dialog;
    dialog.dialogOpen = true;
    // Leaves 2000 ms, so the check for 4000 below shows that the hold replaces what was left.
    QVERIFY(!countdown.tick({}));
    for (int tick = 0; tick < 10; ++tick)
        QVERIFY(!countdown.tick(dialog));
    // 3000 plus one tick of 1000. Ten held ticks give the same value as one would, so the hold
    // does not add up.
    QCOMPARE(countdown.remainingMs(), 4000);
    // Closed: the first tick brings it to the full time, three more hide.
    QVERIFY(!countdown.tick({}));
    QVERIFY(!countdown.tick({}));
    QVERIFY(!countdown.tick({}));
    QVERIFY(countdown.tick({}));
}

// One flag per row, so each is shown to hold the window on its own.
void tst_WindowRules::countdownKeepsTheWindowDuringACallOrOpenSettings_data()
{
    QTest::addColumn<bool>("disabled");
    QTest::addColumn<bool>("call");
    QTest::addColumn<bool>("settings");
    QTest::newRow("hiding switched off") << true << false << false;
    QTest::newRow("a call in progress") << false << true << false;
    QTest::newRow("the settings area open") << false << false << true;
}

void tst_WindowRules::countdownKeepsTheWindowDuringACallOrOpenSettings()
{
    QFETCH(bool, disabled);
    QFETCH(bool, call);
    QFETCH(bool, settings);
    AutoHideCountdown countdown(3);
    AutoHideCountdown::Holds holds;
    holds.disabled = disabled;
    holds.callInProgress = call;
    holds.settingsOpen = settings;
    // Nine ticks are three full runs of 3 s. The count ends on a fresh reload, which the check for
    // 3000 below needs; eight ticks would leave 1000.
    for (int tick = 0; tick < 9; ++tick)
        QVERIFY(!countdown.tick(holds));
    // It still runs and reloads: gone the hold, the window hides within the time.
    QCOMPARE(countdown.remainingMs(), 3000);
    QVERIFY(!countdown.tick({}));
    QVERIFY(!countdown.tick({}));
    QVERIFY(countdown.tick({}));
}

// The refused rows expect 15000 because that is the reload time of a countdown built without an
// argument.
void tst_WindowRules::hideTimeBelowThreeSecondsIsRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("reloadMs");
    QTest::newRow("2 refused") << "2" << 15000;
    QTest::newRow("0 refused") << "0" << 15000;
    QTest::newRow("negative refused") << "-5" << 15000;
    QTest::newRow("not a number") << "abc" << 15000;
    // A day has 86400 seconds. In milliseconds this value would not fit a 32-bit int either.
    QTest::newRow("beyond a day") << "999999999" << 15000;
    QTest::newRow("3 taken") << "3" << 3000;
    QTest::newRow("blanks around") << " 40 " << 40000;
}

void tst_WindowRules::hideTimeBelowThreeSecondsIsRefused()
{
    QFETCH(QString, text);
    QFETCH(int, reloadMs);
    AutoHideCountdown countdown;
    // Text that does not parse skips setSeconds(), so the default stays. Whatever parseSeconds()
    // lets through must also be accepted by setSeconds(), or the inner check fails.
    if (const auto seconds = AutoHideCountdown::parseSeconds(text))
        QVERIFY(countdown.setSeconds(*seconds));
    QCOMPARE(countdown.reloadMs(), reloadMs);
    // The setter has the lower limit as well, and a refused value leaves the earlier time in
    // force.
    QVERIFY(!countdown.setSeconds(2));
    QCOMPARE(countdown.reloadMs(), reloadMs);
}

// A stored height is the height of the whole window, while the fallbacks are added to top, the
// height above the page: 389 for the skinned window and 158 for the plain one. The rows assume a
// screen 768 high.
void tst_WindowRules::pageWindowHeights_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("height");
    const int list = int(PageHeights::Kind::List);
    // With nothing stored a list gets 190 below the top: 389 + 190 = 579, and in the next row 158
    // + 190 = 348.
    QTest::newRow("skinned list, none stored") << list << 0 << 389 << 579;
    QTest::newRow("plain list, none stored") << list << 0 << 158 << 348;
    QTest::newRow("skinned list, stored") << list << 640 << 389 << 640;
    // A stored height that is too big is not cut to the screen. The page falls back to 60 below
    // the top: 389 + 60 = 449, or 158 + 60 = 218 for the plain window.
    QTest::newRow("skinned list, beyond the screen") << list << 750 << 389 << 449;
    QTest::newRow("plain list, beyond the screen") << list << 761 << 158 << 218;
    // 768 - 20 = 748 is the largest stored height still taken as it is.
    QTest::newRow("list at the screen less 20") << list << 748 << 389 << 748;
    // The 300 is the last argument the test passes to windowHeight(), and 25 is added to it.
    QTest::newRow("configuration") << int(PageHeights::Kind::Configuration) << 0 << 389 << 389 + 300 + 25;
    // A fixed page ignores the stored 999 and takes 158 + 180 = 338.
    QTest::newRow("about, sounds, VoIP") << int(PageHeights::Kind::Fixed) << 999 << 158 << 338;
    QTest::newRow("calendar") << int(PageHeights::Kind::Calendar) << 0 << 389 << 589;
}

void tst_WindowRules::pageWindowHeights()
{
    QFETCH(int, kind);
    QFETCH(int, stored);
    QFETCH(int, top);
    QFETCH(int, height);
    QCOMPARE(PageHeights::windowHeight(PageHeights::Kind(kind), stored, top, 768, 300), height);
}

// Heights under the top snap to a small minimum above it: skinned 389 + 5 = 394, plain 158 + 47 =
// 205. A height equal to the top is kept, as the 389 row shows. At the other end the work area of
// 738 is the limit.
void tst_WindowRules::barDragHeights_data()
{
    QTest::addColumn<bool>("skinned");
    QTest::addColumn<int>("pointerY");
    QTest::addColumn<int>("height");
    QTest::newRow("skinned to 380 gives 394") << true << 380 << 394;
    QTest::newRow("skinned to 389 stays") << true << 389 << 389;
    QTest::newRow("skinned to 500") << true << 500 << 500;
    QTest::newRow("plain to 150 gives 205") << false << 150 << 205;
    QTest::newRow("plain to 300") << false << 300 << 300;
    QTest::newRow("beyond the work area") << false << 2000 << 738;
}

// Pressed on the bar at y 600 of a window 600 high: the window's height follows the pointer.
void tst_WindowRules::barDragHeights()
{
    QFETCH(bool, skinned);
    QFETCH(int, pointerY);
    QFETCH(int, height);
    QCOMPARE(PageHeights::barDragHeight(pointerY, 600, 600, 738, skinned ? 389 : 158, skinned), height);
}

// The gap at page 2 makes load() drop the 700 stored for page 3 and overwrite it with 0, so a
// height behind a gap is lost for good.
void tst_WindowRules::heightsLoadStopsAtTheFirstMissingAndWritesAll()
{
    RegistryToolbox store;
    store.writeInteger(QStringLiteral("Wysokosc zakladki nr0"), 500);
    store.writeInteger(QStringLiteral("Wysokosc zakladki nr1"), 600);
    store.writeInteger(QStringLiteral("Wysokosc zakladki nr3"), 700);
    PageHeights heights(5);
    heights.load(store, 768);
    QCOMPARE(heights.at(0), 500);
    QCOMPARE(heights.at(1), 600);
    // Page 2 is missing: reading stops there, and every page is written as it stands.
    QCOMPARE(heights.at(3), 0);
    // The default of -1 tells a written 0 from a value that is not there.
    QCOMPARE(store.readInteger(QStringLiteral("Wysokosc zakladki nr2"), -1), 0);
    QCOMPARE(store.readInteger(QStringLiteral("Wysokosc zakladki nr3"), -1), 0);
    QCOMPARE(store.readInteger(QStringLiteral("Wysokosc zakladki nr4"), -1), 0);

    // The first load() wrote all five values, so there is no gap now. The zeros of pages 2 and 3
    // count as present, and reading gets as far as page 4.
    PageHeights again(5);
    store.writeInteger(QStringLiteral("Wysokosc zakladki nr4"), 450);
    again.load(store, 768);
    QCOMPARE(again.at(1), 600);
    QCOMPARE(again.at(4), 450);
    // Pages beyond the table are no one's.
    QCOMPARE(again.at(5), 0);
    QCOMPARE(again.at(-1), 0);
}

// 900 is higher than the screen's 768, so store() ends at page 1. Page 2 is not written either,
// although its 500 would fit.
void tst_WindowRules::heightsStoreStopsAtTheFirstOffScreen()
{
    RegistryToolbox store;
    PageHeights heights(4);
    heights.set(0, 400);
    heights.set(1, 900);
    heights.set(2, 500);
    heights.store(store, 768);
    QCOMPARE(store.readInteger(QStringLiteral("Wysokosc zakladki nr0"), -1), 400);
    QVERIFY(!store.hasValue(QStringLiteral("Wysokosc zakladki nr1")));
    QVERIFY(!store.hasValue(QStringLiteral("Wysokosc zakladki nr2")));
}

// 231 is 389 - 158, the difference between the skinned and the plain top. A height of 0 means none
// is stored and must stay 0: shifted, it would pass for a real height of 231.
void tst_WindowRules::shiftMovesOnlyStoredHeights()
{
    PageHeights heights(3);
    heights.set(0, 348);
    heights.set(2, 400);
    heights.shift(231);
    QCOMPARE(heights.at(0), 579);
    QCOMPARE(heights.at(1), 0);
    QCOMPARE(heights.at(2), 631);
    heights.shift(-231);
    QCOMPARE(heights.at(0), 348);
    QCOMPARE(heights.at(1), 0);
}

// The window is 445 wide on a screen of 1024 by 768, so x may go up to 579. Each axis is judged
// alone: x 580 becomes 0 while y 10 is kept. The pair -99, -99 tells the test to store nothing.
void tst_WindowRules::placeRestoredOnTheScreenOrCentred_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QPoint>("place");
    QTest::newRow("on the screen") << 100 << 200 << QPoint(100, 200);
    QTest::newRow("right edge exactly") << 1024 - 445 << 768 << QPoint(579, 768);
    QTest::newRow("beyond the right edge") << 1024 - 444 << 10 << QPoint(0, 10);
    QTest::newRow("negative") << -5 << -1 << QPoint(0, 0);
    QTest::newRow("below the screen") << 10 << 769 << QPoint(10, 0);
    // 579 / 2 in whole numbers gives x 289; y is a fixed 30.
    QTest::newRow("none stored") << -99 << -99 << QPoint((1024 - 445) / 2, 30);
}

void tst_WindowRules::placeRestoredOnTheScreenOrCentred()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QPoint, place);
    RegistryToolbox store;
    if (x != -99) {
        store.writeInteger(QStringLiteral("PozycjaX"), x);
        store.writeInteger(QStringLiteral("PozycjaY"), y);
    }
    QCOMPARE(WindowPlacement::restore(store, 445, QSize(1024, 768)), place);
    // With nothing stored, restore() also writes down the place it chose.
    if (x == -99) {
        QCOMPARE(store.readInteger(QStringLiteral("PozycjaX"), -1), place.x());
        QCOMPARE(store.readInteger(QStringLiteral("PozycjaY"), -1), 30);
    }
}

// 600 + 445 = 1045 lies beyond 1024, so the second place is refused as a whole and both values of
// the first remain. The third ends exactly on the right edge, 579 + 445 = 1024, and is written.
void tst_WindowRules::placeStoredOnlyWhenOnTheScreen()
{
    RegistryToolbox store;
    WindowPlacement::store(store, QPoint(100, 50), 445, QSize(1024, 768));
    WindowPlacement::store(store, QPoint(600, 768), 445, QSize(1024, 768));
    QCOMPARE(store.readInteger(QStringLiteral("PozycjaX"), -1), 100);
    QCOMPARE(store.readInteger(QStringLiteral("PozycjaY"), -1), 50);
    WindowPlacement::store(store, QPoint(579, 767), 445, QSize(1024, 768));
    QCOMPARE(store.readInteger(QStringLiteral("PozycjaX"), -1), 579);
    QCOMPARE(store.readInteger(QStringLiteral("PozycjaY"), -1), 767);
}

void tst_WindowRules::faceShapeLeavesOutTheTransparentColour()
{
    const QImage face = SkinFace::picture();
    QCOMPARE(face.size(), QSize(SkinFace::kWidth, SkinFace::kHeight));
    const QRegion shape = SkinFace::shape(face, QSize(445, 389), 0);
    QVERIFY(!shape.isEmpty());
    QVERIFY(!shape.contains(QPoint(0, 0)));
    QVERIFY(!shape.contains(QPoint(444, 388)));
    QVERIFY(shape.contains(QPoint(222, 194)));
    // The left edge is solid halfway down, which lets the bounding rectangle below span the full
    // width despite the cut corners.
    QVERIFY(shape.contains(QPoint(0, 194)));
    QCOMPARE(shape.boundingRect(), QRect(0, 0, 445, 389));
    // A taller window keeps the settings area below the face whole.
    const QRegion taller = SkinFace::shape(face, QSize(445, 600), 0);
    QVERIFY(taller.contains(QPoint(0, 599)));
    QVERIFY(!taller.contains(QPoint(0, 0)));
}

// The magenta run in row 4 does not touch the corner, so this shows that shape() cuts the colour
// wherever it occurs and not just inward from the edges. The pixels at x 4 and 9 and in row 5
// catch a run cut one pixel too long or in the wrong row.
void tst_WindowRules::faceColourInsideTheFaceMakesHoles()
{
    QImage face(20, 10, QImage::Format_RGB32);
    face.fill(Qt::white);
    face.setPixel(0, 0, qRgb(255, 0, 255));
    for (int x = 5; x < 9; ++x)
        face.setPixel(x, 4, qRgb(255, 0, 255));
    const QRegion shape = SkinFace::shape(face, face.size(), 0);
    QVERIFY(!shape.contains(QPoint(0, 0)));
    QVERIFY(shape.contains(QPoint(1, 0)));
    for (int x = 5; x < 9; ++x)
        QVERIFY(!shape.contains(QPoint(x, 4)));
    QVERIFY(shape.contains(QPoint(4, 4)));
    QVERIFY(shape.contains(QPoint(9, 4)));
    QVERIFY(shape.contains(QPoint(6, 5)));
}

void tst_WindowRules::sidePanelWidensTheShape()
{
    const QImage face = SkinFace::picture();
    // The panel takes the columns from 445 to 575, right of the face, so x 505 is inside it and x
    // 575 is its last column.
    const QRegion shape = SkinFace::shape(face, QSize(445 + 131, 389), 131);
    QCOMPARE(shape.boundingRect().width(), 445 + 131);
    QVERIFY(shape.contains(QPoint(445 + 60, 194)));
    // The panel's own corners are rounded off.
    QVERIFY(!shape.contains(QPoint(445 + 130, 0)));
    QVERIFY(!shape.contains(QPoint(0, 0)));
}

void tst_WindowRules::printedTextReplacesTheOldOne()
{
    QImage face = SkinFace::picture();
    // Kept to compare against, as printText() draws into the image it is given.
    const QImage blank = face.copy();
    const QPoint at(40, 160);
    SkinFace::printText(face, at, QString(), QStringLiteral("DYSPOZ."), false, 6, 96, Qt::black);
    QVERIFY(face != blank);
    // Printing nothing over it erases it again.
    SkinFace::printText(face, at, QStringLiteral("DYSPOZ."), QString(), false, 6, 96, Qt::black);
    // Compares just the patch around the print position, x 30 to 149 and y 140 to 169.
    QCOMPARE(face.copy(QRect(30, 140, 120, 30)), blank.copy(QRect(30, 140, 120, 30)));
}

void tst_WindowRules::schemesFollowTheTable()
{
    QCOMPARE(ColourScheme::names().size(), ColourScheme::kCount);
    QCOMPARE(ColourScheme::background(0), QColor(255, 255, 204));
    QCOMPARE(ColourScheme::bar(0), QColor(255, 204, 153));
    QCOMPARE(ColourScheme::background(2), QColor(204, 255, 255));
    QCOMPARE(ColourScheme::bar(3), QColor(153, 204, 153));
    QCOMPARE(ColourScheme::bar(4), QColor(166, 202, 240));
    // A stored index outside the table takes the first scheme.
    QCOMPARE(ColourScheme::background(7), ColourScheme::background(0));
    QCOMPARE(ColourScheme::background(-1), ColourScheme::background(0));
    QWidget widget;
    ColourScheme::paint(widget, ColourScheme::background(1), Qt::blue);
    QCOMPARE(widget.palette().color(QPalette::Window), QColor(255, 204, 204));
    QCOMPARE(widget.palette().color(QPalette::WindowText), QColor(Qt::blue));
    // paint() must switch this on too: a child widget does not fill itself with its palette's
    // Window colour otherwise.
    QVERIFY(widget.autoFillBackground());
    ColourScheme::clear(widget);
    QVERIFY(!widget.autoFillBackground());
}

// Creates the application object that QWidget needs before running the slots. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_WindowRules)
#include "tst_windowrules.moc"
