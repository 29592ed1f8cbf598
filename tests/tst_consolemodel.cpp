// The operator console's model: groups and tiles with their cells and limits,
// the settings round trip (hostile names, gaps, values out of range), telephone
// states, owners and presence from the users panel, dialling and writing to a
// tile's owner. The window is a recorder of what the model asks of it.
#include "support/RecordingMessageBoxes.h"

#include "consoles/ConsoleController.h"
#include "consoles/ConsoleStore.h"
#include "consoles/ITFormConsole.h"
#include "consoles/UsersDirectory.h"
#include "consoles/UsersModel.h"
#include "core/Klient.h"
#include "foundation/RegistryToolbox.h"
#include "link/OwnPhonesModel.h"
#include "telephony/CallControl.h"
#include "telephony/CallEvents.h"
#include "telephony/DialProcess.h"
#include "telephony/PhoneStateTable.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Shows nothing; remembers the groups and states handed over and answers the
// free-cell question for the grid of the group shown.
class RecordingWindow : public ITFormConsole
{
public:
    // The gesture calls do nothing because this program drives the controller directly. The tile
    // drags and clicks that a real window answers are exercised in the window's own tests.
    void tileDragBegin(const QString &, Qt::MouseButton, QPoint) override {}
    void tileDragMove(const QString &, Qt::MouseButtons, QPoint) override {}
    void tileDragEnd(const QString &, Qt::MouseButton, QPoint) override {}
    void tileClick(const QString &) override {}
    void tileDoubleClick(const QString &) override {}
    // Answers from the copy of the groups that showGroups last stored, not from the controller's
    // live list. A grid size saved in the controller therefore counts here only after another
    // showGroups call, so the tests that enlarge the grid call ShowGroups before adding tiles.
    bool findFreeCell(int &left, int &top) override
    {
        // A negative index means no group is shown. Without this check it would be cast to a huge
        // size_t and index outside the vector. left and top keep their values when false comes
        // back.
        if (current < 0)
            return false;
        const ConsoleGroup &group = groups[size_t(current)];
        return ConsoleController::firstFreeCell(group.phones, group.width, group.height, left, top);
    }
    // Takes a copy, so what the tests read here is what was handed over at this call, even if the
    // controller changes its groups afterwards.
    void showGroups(const ConsoleGroupsVector &shown, int index) override
    {
        groups = shown;
        current = index;
        ++showCount;
    }
    // The counter lets a test prove that a call left the window alone, which comparing the stored
    // states could not show when the new states equal the old ones.
    void updateStates(const ConsolePhonesVector &phones) override
    {
        states = phones;
        ++updateCount;
    }
    void setTileColour(quint32 rgb) override { colour = rgb; }
    // The counter separates a window that was not placed from one placed at zeros:
    // firstStartHasOneGroup expects 0, settingsRoundTrip expects 1.
    void setPosition(int left, int top, int groupsWidth, bool groupsVisible) override
    {
        place = {left, top, groupsWidth, groupsVisible};
        ++placeCount;
    }
    void showWindow(bool) override { visible = true; }
    void hideWindow() override { visible = false; }

    ConsoleGroupsVector groups;
    // Starts at -1, so findFreeCell refuses until the first showGroups call supplies a group and
    // an index.
    int current = -1;
    ConsolePhonesVector states;
    ConsoleStore::Place place;
    quint32 colour = 0;
    int showCount = 0;
    int updateCount = 0;
    int placeCount = 0;
    bool visible = false;
};

// Builds one record for UsersDirectory::take. The group name is the same for each user made here,
// since no case in this program tells users apart by it.
S_USER user(const QString &id, const QString &name, const QString &lastName, bool online, const QString &status)
{
    S_USER u;
    u.userId = id;
    u.groupName = QStringLiteral("Biuro");
    u.userName = name;
    u.userLastName = lastName;
    // An offline user carries a single space rather than an empty string, so code that merely
    // tests the text for emptiness would take him for online.
    u.onlineText = online ? QStringLiteral("ONLINE") : QStringLiteral(" ");
    u.status = status;
    return u;
}

} // namespace

