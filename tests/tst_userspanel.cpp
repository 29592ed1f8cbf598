// The "Użytkownicy" tab after a real login against an embedded database with
// the demo installation and one user without telephones: the filter, a reload
// under a filter, presence events repainting only their user's row, the users
// menu, dialling a telephone, the write signals, the layout, the load when the
// page is shown, and the tab in the main window.

#include "app/TOkno.h"
#include "consoles/UserPhonesModel.h"
#include "consoles/UsersDirectory.h"
#include "consoles/UsersModel.h"
#include "consoles/UsersPage.h"
#include "contacts/HistoryTab.h"
#include "core/Klient.h"
#include "db/DbReconnectGate.h"
#include "db/SessionDB.h"
#include "foundation/RegistryToolbox.h"
#include "link/CtiLink.h"
#include "link/LoginSession.h"
#include "link/OwnPhonesModel.h"
#include "link/PasswordCipher.h"
#include "link/UdpChannel.h"
#include "support/FirebirdFixture.h"
#include "support/RecordingMessageBoxes.h"
#include "support/ScriptedPeer.h"
#include "telephony/CallControl.h"
#include "telephony/DialProcess.h"

#include <QColor>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <QUdpSocket>

#include <algorithm>
#include <memory>

// Each case drives a real Klient and a UsersPage on top of it. Commands go in as datagrams, filter
// text or clicks, and the results are read from the model, the page or the recorded message boxes.
// Most cases begin with logIn(); those about the moment of reading use connectOnly() and start the
// read themselves.
class tst_UsersPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void filter_data();
    void filter();
    void clearingTheFilterShowsEveryoneInSortOrder();
    void reloadKeepsPresenceSelectionAndFilter();
    void eventRepaintsOnlyItsRow_data();
    void eventRepaintsOnlyItsRow();
    void burstRepaintsEachRowAlone();
    void usersMenu_data();
    void usersMenu();
    void dialling_data();
    void dialling();
    void writeSignals();
    void foundUserIsSelected();
    void listTakesTheRestOfTheHeight_data();
    void listTakesTheRestOfTheHeight();
    void usersAreReadWhenThePageIsShown();
    void presenceDuringTheReadShowsAtTheEnd();
    void mainWindowTab();

private:
    void logIn();
    void connectOnly();
    void send(const QByteArray &datagram);
    void type(const QString &text);
    void exec(const QString &sql);
    void sortById();
    QStringList shownIds() const;
    QStringList actionTexts(const QMenu *menu) const;
    QAction *action(const QMenu *menu, const QString &text) const;

    QTemporaryDir m_dir;
    // The database that init() copies. No case opens it, so the changes one case makes never reach
    // another.
    QString m_template;
    QString m_path;
    quint16 m_udpPort = 0;
    ScriptedPeer m_peer;
    std::unique_ptr<RecordingMessageBoxes> m_boxes;
    std::unique_ptr<Klient> m_klient;
    std::unique_ptr<UsersPage> m_page;
    // Belongs to m_klient and is valid only as long as that lives.
    UsersModel *m_model = nullptr;
};

void tst_UsersPanel::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qputenv("OSTREL_SETTINGS_DIR", m_dir.filePath(QStringLiteral("settings")).toLocal8Bit());
    m_template = m_dir.filePath(QStringLiteral("template.fdb"));
    const QString error = FirebirdFixture::createDatabase(m_template);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // A user without telephones.
    SessionDB session(DatabaseAddress::embedded(m_template));
    QCOMPARE(session.ExecSQL(QStringLiteral(
                 "INSERT INTO CtiUsers (nUserID, sUserName, sUserLastName, sUserLogin, sUserPassword, nGroupID) "
                 "VALUES (9, 'Nowy', 'Adam', 'adam', '0', 3)")),
             0);
    QVERIFY(m_peer.listen());
    // Binding to port 0 lets the system choose a free port. The probe closes at the end of this
    // function, and the number goes into the login answer.
    QUdpSocket probe;
    QVERIFY(probe.bind(QHostAddress::LocalHost, 0));
    m_udpPort = probe.localPort();
}

