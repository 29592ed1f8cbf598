// The main window's life: settings bindings, column layouts, the close query,
// restart, the language question, handed-over arguments and the wheel hook.

#include "app/TFormDebug.h"
#include "app/TOkno.h"
#include "app/WheelToArrowKeys.h"
#include "contacts/ContactBase.h"
#include "core/Klient.h"
#include "foundation/ColumnLayout.h"
#include "foundation/InfoTree.h"
#include "foundation/PendingCall.h"
#include "foundation/RegistryToolbox.h"
#include "foundation/RestartLock.h"
#include "link/CtiLink.h"
#include "link/OwnPhonesModel.h"
#include "link/UdpChannel.h"
#include "support/LogCapture.h"
#include "support/RecordingMessageBoxes.h"
#include "support/ScriptedPeer.h"
#include "telephony/CallControl.h"
#include "telephony/CallEvents.h"
#include "widgets/ListViewLayout.h"
#include "widgets/UstawBinder.h"

#include "foundation/ClientKeys.h"
#include "foundation/Settings.h"
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <QSpinBox>
#include <QtTest>

#include <memory>

// Drives real windows, widgets and settings against a scripted server on the local machine and
// checks what the user or the next start would find. initTestCase() redirects the settings and
// starts the server once; init() then writes its address into an emptied settings file, which has
// to happen before a case builds its window. Message boxes are answered by a recorder, and program
// starts are noted in a list instead of being carried out. The cases without a main window test
// the settings bindings, the column layout and the wheel filter directly.
class tst_Lifecycle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void bindingLoadsCreatesAndStores();
    void orderValidation_data();
    void orderValidation();
    void sortValidation_data();
    void sortValidation();
    void layoutRoundTripOnARealView();
    void badLayoutValuesAreIgnored();
    void closeConfirmationNoKeepsRunning();
    void closeStopsLinkAndTimers();
    void restartStartsTheProgramAgain();
    void restartWhileRestartPendingStartsNothing();
    void languageQuestion();
    void handedOverNumber();
    void wheelBecomesArrowKeys();

private:
    std::unique_ptr<TOkno> makeWindow();

    QTemporaryDir m_settingsDir;
    ScriptedPeer m_peer;
    std::unique_ptr<RecordingMessageBoxes> m_boxes;
    // One entry per start: the program followed by its arguments. The process starters write here
    // through a captured this pointer.
    QList<QStringList> m_started;
};

void tst_Lifecycle::initTestCase()
{
    QVERIFY(m_settingsDir.isValid());
    // Has to precede the first RegistryToolbox, which init() creates, so that the user's own
    // settings stay untouched.
    qputenv("OSTREL_SETTINGS_DIR", m_settingsDir.path().toLocal8Bit());
    QVERIFY(m_peer.listen());
}

void tst_Lifecycle::init()
{
    // Deleted before the RegistryToolbox below is built, so that no value from the previous case
    // is picked up.
    QFile::remove(RegistryToolbox::filePath(RegistryToolbox::kClientKey, RegistryToolbox::Root::CurrentUser));
    RegistryToolbox settings;
    settings.writeString(QStringLiteral("Serwer"), QStringLiteral("127.0.0.1"));
    // The port is known once the peer listens, so it is written here rather than fixed.
    settings.writeString(QStringLiteral("port_tcp"), QString::number(m_peer.port()));
    // languageQuestion() relies on this 0 as the choice to fall back to.
    settings.writeInteger(QStringLiteral("language"), 0);
    m_boxes = std::make_unique<RecordingMessageBoxes>();
    m_started.clear();
}

void tst_Lifecycle::cleanup()
{
    // The windows are local to the cases and are gone by now, so none outlives the recorder.
    m_boxes.reset();
}

std::unique_ptr<TOkno> tst_Lifecycle::makeWindow()
{
    auto okno = std::make_unique<TOkno>();
    // Returning true reports a successful start. The two restart cases construct TOkno themselves,
    // because they pass a lock at construction, and so install the same starter again.
    okno->setProcessStarter([this](const QString &program, const QStringList &arguments) {
        m_started.append(QStringList{program} + arguments);
        return true;
    });
    return okno;
}