// Runs a real client and its console against a recording window. init deletes the settings file
// and restart() builds a client over whatever the file holds, so a case that calls restart() again
// sees its own saved settings reloaded. The client gets the address of m_window, so it has to be
// gone before the window is; cleanup drops it while the window still exists.
class TestConsoleModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstStartHasOneGroup();
    void tilesFillTheGridInRowOrder();
    void sixtyFifthTileRefused();
    void numbersOncePerGroup();
    void groupOperations_data();
    void groupOperations();
    void groupLimits();
    void settingsRoundTrip();
    void settingsWithGapsAndBadValues();
    void ownersAndPresence();
    void writingToTheOwner();
    void dialling();

private:
    // Looks the console up through m_klient at each call, so after restart() it gives the new
    // client's console. A reference to a group or tile list taken before restart() is dangling
    // afterwards.
    ConsoleController &console() { return m_klient->operatorConsole(); }
    // A fresh client over the settings as they are, with the window attached.
    void restart();
    QStringList groupNames() const;

    QTemporaryDir m_dir;
    // Created before the client and dropped after it, so the recorder is in place for as long as
    // the client might raise a message box.
    std::unique_ptr<RecordingMessageBoxes> m_boxes;
    std::unique_ptr<Klient> m_klient;
    // Held by value and overwritten in restart(), so its address stays the same while its records
    // go back to their starting values.
    RecordingWindow m_window;
};

void TestConsoleModel::initTestCase()
{
    // Set before the first client is built, so settings go below the temporary directory. The path
    // is the same for all cases here, which is why init has to delete the file between them.
    qputenv("OSTREL_SETTINGS_DIR", m_dir.filePath(QStringLiteral("settings")).toLocal8Bit());
}

void TestConsoleModel::init()
{
    // The removal comes before restart(), or the new client would load the groups of the previous
    // case. On the first case there is no file yet; remove() then returns false, which is harmless
    // here.
    QFile::remove(RegistryToolbox::filePath(RegistryToolbox::kClientKey, RegistryToolbox::Root::CurrentUser));
    m_boxes = std::make_unique<RecordingMessageBoxes>();
    restart();
}

void TestConsoleModel::cleanup()
{
    m_klient.reset();
    m_boxes.reset();
}

// Simulates closing and reopening the program: flush, destroy, clear the recorder, build, attach.
// Counts such as placeCount then cover the new client alone.
void TestConsoleModel::restart()
{
    // Pending values have to reach the file before the next client reads it. There is no client to
    // flush when init calls this, nor after a case has reset m_klient itself.
    if (m_klient)
        m_klient->registry().flush();
    // The old client goes before m_window is overwritten and before the new one is built, so two
    // clients do not work on the same settings file at once.
    m_klient.reset();
    m_window = RecordingWindow();
    m_klient = std::make_unique<Klient>();
    // Attaching is enough for the console to hand its groups over: firstStartHasOneGroup finds
    // index 0 in the recorder without any other call.
    console().attach(&m_window);
}

QStringList TestConsoleModel::groupNames() const
{
    // Goes through m_klient because console() is not const and cannot be called from this const
    // method.
    QStringList names;
    for (const ConsoleGroup &group : m_klient->operatorConsole().groups())
        names << group.name;
    return names;
}

// With no settings file the console still offers one group. Its 450 x 200 grid is the starting
// size the other cases count on: three columns of 150 by four rows of 50.
void TestConsoleModel::firstStartHasOneGroup()
{
    QCOMPARE(groupNames(), QStringList{QStringLiteral("Wszyscy")});
    QCOMPARE(console().current(), 0);
    QCOMPARE(console().groups().front().width, 450);
    QCOMPARE(console().groups().front().height, 200);
    QVERIFY(console().groups().front().phones.empty());
    // Nothing was saved, so the window is not told where to stand and keeps its own place.
    QCOMPARE(m_window.placeCount, 0);
    QCOMPARE(m_window.current, 0);
}