void tst_UsersPanel::init()
{
    // Each case (and each row) gets its own copy of the installation.
    DbReconnectGate::instance().reset();
    // The row's name takes part as a hash, which keeps its blanks, colons and commas out of the
    // file name. In a case without rows the tag is null and counts as an empty text.
    m_path = m_dir.filePath(QStringLiteral("users-%1-%2.fdb")
                                .arg(QLatin1String(QTest::currentTestFunction()),
                                     QString::number(qHash(QLatin1String(QTest::currentDataTag())))));
    // QFile::copy() does not overwrite, so a file of that name must go first.
    QFile::remove(m_path);
    QVERIFY(QFile::copy(m_template, m_path));
    // The copy takes over the template's permissions, and the engine must be able to write to it.
    QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Made before Klient, so that a box shown while it starts is already recorded and does not
    // block the test.
    m_boxes = std::make_unique<RecordingMessageBoxes>();
    m_klient = std::make_unique<Klient>();
    m_klient->link().setKeepAliveInterval(3600 * 1000);
    m_model = &m_klient->usersModel();
    m_page = std::make_unique<UsersPage>(*m_model, m_klient->usersDirectory(), m_klient->callControl());
    m_page->resize(600, 400);
}

void tst_UsersPanel::cleanup()
{
    // The page refers to the model, the directory and the call control of Klient, so it must go
    // before it. The boxes go last and still catch what the others show while closing.
    m_page.reset();
    m_klient.reset();
    m_boxes.reset();
}

// Plays the server's part of a login. It connects, waits for the client's first message, answers
// with the database's account and path and the UDP port, and returns when the users are read and
// in the model. A failed check leaves only this helper, so a case may go on without a login.
void tst_UsersPanel::logIn()
{
    CtiLink &link = m_klient->link();
    link.setServerAddress(QStringLiteral("127.0.0.1"));
    link.setServerPort(m_peer.port());
    link.setCredentials(QStringLiteral("jan"), QStringLiteral("demo"));
    const int before = m_peer.connectionCount();
    link.GuzikPolaczClick();
    QVERIFY(m_peer.waitForConnections(before + 1));
    // The answer is sent only after the client has said something, as in a real exchange.
    QVERIFY(m_peer.waitForReceived(1));
    // Placed before the answer, because the read starts by itself after the login and its signal
    // must not be missed.
    QSignalSpy loaded(&m_klient->usersDirectory(), &UsersDirectory::loaded);
    const QByteArray key = PasswordCipher::kDefaultKey;
    // The account's name and password travel enciphered with the default key, and the path as
    // plain UTF-8, so the client must decipher just those two fields.
    m_peer.send("!LP&" + PasswordCipher::encipher(QStringLiteral("SYSDBA"), key).toLatin1() + '&' +
                PasswordCipher::encipher(QStringLiteral("masterkey"), key).toLatin1() + '&' + m_path.toUtf8() +
                "&0&1&127.0.0.1&" + QByteArray::number(m_udpPort) + "&0&0&0\r\n");
    QTRY_COMPARE(link.state(), LinkState::ZALOGOWANY);
    // The users are read after the login, off the main thread.
    QTRY_COMPARE(loaded.count(), 1);
    // The eight users of the demo installation and the one added in initTestCase().
    QCOMPARE(m_model->rowCount(), 9);
}

// A connection without the login answer. The database address is set by hand and the link does not
// reach ZALOGOWANY, so no read starts by itself.
void tst_UsersPanel::connectOnly()
{
    CtiLink &link = m_klient->link();
    DatabaseAddress database;
    database.path = m_path;
    link.setDatabase(database);
    link.setServerAddress(QStringLiteral("127.0.0.1"));
    link.setServerPort(m_peer.port());
    const int before = m_peer.connectionCount();
    link.GuzikPolaczClick();
    QVERIFY(m_peer.waitForConnections(before + 1));
    QTRY_COMPARE(link.socket().state(), QAbstractSocket::ConnectedState);
}

void tst_UsersPanel::send(const QByteArray &datagram)
{
    // Hands the datagram straight to the receiver without a socket. It is dealt with before this
    // returns, so the cases check the effect in the next line.
    m_klient->udp().handleDatagram(datagram, QHostAddress(QStringLiteral("127.0.0.1")));
}