void tst_Lifecycle::bindingLoadsCreatesAndStores()
{
    LogCapture log;
    RegistryToolbox settings;
    QCheckBox hide;
    // Set before binding: the key does not exist yet, so this state is what loadAll() has to write
    // as the default.
    hide.setChecked(true);
    QLineEdit description;
    description.setText(QStringLiteral("w biurze"));
    // Differs from the text in the control, so the check below can tell that the stored value
    // wins.
    settings.writeString(QStringLiteral("OpisKlienta"), QStringLiteral("na urlopie"));

    Settings typed(settings);
    UstawBinder binder(typed);
    // The first text completes the log lines on creating and updating the key; the second is the
    // format for the line on setting the control, with %u for a number and %s for a text.
    binder.bindCheck(&hide, Keys::Ukrywaj, {QStringLiteral("dla ukrywania"), "Ustawiam ukrywanie na %u"});
    binder.bindText(&description, Keys::OpisKlienta, {QStringLiteral("dla info"), "Ustawiam info na %s"});
    binder.loadAll();

    // Missing: the control's state is the default and is written.
    QVERIFY(hide.isChecked());
    QCOMPARE(settings.rawValue(QStringLiteral("Ukrywaj")), QStringLiteral("1"));
    QVERIFY(log.contains(QStringLiteral("Tworzę klucz dla ukrywania")));
    // Present: loaded into the control.
    QCOMPARE(description.text(), QStringLiteral("na urlopie"));
    QVERIFY(log.contains(QStringLiteral("Ustawiam info na na urlopie")));
    // Loading moves the controls as well, but that must not count as a change by the user and be
    // stored again.
    QVERIFY(!log.contains(QStringLiteral("Aktualizuję klucz")));

    // A change stores at once.
    hide.setChecked(false);
    QCOMPARE(settings.rawValue(QStringLiteral("Ukrywaj")), QStringLiteral("0"));
    QVERIFY(log.contains(QStringLiteral("Aktualizuję klucz dla ukrywania")));
    // The result tells whether the name is bound: true here, false for the unknown name below.
    QVERIFY(binder.ustaw(QStringLiteral("Ukrywaj"), 0));
    QVERIFY(log.contains(QStringLiteral("Ustawiam ukrywanie na 0")));
    QVERIFY(!binder.ustaw(QStringLiteral("Nieznany"), 1));
    // What a control stored reads back typed, and a value stored elsewhere moves the control.
    QCOMPARE(typed.get(Keys::Ukrywaj), false);
    QSpinBox seconds;
    // Lifts the box from 0 to 1, the bottom of the range. The 15 expected below is therefore
    // neither the box's own value nor the 0 passed to ustaw().
    seconds.setRange(1, 600);
    binder.bindNumber(&seconds, Keys::CzasWyswietlaniaKsiazki);
    binder.ustaw(QStringLiteral("CzasWyswietlaniaKsiazki"), 0);
    QCOMPARE(seconds.value(), 15);
    seconds.setValue(42);
    QCOMPARE(typed.get(Keys::CzasWyswietlaniaKsiazki), 42);
    // The opposite direction: a value set through the typed settings has to reach the bound
    // control without a call to the binder.
    typed.set(Keys::Ukrywaj, true);
    QVERIFY(hide.isChecked());
    typed.set(Keys::CzasWyswietlaniaKsiazki, 7);
    QCOMPARE(seconds.value(), 7);
    QCOMPARE(settings.rawValue(QStringLiteral("CzasWyswietlaniaKsiazki")), QStringLiteral("7"));

    // A stored integer that is not one counts as missing.
    settings.writeString(QStringLiteral("Ukrywaj"), QStringLiteral("tak"));
    hide.setChecked(true);
    // The stored "tak" is replaced by the state of the checked box, 1, and not by the 0 passed
    // here.
    binder.ustaw(QStringLiteral("Ukrywaj"), 0);
    QCOMPARE(settings.rawValue(QStringLiteral("Ukrywaj")), QStringLiteral("1"));
}

// The rows assume four columns. A valid order names each of 0 to 3 once and ends each number with
// a separator. The refused rows mostly break a single rule: "0;1;1;3;" has the right count and
// range but repeats a column.
void tst_Lifecycle::orderValidation_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("design order") << "0;1;2;3;" << true;
    QTest::newRow("moved") << "2;0;3;1;" << true;
    QTest::newRow("one number too many") << "0;1;2;3;4;" << false;
    QTest::newRow("one too few") << "0;1;2;" << false;
    QTest::newRow("out of range") << "0;1;2;4;" << false;
    QTest::newRow("negative") << "0;1;2;-1;" << false;
    QTest::newRow("not a number") << "0;x;2;3;" << false;
    QTest::newRow("a column twice") << "0;1;1;3;" << false;
    QTest::newRow("no final separator") << "0;1;2;3" << false;
    QTest::newRow("empty") << "" << false;
}