// 450 x 200 holds 12 tiles; the 13th finds no cell until the grid grows, then
// takes the first free cell in row order.
void TestConsoleModel::tilesFillTheGridInRowOrder()
{
    // Tile i is expected at column i % 3 and row i / 3. Tile 1 stands at (150, 0); tile 3 wraps to
    // the second row at (0, 50).
    for (int i = 0; i < 12; ++i)
        QVERIFY(console().AddNumber(QString::number(100 + i)));
    const ConsolePhonesVector &phones = console().groups().front().phones;
    QCOMPARE(phones[1].TX, 150);
    QCOMPARE(phones[1].TY, 0);
    QCOMPARE(phones[3].TX, 0);
    QCOMPARE(phones[3].TY, 50);
    // The grid has 3 x 4 = 12 cells and all are taken, so the refusal is about space, as the text
    // of the box confirms.
    QVERIFY(!console().AddNumber(QStringLiteral("200")));
    QCOMPARE(m_boxes->boxes.last().text,
             QStringLiteral("Brak wolnego miejsca na konsoli.\nProszę powiększyć rozmiar konsoli"));
    QCOMPARE(m_boxes->boxes.last().title, QStringLiteral("Konsola CTI"));
    // The arguments are left, top, grid width, grid height, groups panel width and whether that
    // panel is visible. A width of 600 gives 600 / 150 = 4 columns.
    console().SavePosition(10, 20, 600, 200, 150, true);
    // Gives the recorder the wider group. Its findFreeCell would otherwise still count three
    // columns and refuse the number again.
    console().ShowGroups();
    QVERIFY(console().AddNumber(QStringLiteral("200")));
    // The new tile is last in the list but takes the top row's new fourth cell at x = 3 * 150 =
    // 450. List order and grid order are separate things.
    QCOMPARE(console().groups().front().phones.back().TX, 450);
    QCOMPARE(console().groups().front().phones.back().TY, 0);
}

void TestConsoleModel::sixtyFifthTileRefused()
{
    // Ten columns by ten rows make 100 cells, so space is left after 64 tiles and the refusal
    // below can come only from the limit on entries. The box text tells the two refusals apart.
    console().SavePosition(0, 0, 150 * 10, 50 * 10, 150, true);
    console().ShowGroups();
    for (int i = 0; i < 64; ++i)
        QVERIFY(console().AddNumber(QString::number(1000 + i)));
    QVERIFY(!console().AddNumber(QStringLiteral("2000")));
    QCOMPARE(m_boxes->boxes.last().text, QStringLiteral("Przekroczono maksymalną ilość wpisów."));
    QCOMPARE(console().groups().front().phones.size(), size_t(64));
}