// One keystroke at a time into the filter (keyClicks takes Latin-1 only).
void tst_UsersPanel::type(const QString &text)
{
    // Each insert changes the text, so the filter runs for every beginning of the word: "urlop"
    // filters five times, from "u" to "urlop".
    for (const QChar c : text)
        m_page->filterEdit()->insert(c);
}

void tst_UsersPanel::exec(const QString &sql)
{
    SessionDB session(DatabaseAddress::embedded(m_path));
    QCOMPARE(session.ExecSQL(sql), 0);
}

// With this order and no filter, user n stands in row n - 1 for the nine users, which several
// cases use to name a row.
void tst_UsersPanel::sortById()
{
    m_page->list()->sortByColumn(UsersModel::Id, Qt::AscendingOrder);
}

// Asks the model and not the view, since filtering and sorting are done in the model. It therefore
// works before the page is shown as well.
QStringList tst_UsersPanel::shownIds() const
{
    QStringList ids;
    for (int row = 0; row < m_model->rowCount(); ++row)
        ids.append(m_model->userIdAt(row));
    return ids;
}

QStringList tst_UsersPanel::actionTexts(const QMenu *menu) const
{
    QStringList texts;
    for (const QAction *item : menu->actions())
        texts.append(item->text());
    return texts;
}

// Returns null when the menu has no such item. The menu is filled when it opens, so look for an
// item only after popup().
QAction *tst_UsersPanel::action(const QMenu *menu, const QString &text) const
{
    for (QAction *item : menu->actions())
        if (item->text() == text)
            return item;
    return nullptr;
}

// The text may stand anywhere within one field, in any case of letters. Groups, names,
// descriptions, online and presence texts are searched, one field at a time.
void tst_UsersPanel::filter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("shown");

    const QStringList everyone = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    QTest::newRow("empty: everyone") << QString() << everyone;
    QTest::newRow("group, lower case") << QStringLiteral("sprzedaż") << QStringList{"2", "3", "6"};
    QTest::newRow("sUserName, mixed case") << QStringLiteral("kOwAl") << QStringList{"1"};
    QTest::newRow("sUserLastName") << QStringLiteral("małgo") << QStringList{"6"};
    QTest::newRow("status") << QStringLiteral("urlop") << QStringList{"3"};
    QTest::newRow("online text") << QStringLiteral("online") << QStringList{"4"};
    QTest::newRow("presence text") << QStringLiteral("nieob") << QStringList{"7"};
    // "obecny" is also the end of "nieobecny", so the absent user 7 is found along with the
    // present user 5.
    QTest::newRow("presence text in two words") << QStringLiteral("obecny") << QStringList{"5", "7"};
    QTest::newRow("the id is not searched") << QStringLiteral("7") << QStringList{};
    // Would find "Nowak" and "Anna" if the fields were joined into one text before the search.
    QTest::newRow("never across two fields") << QStringLiteral("kanna") << QStringList{};
    QTest::newRow("nobody") << QStringLiteral("xyz") << QStringList{};
}

void tst_UsersPanel::filter()
{
    QFETCH(QString, text);
    QFETCH(QStringList, shown);
    logIn();
    // The expected lists are in the order of the identifiers, so the sorting is fixed before
    // anything is compared.
    sortById();
    // The last number of UP carries the state: 1 gives ONLINE, 4 OBECNY, and 5, used in other
    // cases, gives both. Users 4, 5 and 7 thus differ in exactly the texts that the rows look for.
    send("!UP&4&127.0.0.1&1\r\n"); // ONLINE, no presence
    send("!UP&5&127.0.0.1&4\r\n"); // OBECNY
    send("!UP&7&127.0.0.1&2\r\n"); // NIEOBECNY
    m_page->show();
    // Something selected before, so that clearing it shows.
    m_page->showUser(QStringLiteral("8"));

    type(text);
    QCOMPARE(shownIds(), shown);
    // The operator console finds exactly the users shown, at their rows.
    for (int id = 1; id <= 9; ++id)
        QCOMPARE(m_model->rowOfUser(QString::number(id)), int(shown.indexOf(QString::number(id))));
    // Typing nothing does not touch the filter, so user 8 stays selected and the checks below
    // would not hold.
    if (text.isEmpty())
        return;
    // The only user found is selected at once, with his telephones; otherwise nobody.
    const QStringList selected = shown.size() == 1 ? shown : QStringList();
    QCOMPARE(m_page->selectedUserIds(), selected);
    QCOMPARE(m_page->phones().userId(), selected.isEmpty() ? QString() : selected.first());
    if (!selected.isEmpty())
        QCOMPARE(m_page->list()->currentIndex().row(), 0);
}