void tst_Lifecycle::orderValidation()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    const auto order = ColumnLayout::parseOrder(text, 4);
    QCOMPARE(order.has_value(), valid);
    // Formatting has to give back the exact text. The guard matters because a refused order holds
    // no value to dereference.
    if (valid)
        QCOMPARE(ColumnLayout::formatOrder(*order), text);
}

// The value is column * 2 + direction, with 1 for descending: 5 is column 2 descending. Four
// columns allow 0 to 7, so 8 is the first value refused.
void tst_Lifecycle::sortValidation_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("column"); // -1: refused
    QTest::addColumn<int>("direction");
    QTest::newRow("first column ascending") << 0 << 0 << 0;
    QTest::newRow("third column descending") << 5 << 2 << 1;
    QTest::newRow("last column descending") << 7 << 3 << 1;
    QTest::newRow("2 x column count") << 8 << -1 << 0;
    QTest::newRow("negative") << -1 << -1 << 0;
}

void tst_Lifecycle::sortValidation()
{
    QFETCH(int, value);
    QFETCH(int, column);
    QFETCH(int, direction);
    const auto sort = ColumnLayout::parseSort(value, 4);
    // A refused row is marked by column -1; its direction is then not compared.
    QCOMPARE(sort.has_value(), column >= 0);
    if (sort) {
        QCOMPARE(sort->column, column);
        QCOMPARE(sort->direction, direction);
        QCOMPARE(ColumnLayout::formatSort(*sort), value);
    }
}

namespace {

// The view keeps a plain pointer to the model, so the caller's model has to outlive it. The
// callers declare the model first for that reason.
std::unique_ptr<QTreeView> makeView(QStandardItemModel &model)
{
    model.setColumnCount(4);
    model.setHorizontalHeaderLabels(
        {QStringLiteral("Numer"), QStringLiteral("Nazwa"), QStringLiteral("Data"), QStringLiteral("Czas")});
    auto view = std::make_unique<QTreeView>();
    // The header has no sections until a model is set, so the resizing has to come after this.
    view->setModel(&model);
    view->header()->setSectionsMovable(true);
    // A stretched last column would take up the spare width and not keep the 50 set below.
    view->header()->setStretchLastSection(false);
    for (int c = 0; c < 4; ++c)
        view->header()->resizeSection(c, 50);
    return view;
}

} // namespace

void tst_Lifecycle::layoutRoundTripOnARealView()
{
    RegistryToolbox settings;
    QStandardItemModel model;
    auto view = makeView(model);
    QHeaderView *header = view->header();
    // Moves by shown position, whereas resizeSection() below takes the column's own index. Both
    // therefore concern column 2.
    header->moveSection(2, 0); // shown: 2, 0, 1, 3
    header->resizeSection(2, 120);
    header->setSortIndicatorShown(true);
    header->setSortIndicator(1, Qt::DescendingOrder);
    ListViewLayout::store(*header, QStringLiteral("lvIncoming"), settings);

    QCOMPARE(
        settings.openSubKey(QStringLiteral("GUI\\ListViewColumnOrder")).rawValue(QStringLiteral("lvIncomingOrder")),
        QStringLiteral("2;0;1;3;"));
    // Column 1 descending: 1 * 2 + 1 = 3.
    QCOMPARE(
        settings.openSubKey(QStringLiteral("GUI\\ListViewSortType")).rawValue(QStringLiteral("lvIncomingSortType")),
        QStringLiteral("3"));
    // Widths are numbered by shown position: place 0 holds column 2 with its 120, while column 0
    // itself is still 50 wide.
    QCOMPARE(settings.openSubKey(QStringLiteral("GUI\\ListViewColumnWidth")).rawValue(QStringLiteral("lvIncoming0")),
             QStringLiteral("120"));

    // A second model and view start with the plain order and widths of 50, so what is found after
    // restore() comes from the settings.
    QStandardItemModel model2;
    auto fresh = makeView(model2);
    ListViewLayout::restore(*fresh->header(), QStringLiteral("lvIncoming"), settings);
    QCOMPARE(fresh->header()->logicalIndex(0), 2);
    QCOMPARE(fresh->header()->logicalIndex(1), 0);
    QCOMPARE(fresh->header()->sectionSize(2), 120);
    QCOMPARE(fresh->header()->sortIndicatorSection(), 1);
    QCOMPARE(fresh->header()->sortIndicatorOrder(), Qt::DescendingOrder);
}