// A number once per group; in two groups, both follow its state.
void TestConsoleModel::numbersOncePerGroup()
{
    QVERIFY(console().AddNumber(QStringLiteral("101")));
    // The second attempt differs from the first in nothing but the number already being there, so
    // the refusal is the duplicate check.
    QVERIFY(!console().AddNumber(QStringLiteral("101")));
    QCOMPARE(m_boxes->boxes.last().text, QStringLiteral("Numer już jest przypisany do wybranej grupy."));
    // A new group becomes the current one, so the two AddNumber calls after this put 101 and 102
    // into index 1, while index 0 keeps its own 101.
    QVERIFY(console().AddGroup(QStringLiteral("Sekretariat")));
    QCOMPARE(console().current(), 1);
    QVERIFY(console().AddNumber(QStringLiteral("101")));
    QVERIFY(console().AddNumber(QStringLiteral("102")));

    // Emitting the signal, rather than calling SetPhoneState, also covers the console's connection
    // to the call events.
    emit m_klient->calls().telephoneStateChanged(QStringLiteral("101"), CallEvents::PhoneState::OffHook);
    QCOMPARE(console().groups()[0].phones[0].state, ConsolePhone::OffHook);
    QCOMPARE(console().groups()[1].phones[0].state, ConsolePhone::OffHook);
    // The window gets the states of the group it shows: two tiles, 101 and 102. The 101 of the
    // other group changes in the model without appearing here.
    QCOMPARE(m_window.states.size(), size_t(2));
    QCOMPARE(m_window.states[0].state, ConsolePhone::OffHook);
    const int updates = m_window.updateCount;
    // No tile has the number 555, so the window must not be bothered; the update count has to stay
    // as it was.
    console().SetPhoneState(QStringLiteral("555"), ConsolePhone::Ringing);
    QCOMPARE(m_window.updateCount, updates);
    // Removal works on the current group alone. The second call fails because index 1 has lost
    // 101, yet index 0 still has its tile and goes on following the state, as the next lines show.
    QVERIFY(console().RemoveNumber(QStringLiteral("101")));
    QVERIFY(!console().RemoveNumber(QStringLiteral("101")));
    console().SetPhoneState(QStringLiteral("101"), ConsolePhone::Ringing);
    QCOMPARE(console().groups()[0].phones[0].state, ConsolePhone::Ringing);
    QCOMPARE(console().groups()[1].phones.size(), size_t(1));
}

// Groups A B C D, C current; an operation; the names and the current index after
// it, and after a restart from the settings.
void TestConsoleModel::groupOperations_data()
{
    // The index column counts "Wszyscy" as 0, so A is 1, B is 2, C is 3 and D is 4. Where done is
    // false, the names and the current index 3 must stay as they were.
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("done");
    QTest::addColumn<QString>("names");
    QTest::addColumn<int>("current");
    // When the current group itself goes, the selection falls back to index 0 and not to a
    // neighbour.
    QTest::newRow("remove the current") << "remove" << 3 << true << "Wszyscy A B D" << 0;
    // C stays selected although its number changes: with A gone, it slides from 3 to 2.
    QTest::newRow("remove one before it") << "remove" << 1 << true << "Wszyscy B C D" << 2;
    QTest::newRow("remove one after it") << "remove" << 4 << true << "Wszyscy A B C" << 3;
    QTest::newRow("remove out of range") << "remove" << 7 << false << "Wszyscy A B C D" << 3;
    QTest::newRow("move the first up") << "up" << 0 << false << "Wszyscy A B C D" << 3;
    // A move selects the group that was moved. B goes from 2 to 1 and the current index becomes 1,
    // not the 3 at which C still stands. Moving A down ends at 2 in the same way.
    QTest::newRow("move up") << "up" << 2 << true << "Wszyscy B A C D" << 1;
    QTest::newRow("move the last down") << "down" << 4 << false << "Wszyscy A B C D" << 3;
    QTest::newRow("move down") << "down" << 1 << true << "Wszyscy B A C D" << 2;
    QTest::newRow("rename") << "rename" << 2 << true << "Wszyscy A X C D" << 3;
    QTest::newRow("select") << "select" << 1 << true << "Wszyscy A B C D" << 1;
    QTest::newRow("select out of range") << "select" << 5 << false << "Wszyscy A B C D" << 3;
    // The index is unused here. Removing all groups still leaves one named "Wszyscy", since the
    // console does not go without a group.
    QTest::newRow("remove all") << "all" << 0 << true << "Wszyscy" << 0;
}