void tst_UsersPanel::clearingTheFilterShowsEveryoneInSortOrder()
{
    logIn();
    m_page->show();
    m_page->list()->sortByColumn(UsersModel::Name, Qt::DescendingOrder);
    // Descending by surname, so user 9, "Nowy", stands before user 2, "Nowak".
    const QStringList bySurnameDescending = {"7", "4", "3", "8", "9", "2", "6", "1", "5"};
    QCOMPARE(shownIds(), bySurnameDescending);
    type(QStringLiteral("kowal"));
    QCOMPARE(m_page->selectedUserIds(), QStringList{"1"});
    m_page->filterEdit()->clear();
    QCOMPARE(shownIds(), bySurnameDescending);
    // The user found stays selected.
    QCOMPARE(m_page->selectedUserIds(), QStringList{"1"});
    // Kowalski's 101 and 201. The telephones follow the selection, which clearing the filter must
    // not lose.
    QCOMPARE(m_page->phones().rowCount(), 2);
}

void tst_UsersPanel::reloadKeepsPresenceSelectionAndFilter()
{
    logIn();
    sortById();
    m_page->show();
    send("!UP&2&127.0.0.1&5\r\n");
    type(QStringLiteral("nowak"));
    QCOMPARE(m_page->selectedUserIds(), QStringList{"2"});
    exec(QStringLiteral("UPDATE CtiUsers SET sStatus = 'Na spotkaniu' WHERE nUserID = 2"));
    // "Nowakowski" contains the filter's text, so the reload has to add a row to the filtered list
    // and not only refresh the one in it.
    exec(QStringLiteral("INSERT INTO CtiUsers (nUserID, sUserName, sUserLastName, sUserLogin, sUserPassword, nGroupID) "
                        "VALUES (10, 'Nowakowski', 'Jerzy', 'jerzy', '0', 1)"));

    QSignalSpy reset(m_model, &QAbstractItemModel::modelReset);
    m_klient->usersDirectory().LoadUsers();
    // The whole reload is one reset. A view drops its selection on a reset, so the page has to
    // select the user again afterwards.
    QCOMPARE(reset.count(), 1);
    // The filter applies to the users read; the selected user stays selected.
    QCOMPARE(shownIds(), (QStringList{"10", "2"}));
    QCOMPARE(m_page->selectedUserIds(), QStringList{"2"});
    const int row = m_model->rowOfUser(QStringLiteral("2"));
    // The description comes from the database and is new; the online and presence texts below
    // exist only in memory and must survive the reload.
    QCOMPARE(m_model->index(row, UsersModel::Status).data().toString(), QStringLiteral("Na spotkaniu"));
    QCOMPARE(m_model->index(row, UsersModel::Online).data().toString(), QStringLiteral("ONLINE"));
    QCOMPARE(m_model->index(row, UsersModel::Presence).data().toString(), QStringLiteral("OBECNY"));
    QCOMPARE(m_page->phones().number(0), QStringLiteral("102"));
}