void tst_Lifecycle::badLayoutValuesAreIgnored()
{
    RegistryToolbox settings;
    // Five numbers for four columns, so the whole order is refused and not just the surplus entry.
    settings.openSubKey(QStringLiteral("GUI\\ListViewColumnOrder"))
        .writeString(QStringLiteral("lvSmsOrder"), QStringLiteral("3;2;1;0;4;"));
    // Above 7, the largest sort value four columns allow.
    settings.openSubKey(QStringLiteral("GUI\\ListViewSortType")).writeInteger(QStringLiteral("lvSmsSortType"), 9);
    RegistryToolbox widths = settings.openSubKey(QStringLiteral("GUI\\ListViewColumnWidth"));
    // The widths are judged apart from the order and one by one: the 70 is applied, the text ends
    // the reading, and the valid 90 after it is not reached.
    widths.writeInteger(QStringLiteral("lvSms0"), 70);
    widths.writeString(QStringLiteral("lvSms1"), QStringLiteral("szeroka"));
    widths.writeInteger(QStringLiteral("lvSms2"), 90);

    QStandardItemModel model;
    auto view = makeView(model);
    ListViewLayout::restore(*view->header(), QStringLiteral("lvSms"), settings);
    QCOMPARE(view->header()->logicalIndex(0), 0); // order unchanged
    QVERIFY(!view->header()->isSortIndicatorShown());
    QCOMPARE(view->header()->sectionSize(0), 70);
    QCOMPARE(view->header()->sectionSize(2), 50); // widths stop at the unreadable one
}

void tst_Lifecycle::closeConfirmationNoKeepsRunning()
{
    auto okno = makeWindow();
    okno->show();
    okno->confirmExit()->setChecked(true);
    // Runs the event loop until the link has connected, so that there is a live connection which
    // the refused exit could wrongly drop.
    QTRY_VERIFY(okno->link().socket().state() == QAbstractSocket::ConnectedState);
    const LinkState state = okno->link().state();
    m_boxes->answer = MessageBoxService::Answer::No;

    // close() returns false when the window turns the close event down. The checks that follow
    // make sure nothing was shut down before the question was answered.
    QVERIFY(!okno->close());
    QVERIFY(okno->isVisible());
    QCOMPARE(m_boxes->boxes.last().text, QStringLiteral("Czy chcesz wyjść z programu?"));
    QCOMPARE(okno->link().state(), state);
    QVERIFY(okno->link().socket().state() == QAbstractSocket::ConnectedState);
    QVERIFY(okno->clock()->isActive());
    QVERIFY(okno->trayBlink()->isActive());
    QVERIFY(okno->link().keepAliveTimer().isActive());
}

void tst_Lifecycle::closeStopsLinkAndTimers()
{
    auto okno = makeWindow();
    okno->show();
    QTRY_VERIFY(okno->link().socket().state() == QAbstractSocket::ConnectedState);
    // Puts the link in the logged-in state without an exchange with the peer, so that closing has
    // a session to end and the last-seen stamp falls due.
    okno->link().showLoggedIn();
    // The spies are attached after the login, so they count just what closing emits.
    QSignalSpy closing(okno.get(), &TOkno::closing);
    QSignalSpy lastSeen(&okno->link(), &CtiLink::lastSeenStampDue);

    QVERIFY(okno->close());
    QCOMPARE(closing.count(), 1);
    QCOMPARE(lastSeen.count(), 1);
    QCOMPARE(okno->link().state(), LinkState::ROZLACZONY);
    QVERIFY(!okno->clock()->isActive());
    QVERIFY(!okno->trayBlink()->isActive());
    QVERIFY(!okno->link().keepAliveTimer().isActive());
}

void tst_Lifecycle::restartStartsTheProgramAgain()
{
    // Declared before the window, which holds a pointer to it, and so destroyed after it.
    RestartLock lock;
    TOkno okno(TOkno::StartUp{.restartLock = &lock});
    okno.setProcessStarter([this](const QString &program, const QStringList &arguments) {
        m_started.append(QStringList{program} + arguments);
        return true;
    });
    okno.show();
    okno.ButtonRestartClick();
    QCOMPARE(m_started.size(), 1);
    QCOMPARE(m_started.first().last(), QStringLiteral("--Restart"));
    // The lock stays held after the window has closed, which marks the restart as pending for
    // other instances.
    QVERIFY(lock.isHeld());
    QVERIFY(!okno.isVisible());
}

void tst_Lifecycle::restartWhileRestartPendingStartsNothing()
{
    // Plays the part of another instance that is already restarting. While it holds the lock, the
    // window's own one cannot be taken.
    RestartLock pending;
    QVERIFY(pending.hold());
    RestartLock mine;
    TOkno okno(TOkno::StartUp{.restartLock = &mine});
    okno.setProcessStarter([this](const QString &program, const QStringList &arguments) {
        m_started.append(QStringList{program} + arguments);
        return true;
    });
    okno.show();
    okno.ButtonRestartClick();
    QVERIFY(m_started.isEmpty());
    // The window closes all the same; what is left out is the second start.
    QVERIFY(!okno.isVisible());
    QVERIFY(!mine.isHeld());
}