void TestConsoleModel::groupOperations()
{
    QFETCH(QString, operation);
    QFETCH(int, index);
    QFETCH(bool, done);
    QFETCH(QString, names);
    QFETCH(int, current);
    for (const char *name : {"A", "B", "C", "D"})
        QVERIFY(console().AddGroup(QString::fromLatin1(name)));
    // Adding D made it current, so C has to be selected explicitly before the operation.
    QVERIFY(console().SelectGroup(3));
    // Removing a group asks for confirmation; without this answer the removal rows could not be
    // relied on to go through.
    m_boxes->answer = MessageBoxService::Answer::Yes;
    bool result = false;
    if (operation == QLatin1String("remove"))
        result = console().RemoveGroup(index);
    else if (operation == QLatin1String("up"))
        result = console().MoveGroupUp(index);
    else if (operation == QLatin1String("down"))
        result = console().MoveGroupDown(index);
    else if (operation == QLatin1String("rename"))
        result = console().RenameGroup(index, QStringLiteral("X"));
    else if (operation == QLatin1String("select"))
        result = console().SelectGroup(index);
    else
        result = console().RemoveAllGroups();
    QCOMPARE(result, done);
    QCOMPARE(groupNames().join(QLatin1Char(' ')), names);
    QCOMPARE(console().current(), current);
    QCOMPARE(m_window.current, current);
    // The same names and index must come back from the settings alone, so an operation that
    // changed memory without saving would fail here.
    restart();
    QCOMPARE(groupNames().join(QLatin1Char(' ')), names);
    QCOMPARE(console().current(), current);
}

void TestConsoleModel::groupLimits()
{
    // The last group is protected, and the box gives that as the reason instead of asking for
    // confirmation.
    QVERIFY(!console().RemoveGroup(0));
    QCOMPARE(m_boxes->boxes.last().text, QStringLiteral("Wymagana jest co najmniej jedna grupa."));
    QVERIFY(console().AddGroup(QStringLiteral("Druga")));
    // With two groups the question is asked; answering No must leave both in place.
    m_boxes->answer = MessageBoxService::Answer::No;
    QVERIFY(!console().RemoveGroup(0));
    QCOMPARE(m_boxes->boxes.last().text, QStringLiteral("Usunąć grupę?"));
    QCOMPARE(console().groups().size(), size_t(2));
    QVERIFY(!console().AddGroup(QStringLiteral("Druga")));
    QCOMPARE(m_boxes->boxes.last().text, QStringLiteral("Istnieje grupa o podanej nazwie."));
    // Names are compared with regard to case, so "druga" is accepted beside "Druga".
    QVERIFY(console().AddGroup(QStringLiteral("druga")));
    // There are three groups by now, so the loop adds "3", "4" and so on. Taking the name from the
    // current size avoids the duplicate refusal before the limit is reached.
    while (console().groups().size() < size_t(ConsoleController::kMaxGroups))
        QVERIFY(console().AddGroup(QString::number(console().groups().size())));
    QVERIFY(!console().AddGroup(QStringLiteral("17")));
    QCOMPARE(m_boxes->boxes.last().text, QStringLiteral("Przekroczono liczbę dostępnych grup."));
}