// "before" is sent ahead of the spies and prepares the user's state, as leaving shows only on
// somebody who was there. The column, the text and the colour are not looked at in rows that
// expect no repainting.
void tst_UsersPanel::eventRepaintsOnlyItsRow_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("repainted");
    QTest::addColumn<bool>("black");

    QTest::newRow("UP: logged in, present") << QByteArray() << QString() << QByteArray("!UP&2&127.0.0.1&5\r\n")
                                            << int(UsersModel::Presence) << QStringLiteral("OBECNY") << true << true;
    QTest::newRow("UP: out on business") << QByteArray() << QString() << QByteArray("!UP&2&127.0.0.1&6\r\n")
                                         << int(UsersModel::Presence) << QStringLiteral("WYJ. SŁUŻB.") << true << false;
    // After leaving, the online text is a single blank and not an empty text.
    QTest::newRow("UR: left") << QByteArray("!UP&2&127.0.0.1&5\r\n") << QString() << QByteArray("!UR&2\r\n")
                              << int(UsersModel::Online) << QStringLiteral(" ") << true << false;
    QTest::newRow("OI: description") << QByteArray() << QString() << QByteArray("!OI&2&Na spotkaniu&\r\n")
                                     << int(UsersModel::Status) << QStringLiteral("Na spotkaniu") << true << false;
    QTest::newRow("hidden by the filter") << QByteArray() << QStringLiteral("zarząd")
                                          << QByteArray("!UP&2&127.0.0.1&5\r\n") << -1 << QString() << false << true;
    // The users are already read, so an identifier nobody has gets no row, unlike in
    // presenceDuringTheReadShowsAtTheEnd().
    QTest::newRow("unknown user") << QByteArray() << QString() << QByteArray("!UP&99&127.0.0.1&5\r\n") << -1
                                  << QString() << false << false;
}

void tst_UsersPanel::eventRepaintsOnlyItsRow()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, filter);
    QFETCH(QByteArray, datagram);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(bool, repainted);
    QFETCH(bool, black);
    logIn();
    m_page->show();
    if (!before.isEmpty())
        send(before);
    m_page->filterEdit()->setText(filter);
    // Taken after the filter and before the event. The same list afterwards shows that an event
    // neither sorts nor filters again.
    const QStringList shown = shownIds();

    QSignalSpy changed(m_model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(m_model, &QAbstractItemModel::modelReset);
    QSignalSpy layout(m_model, &QAbstractItemModel::layoutChanged);
    QSignalSpy inserted(m_model, &QAbstractItemModel::rowsInserted);
    send(datagram);
    QCOMPARE(reset.count(), 0);
    QCOMPARE(layout.count(), 0);
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(shownIds(), shown);
    // Exactly one dataChanged, even though a datagram may change several fields of the user.
    QCOMPARE(changed.count(), repainted ? 1 : 0);
    if (!repainted) {
        if (filter.isEmpty())
            return;
        // The hidden user's record changed all the same.
        QCOMPARE(m_klient->usersDirectory().user(QStringLiteral("2"))->presenceText, QStringLiteral("OBECNY"));
        return;
    }
    const int row = m_model->rowOfUser(QStringLiteral("2"));
    const auto topLeft = changed.first().at(0).value<QModelIndex>();
    const auto bottomRight = changed.first().at(1).value<QModelIndex>();
    QCOMPARE(topLeft.row(), row);
    QCOMPARE(bottomRight.row(), row);
    QCOMPARE(topLeft.column(), 0);
    // The signal spans the whole row, because the text colour follows the presence in the other
    // columns too, not just in the one that changed.
    QCOMPARE(bottomRight.column(), UsersModel::ColumnCount - 1);
    QCOMPARE(m_model->index(row, column).data().toString(), text);
    const QColor colour = m_model->index(row, UsersModel::Name).data(Qt::ForegroundRole).value<QColor>();
    // Of the states in the rows, only the user who is logged in and present is black; out on
    // business, gone or never logged in is gray.
    QCOMPARE(colour, black ? QColor(Qt::black) : QColor(Qt::gray));
}