void tst_Lifecycle::languageQuestion()
{
    auto okno = makeWindow();
    okno->show();
    QComboBox *box = okno->languageBox();
    QCOMPARE(box->currentIndex(), 0);

    m_boxes->answer = MessageBoxService::Answer::No;
    box->setCurrentIndex(1);
    // setCurrentIndex() does not emit activated(), which Qt reserves for a choice by the user, so
    // the test emits it by hand.
    emit box->activated(1);
    // After a No the box goes back to the language in use, and neither the settings nor the list
    // of starts change.
    QCOMPARE(box->currentIndex(), 0);
    QCOMPARE(RegistryToolbox().rawValue(QStringLiteral("language")), QStringLiteral("0"));
    QVERIFY(m_started.isEmpty());

    m_boxes->answer = MessageBoxService::Answer::Yes;
    box->setCurrentIndex(2);
    emit box->activated(2);
    QCOMPARE(m_boxes->boxes.last().text, QStringLiteral("Wymagane ponowne uruchomienie, kontunuować?"));
    // After a Yes the choice is stored and the program started once, so that the new instance
    // finds the language in the settings.
    QCOMPARE(RegistryToolbox().rawValue(QStringLiteral("language")), QStringLiteral("2"));
    QCOMPARE(m_started.size(), 1);
}

void tst_Lifecycle::handedOverNumber()
{
    auto okno = makeWindow();
    QSignalSpy dial(okno.get(), &TOkno::dialRequested);
    const QString program = QStringLiteral("/opt/ostrel");

    // The list looks like a command line, with the program first. The number is percent-encoded:
    // %2B48%20123 stands for "+48 123".
    okno->receiveArguments({program, QStringLiteral("/call=tel:%2B48%20123")});
    QCOMPARE(dial.count(), 0);
    QCOMPARE(
        m_boxes->boxes.last().text,
        QStringLiteral("Nie posiadasz przypisanego numeru telefonu.\nSkontaktuj się z administratorem serwera CTI"));
    // A number refused for want of a telephone is dropped and not kept for later.
    QVERIFY(!PendingCall::isPending());

    okno->setOwnTelephoneCount([] { return 1; });
    okno->receiveArguments({program, QStringLiteral("/call=tel:%2B48%20123")});
    QCOMPARE(dial.count(), 1);
    // The plus becomes 00 and the blank disappears: "+48 123" is dialled as 0048123.
    QCOMPARE(dial.first().first().toString(), QStringLiteral("0048123"));
    QVERIFY(!PendingCall::isPending());

    // An argument without a number must add neither a box nor a call to what was counted so far.
    const auto boxes = m_boxes->boxes.size();
    okno->receiveArguments({program, QStringLiteral("--cokolwiek")});
    QCOMPARE(m_boxes->boxes.size(), boxes);
    QCOMPARE(dial.count(), 1);
}

void tst_Lifecycle::wheelBecomesArrowKeys()
{
    QListWidget list;
    list.addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    list.setCurrentRow(1);
    list.show();
    // Key presses go to the widget with the focus, so the list has to be active and focused before
    // the wheel is turned.
    QApplication::setActiveWindow(&list);
    list.setFocus();
    QTRY_VERIFY(list.hasFocus());
    WheelToArrowKeys hook;
    // Installed on the application, so the filter sees the events of all widgets. It is taken off
    // again at the end, before the local object goes out of scope.
    qApp->installEventFilter(&hook);

    auto turn = [&](int delta) {
        QWheelEvent wheel(QPointF(5, 5), list.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // Sent to the viewport, the part of a scrolling widget that lies under the pointer and
        // receives its wheel events.
        QApplication::sendEvent(list.viewport(), &wheel);
    };
    turn(120); // away from the user: up
    QCOMPARE(list.currentRow(), 0);
    turn(-120);
    // Half a notch, as 120 is a full one. The row goes 1, 0, 1, stays at 1 here, and reaches 2
    // when the second half completes the step.
    turn(-60);
    QCOMPARE(list.currentRow(), 1);
    turn(-60); // two half steps make one key
    QCOMPARE(list.currentRow(), 2);
    qApp->removeEventFilter(&hook);
}

// Creates the full application object that windows and widgets need, unlike a main function
// without a GUI.
QTEST_MAIN(tst_Lifecycle)
#include "tst_lifecycle.moc"