// Names the settings file has to escape survive; tiles, cells, sizes, the
// current group and the window's place come back as they were.
void TestConsoleModel::settingsRoundTrip()
{
    // The names try what an INI file treats specially: a trailing backslash, an equals sign, a
    // section header, line breaks, long non-ASCII text, the prefix QSettings uses for serialised
    // variants, and quotes with a comma.
    const QStringList names{QStringLiteral("A & B"),
                            QStringLiteral("C:\\Dział\\"),
                            QStringLiteral("x=y"),
                            QStringLiteral("[General]"),
                            QStringLiteral("dwa\nwiersze\r\n"),
                            QString(500, QChar(u'ż')),
                            QStringLiteral("@Variant(x)"),
                            QStringLiteral("\"cudzysłów\", przecinek")};
    for (const QString &name : names)
        QVERIFY(console().AddGroup(name));
    // Index 2 is names.at(1), because "Wszyscy" holds index 0. The tiles thus hang under a group
    // whose own name needs escaping.
    QVERIFY(console().SelectGroup(2));
    QVERIFY(console().AddNumber(QStringLiteral("101")));
    QVERIFY(console().AddNumber(QStringLiteral("*72#")));
    // (300, 150) is column 2, row 3, exactly on a cell, so snapping at load must leave it
    // unchanged.
    console().SetPhonePosition(QStringLiteral("101"), 300, 150);
    console().SavePosition(40, 50, 600, 250, 120, false);
    restart();
    QCOMPARE(groupNames().mid(1), names);
    // On disk too, as a separate reader of the file sees it.
    QSettings file(RegistryToolbox::filePath(RegistryToolbox::kClientKey, RegistryToolbox::Root::CurrentUser),
                   QSettings::IniFormat);
    // Groups are numbered from 1 on disk: names.at(4) is group index 5 and so section Grupa6. The
    // 500-character name, names.at(5), is in Grupa7.
    QCOMPARE(file.value(QStringLiteral("Grupa6/Nazwa")).toString(), names.at(4));
    QCOMPARE(file.value(QStringLiteral("Grupa7/Nazwa")).toString().size(), 500);
    QCOMPARE(console().current(), 2);
    const ConsoleGroup &group = console().groups()[2];
    QCOMPARE(group.width, 600);
    QCOMPARE(group.height, 250);
    QCOMPARE(group.phones.size(), size_t(2));
    QCOMPARE(group.phones[0].number, QStringLiteral("101"));
    QCOMPARE(group.phones[0].TX, 300);
    QCOMPARE(group.phones[0].TY, 150);
    QCOMPARE(group.phones[1].number, QStringLiteral("*72#"));
    // The recorder was cleared by restart(), so the single placement comes from the saved place
    // being applied when the window was attached.
    QCOMPARE(m_window.placeCount, 1);
    QCOMPARE(m_window.place.left, 40);
    QCOMPARE(m_window.place.top, 50);
    QCOMPARE(m_window.place.groupsWidth, 120);
    QVERIFY(!m_window.place.groupsVisible);
}

// A gap in the slots is skipped and closed at the next save; cells off the grid
// are snapped onto it, sizes kept within reach, an unknown current group is 0.
void TestConsoleModel::settingsWithGapsAndBadValues()
{
    {
        // Writes the file by hand with values the console would not save itself. The inner block
        // ends the toolbox's life before a new client reads the settings.
        RegistryToolbox store;
        RegistryToolbox group = store.openSubKey(QStringLiteral("Grupa1"));
        group.writeString(QStringLiteral("Nazwa"), QStringLiteral("Hol"));
        // The width is far too large and the height is not a number. Expected after loading are
        // the cap of 150 * 64 = 9600 and the default of 200.
        group.writeInteger(QStringLiteral("SzerokoscKonS"), 999999999);
        group.writeString(QStringLiteral("WysokoscKonS"), QStringLiteral("wysoko"));
        group.writeString(QStringLiteral("Num0"), QStringLiteral("100"));
        // 161 snaps down to 150, -40 is raised to 0 and, for slot 4 below, 75 snaps down to 50.
        // The huge value there is checked only for being a multiple of 150.
        group.writeInteger(QStringLiteral("TX0"), 161);
        group.writeInteger(QStringLiteral("TY0"), -40);
        group.writeString(QStringLiteral("Num4"), QStringLiteral("104"));
        group.writeInteger(QStringLiteral("TX4"), 2000000000);
        group.writeInteger(QStringLiteral("TY4"), 75);
        // A gap among groups is treated differently from one among tiles: with an empty name in
        // Grupa2, the expected list is "Hol" alone and Grupa3 does not appear.
        store.openSubKey(QStringLiteral("Grupa2")).writeString(QStringLiteral("Nazwa"), QString());
        store.openSubKey(QStringLiteral("Grupa3")).writeString(QStringLiteral("Nazwa"), QStringLiteral("Za przerwą"));
        store.writeInteger(QStringLiteral("KonsolaGActive"), 7);
        // One coordinate without the rest does not make a saved place, hence the expected
        // placeCount of 0.
        store.writeInteger(QStringLiteral("KonsolaLeft"), 5);
        store.flush();
    }
    // Dropping the client here makes restart() skip its flush of that client, whose view of the
    // settings predates the values written by hand.
    m_klient.reset();
    restart();
    QCOMPARE(groupNames(), QStringList{QStringLiteral("Hol")});
    QCOMPARE(console().current(), 0);
    QCOMPARE(m_window.placeCount, 0);
    const ConsoleGroup &group = console().groups().front();
    QCOMPARE(group.width, 150 * 64);
    QCOMPARE(group.height, 200);
    QCOMPARE(group.phones.size(), size_t(2));
    QCOMPARE(group.phones[0].TX, 150);
    QCOMPARE(group.phones[0].TY, 0);
    QCOMPARE(group.phones[1].number, QStringLiteral("104"));
    QCOMPARE(group.phones[1].TX % 150, 0);
    QCOMPARE(group.phones[1].TY, 50);
    // Moving a tile triggers a save, which renumbers the tiles without gaps: 104 goes from slot 4
    // to slot 1, and the old slot reads back empty.
    console().SetPhonePosition(QStringLiteral("104"), 300, 50);
    RegistryToolbox store;
    RegistryToolbox saved = store.openSubKey(QStringLiteral("Grupa1"));
    QCOMPARE(saved.rawValue(QStringLiteral("Num1")), QStringLiteral("104"));
    QCOMPARE(saved.rawValue(QStringLiteral("Num4")), QString());
}