void tst_UsersPanel::burstRepaintsEachRowAlone()
{
    logIn();
    sortById();
    QSignalSpy changed(m_model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(m_model, &QAbstractItemModel::modelReset);
    // The state moves on by one each round, so a user never gets the same one twice running: user
    // 1 gets 1 to 7, then 0, 1 and 2.
    for (int round = 0; round < 10; ++round)
        for (int id = 1; id <= 9; ++id)
            send("!UP&" + QByteArray::number(id) + "&127.0.0.1&" + QByteArray::number((id + round) % 8) + "\r\n");
    QCOMPARE(reset.count(), 0);
    // Ten rounds of nine users. Each datagram gives its own signal, and none are gathered into
    // one.
    QCOMPARE(changed.count(), 90);
    for (int i = 0; i < changed.count(); ++i) {
        const auto topLeft = changed.at(i).at(0).value<QModelIndex>();
        QCOMPARE(topLeft.row(), i % 9); // sorted by id: user i % 9 + 1
        QCOMPARE(changed.at(i).at(1).value<QModelIndex>().row(), topLeft.row());
    }
}

void tst_UsersPanel::usersMenu_data()
{
    QTest::addColumn<QString>("userId");
    QTest::addColumn<QStringList>("items");

    QTest::newRow("two telephones") << QStringLiteral("1")
                                    << QStringList{"Wyślij wiadomość", "Zadzwoń: 101", "Zadzwoń: 201"};
    QTest::newRow("no telephone") << QStringLiteral("9") << QStringList{"Wyślij wiadomość"};
    QTest::newRow("nobody selected") << QString() << QStringList{"Wyślij wiadomość"};
}

void tst_UsersPanel::usersMenu()
{
    QFETCH(QString, userId);
    QFETCH(QStringList, items);
    logIn();
    m_page->show();
    // Another user's items first: the menu is made again each time it opens.
    m_page->showUser(QStringLiteral("1"));
    // popup() returns at once, where exec() would wait for a choice and stop the test. Opening the
    // menu is what fills it.
    m_page->usersMenu()->popup(QPoint(0, 0));
    m_page->usersMenu()->hide();
    // An empty identifier finds no one and so clears the selection.
    m_page->showUser(userId);
    m_page->usersMenu()->popup(QPoint(0, 0));
    QCOMPARE(actionTexts(m_page->usersMenu()), items);
    m_page->usersMenu()->hide();
    // The telephones list shows the same telephones.
    QCOMPARE(m_page->phones().rowCount(), int(items.size()) - 1);
}

void tst_UsersPanel::dialling_data()
{
    QTest::addColumn<bool>("ownTelephone");
    QTest::addColumn<bool>("fromMenu");

    QTest::newRow("telephones list") << true << false;
    QTest::newRow("users menu") << true << true;
    QTest::newRow("telephones list, no own telephone") << false << false;
    QTest::newRow("users menu, no own telephone") << false << true;
}

void tst_UsersPanel::dialling()
{
    QFETCH(bool, ownTelephone);
    QFETCH(bool, fromMenu);
    logIn();
    // Replaces the telephones of the logged-in user, so that the rows do not depend on what the
    // login brought.
    m_klient->ownPhones().setPhones(ownTelephone ? std::vector<OwnPhonesModel::Phone>{{QStringLiteral("105"), {}}}
                                                 : std::vector<OwnPhonesModel::Phone>{},
                                    QString());
    m_page->show();
    m_page->showUser(QStringLiteral("1"));
    // Drops what the login may have shown, so that the counts below concern the dialling alone.
    m_boxes->boxes.clear();
    if (fromMenu) {
        m_page->usersMenu()->popup(QPoint(0, 0));
        QAction *item = action(m_page->usersMenu(), QStringLiteral("Zadzwoń: 201"));
        QVERIFY(item);
        item->trigger();
        m_page->usersMenu()->hide();
    } else {
        QTableView *phones = m_page->phonesList();
        QCOMPARE(m_page->phones().number(1), QStringLiteral("201"));
        // Row 1 is the second telephone, 201. Dialling always the first one would therefore be
        // noticed.
        const QRect cell = phones->visualRect(m_page->phones().index(1, UserPhonesModel::Number));
        // A widget's double click is one event: the press before it picks the row.
        QTest::mouseClick(phones->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(phones->viewport(), Qt::LeftButton, {}, cell.center());
    }
    DialProcess *dialling = m_klient->callControl().dialling();
    if (!ownTelephone) {
        // Without a telephone of one's own no dialling starts; there is only the message, and just
        // one.
        QVERIFY(!dialling);
        QCOMPARE(m_boxes->boxes.size(), 1);
        QCOMPARE(m_boxes->boxes.first().title, QStringLiteral("Ostrel"));
        QCOMPARE(m_boxes->boxes.first().text,
                 QStringLiteral("Nie posiadasz przypisanego numeru telefonu.\nSkontaktuj się z administratorem"));
        QCOMPARE(m_boxes->boxes.first().icon, MessageBoxService::Icon::Information);
        return;
    }
    QVERIFY(dialling);
    QCOMPARE(dialling->number, QStringLiteral("201"));
    // The name is that of the telephone's owner, surname first, and not of the user who dials.
    QCOMPARE(dialling->name, QStringLiteral("Kowalski Jan"));
    QVERIFY(m_boxes->boxes.isEmpty());
}

void tst_UsersPanel::writeSignals()
{
    logIn();
    sortById();
    m_page->show();
    // The clicks go to places computed from the list's layout, so the window must be on the screen
    // first.
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    QSignalSpy toUser(m_page.get(), &UsersPage::writeToUser);
    QSignalSpy toUsers(m_page.get(), &UsersPage::writeToUsers);
    QSignalSpy toAll(m_page.get(), &UsersPage::writeToAll);

    // Nobody selected: the main window's message windows say so.
    m_page->writeButton()->click();
    // takeFirst() also removes the signal, so the count of two further down covers only the later
    // ones.
    QCOMPARE(toUsers.takeFirst().at(0).toStringList(), QStringList());

    // A double click writes to that user.
    QTableView *list = m_page->list();
    // Row 2 is user 3, as the list is sorted by identifier.
    const QRect cell = list->visualRect(m_model->index(2, UsersModel::Name));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(toUser.count(), 1);
    QCOMPARE(toUser.first().at(0).toString(), QStringLiteral("3"));

    // The selected users in list order, from the button and from the menu.
    QItemSelectionModel *selection = list->selectionModel();
    // The double click left user 3 selected, who would otherwise be among those written to.
    selection->clear();
    // Selected from the bottom up, users 5 and 2, so that the expected "2", "5" can come only from
    // the order of the list and not from that of the selecting.
    for (int row : {4, 1})
        selection->select(m_model->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    m_page->writeButton()->click();
    m_page->usersMenu()->popup(QPoint(0, 0));
    action(m_page->usersMenu(), QStringLiteral("Wyślij wiadomość"))->trigger();
    m_page->usersMenu()->hide();
    QCOMPARE(toUsers.count(), 2);
    for (const QList<QVariant> &arguments : std::as_const(toUsers))
        QCOMPARE(arguments.at(0).toStringList(), (QStringList{"2", "5"}));

    m_page->writeAllButton()->click();
    QCOMPARE(toAll.count(), 1);
}

void tst_UsersPanel::foundUserIsSelected()
{
    logIn();
    m_page->show();
    // With everyone selected first, showUser() has to replace the selection; adding to it would
    // leave nine.
    m_page->list()->selectAll();
    m_page->showUser(QStringLiteral("3"));
    QCOMPARE(m_page->selectedUserIds(), QStringList{"3"});
    QCOMPARE(m_page->phones().number(0), QStringLiteral("103"));
    // Hidden by the filter: not found, nobody selected.
    m_page->filterEdit()->setText(QStringLiteral("zarząd"));
    m_page->showUser(QStringLiteral("3"));
    // A user who is not shown clears the selection and, with it, the telephones, so nobody else's
    // numbers stay on the page.
    QCOMPARE(m_page->selectedUserIds(), QStringList());
    QCOMPARE(m_page->phones().rowCount(), 0);
}

void tst_UsersPanel::listTakesTheRestOfTheHeight_data()
{
    QTest::addColumn<int>("height");
    QTest::newRow("low") << 260;
    QTest::newRow("middle") << 420;
    QTest::newRow("tall") << 700;
}

// Needs no login, since the layout does not depend on the users.
void tst_UsersPanel::listTakesTheRestOfTheHeight()
{
    QFETCH(int, height);
    m_page->show();
    m_page->resize(500, height);
    QTRY_COMPARE(m_page->height(), height);
    // The three heights must add up exactly, so a margin or a gap between the parts would fail
    // here. At 260, 420 and 700 alike, the list takes what the telephones and the buttons leave.
    QTRY_COMPARE(m_page->list()->height(), height - m_page->phonesList()->height() - m_page->buttonPanel()->height());
    QVERIFY(m_page->list()->height() > 0);
}

void tst_UsersPanel::usersAreReadWhenThePageIsShown()
{
    connectOnly();
    QVERIFY(!m_klient->usersDirectory().usersLoaded());
    QCOMPARE(m_model->rowCount(), 0);
    // The identifiers' column is out of sight whatever was stored.
    m_page->list()->setColumnWidth(UsersModel::Id, 30);
    m_page->show();
    QCOMPARE(m_page->list()->columnWidth(UsersModel::Id), 0);
    // Showing the page only starts the read. The rows come once the event loop runs.
    QTRY_COMPARE(m_model->rowCount(), 9);
    QVERIFY(m_klient->usersDirectory().phonesLoaded());
}

void tst_UsersPanel::presenceDuringTheReadShowsAtTheEnd()
{
    connectOnly();
    // The state is set by hand, without the login answer, so that the only read is the one started
    // below and the event surely falls into it.
    m_klient->link().setLinkState(LinkState::ZALOGOWANY);
    UsersDirectory &directory = m_klient->usersDirectory();
    directory.loadInBackground();
    QSignalSpy inserted(m_model, &QAbstractItemModel::rowsInserted);
    // The read has not been taken yet (that needs the event loop): the user gets a row of his own.
    send("!UP&3&127.0.0.1&5\r\n");
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(shownIds(), QStringList{"3"});
    QCOMPARE(m_model->index(0, UsersModel::Presence).data().toString(), QStringLiteral("OBECNY"));
    // The read brings everyone; the user keeps what the event said.
    QTRY_COMPARE(m_model->rowCount(), 9);
    const int row = m_model->rowOfUser(QStringLiteral("3"));
    QCOMPARE(m_model->index(row, UsersModel::Name).data().toString(), QStringLiteral("Wiśniewski"));
    QCOMPARE(m_model->index(row, UsersModel::Online).data().toString(), QStringLiteral("ONLINE"));
}

void tst_UsersPanel::mainWindowTab()
{
    // The main window takes the place of the page and Klient made by init(). m_model points to
    // nothing from here on and must not be used in this case.
    m_page.reset();
    m_klient.reset();
    RegistryToolbox settings;
    // Written before the window is made, so that it finds the test's own server in its settings.
    settings.writeString(QStringLiteral("Serwer"), QStringLiteral("127.0.0.1"));
    settings.writeString(QStringLiteral("port_tcp"), QString::number(m_peer.port()));
    {
        // Lives in a block of its own, because the column widths are stored when it is destroyed
        // and are read right after.
        TOkno okno;
        auto *pages = qobject_cast<QTabWidget *>(okno.settingsArea());
        QVERIFY(pages);
        // The other tabs are counted from this one, so tabs added before it do not matter. A
        // hidden tab keeps its index, which is why the users are at + 3.
        const int history = pages->indexOf(okno.historyTab());
        QCOMPARE(pages->tabText(history + 1), QStringLiteral("Poczta głos."));
        // "Nagrania" between them, its tab hidden.
        QCOMPARE(pages->tabText(history + 2), QStringLiteral("Nagrania"));
        QVERIFY(!pages->isTabVisible(history + 2));
        QCOMPARE(pages->widget(history + 3), okno.usersPage());
        QCOMPARE(pages->tabText(history + 3), QStringLiteral("Użytkownicy"));
        QCOMPARE(pages->tabText(history + 4), QStringLiteral("Forum"));
        QVERIFY(okno.messageWindows());

        // The page's messages reach the main window's message windows.
        m_boxes->boxes.clear();
        okno.usersPage()->writeButton()->click();
        // Counts only the boxes with this beginning, as the window may show others of its own.
        const auto asked = std::count_if(m_boxes->boxes.cbegin(), m_boxes->boxes.cend(), [](const auto &box) {
            return box.text.startsWith(QStringLiteral("Zaznacz najpierw użytkownika"));
        });
        QCOMPARE(asked, 1);
        okno.usersPage()->list()->setColumnWidth(UsersModel::Status, 123);
    }
    // The list's layout is stored with the others when the window goes.
    const RegistryToolbox widths = settings.openSubKey(QStringLiteral("GUI\\ListViewColumnWidth"));
    // The number at the end of the name is the column's: 0 is the hidden identifier and 4 the
    // description, set to 123 above.
    QCOMPARE(widths.rawValue(QStringLiteral("lvUzytkownicy0")).trimmed(), QStringLiteral("0"));
    QCOMPARE(widths.rawValue(QStringLiteral("lvUzytkownicy4")).trimmed(), QStringLiteral("123"));
}

QTEST_MAIN(tst_UsersPanel)
#include "tst_userspanel.moc"