// Owner and name from the users' telephones and records; presence and status
// from the users panel's list, whose filter hides users from the console too.
void TestConsoleModel::ownersAndPresence()
{
    // The three numbers stand for the three outcomes: an owner who is online, an owner who is
    // offline, and no owner at all.
    QVERIFY(console().AddNumber(QStringLiteral("101")));
    QVERIFY(console().AddNumber(QStringLiteral("102")));
    QVERIFY(console().AddNumber(QStringLiteral("555")));
    m_klient->usersDirectory().take(
        {user(QStringLiteral("1"), QStringLiteral("Jan"), QStringLiteral("Kowalski"), true, QStringLiteral("W biurze")),
         user(QStringLiteral("2"), QStringLiteral("Anna"), QStringLiteral("Nowak"), false, QStringLiteral("Urlop"))},
        {{QStringLiteral("1"), QStringLiteral("101"), QString()},
         {QStringLiteral("2"), QStringLiteral("102"), QString()}});
    QVERIFY(console().RefreshPhones());
    const ConsolePhonesVector &phones = console().groups().front().phones;
    QCOMPARE(phones[0].userId, QStringLiteral("1"));
    QCOMPARE(phones[0].name, QStringLiteral("Jan Kowalski"));
    QVERIFY(phones[0].online);
    QCOMPARE(phones[0].status, QStringLiteral("W biurze"));
    QCOMPARE(phones[1].name, QStringLiteral("Anna Nowak"));
    QVERIFY(!phones[1].online);
    QCOMPARE(phones[1].status, QStringLiteral("Urlop"));
    // A number with no owner gets a marker id and a placeholder name instead of empty fields, and
    // counts as offline.
    QCOMPARE(phones[2].userId, ConsolePhone::noOwner());
    QCOMPARE(phones[2].name, QStringLiteral("[nieznany]"));
    QVERIFY(!phones[2].online);
    QCOMPARE(m_window.states.size(), size_t(3));

    // The filter leaves Nowak alone in the list. Kowalski's tile then turns offline although his
    // record did not change, while his last known status stays on the tile.
    m_klient->usersModel().setFilter(QStringLiteral("Nowak"));
    QVERIFY(console().RefreshPhones());
    QVERIFY(!console().groups().front().phones[0].online);
    QCOMPARE(console().groups().front().phones[0].status, QStringLiteral("W biurze"));
}

void TestConsoleModel::writingToTheOwner()
{
    QVERIFY(console().AddNumber(QStringLiteral("101")));
    QVERIFY(console().AddNumber(QStringLiteral("102")));
    QVERIFY(console().AddNumber(QStringLiteral("555")));
    m_klient->usersDirectory().take(
        {user(QStringLiteral("1"), QStringLiteral("Jan"), QStringLiteral("Kowalski"), true, QString()),
         user(QStringLiteral("2"), QStringLiteral("Anna"), QStringLiteral("Nowak"), true, QString())},
        {{QStringLiteral("1"), QStringLiteral("101"), QString()},
         {QStringLiteral("2"), QStringLiteral("102"), QString()}});
    console().RefreshPhones();
    // Makes the console's user the owner of 101, so a message to 101 is one to himself. 555 has no
    // owner, which leaves 102 as the one number that can be written to.
    console().ownUserId = [] { return QStringLiteral("1"); };
    QSignalSpy write(&console(), &ConsoleController::writeToUser);
    QVERIFY(!console().SendMsgToOwner(QStringLiteral("101")));
    QCOMPARE(m_boxes->boxes.last().text, QStringLiteral("Nie możesz wysłać wiadomości do samego siebie"));
    QVERIFY(!console().SendMsgToOwner(QStringLiteral("555")));
    QCOMPARE(m_boxes->boxes.last().text,
             QStringLiteral("Nie możesz wysłać wiadomości do osoby nie będącej na liscie użytkowników"));
    QVERIFY(console().SendMsgToOwner(QStringLiteral("102")));
    // One emission after three attempts shows that both refusals stopped before the signal. It
    // carries the owner's id and his full name.
    QCOMPARE(write.count(), 1);
    QCOMPARE(write.first().at(0).toString(), QStringLiteral("2"));
    QCOMPARE(write.first().at(1).toString(), QStringLiteral("Anna Nowak"));
}

// Without an own telephone the console refuses; with one off hook the number
// goes to the dialling window behind a comma.
void TestConsoleModel::dialling()
{
    QVERIFY(!console().DialNumber(QStringLiteral("102")));
    QCOMPARE(m_boxes->boxes.last().text,
             QStringLiteral("Nie posiadasz przypisanego numeru telefonu.\nSkontaktuj się z administratorem"));
    // Gives the client a telephone of its own, so the refusal tested above no longer applies and
    // the next call opens the dialling window.
    m_klient->ownPhones().setPhones({{QStringLiteral("101"), QStringLiteral("Biuro")}}, QStringLiteral("101"));
    QSignalSpy opened(&m_klient->callControl(), &CallControl::diallingOpened);
    QVERIFY(console().DialNumber(QStringLiteral("102")));
    QCOMPARE(opened.count(), 1);
    QCOMPARE(m_klient->callControl().dialling()->number, QStringLiteral("102"));
    // The event is passed as a pair of pointers. The end lies one past the ampersand, at offset 4,
    // so the range leaves out the terminating zero.
    const char lifted[] = "101&";
    m_klient->calls().phoneEvent(lifted, lifted + 4, PhoneStateTable::OffHook);
    // Confirms the precondition for the comma: 102 was dialled with the telephone on hook and went
    // through unchanged, whereas 103 must become ",103".
    QVERIFY(m_klient->calls().ownPhoneOffHook());
    QVERIFY(console().DialNumber(QStringLiteral("103")));
    QCOMPARE(opened.count(), 2);
    QCOMPARE(m_klient->callControl().dialling()->number, QStringLiteral(",103"));
}

QTEST_GUILESS_MAIN(TestConsoleModel)
#include "tst_consolemodel.moc"
