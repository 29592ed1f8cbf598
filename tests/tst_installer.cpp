// The vendor's installer window against a real embedded database.

#include "app/TfrmInstalator.h"
#include "db/DbReconnectGate.h"
#include "db/SessionDB.h"
#include "foundation/RegistryToolbox.h"
#include "support/FirebirdFixture.h"
#include "support/RecordingMessageBoxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

// Fills in the installer window's controls as a user would, calls save(), and compares the newest
// InstRedir row with what was entered. The tests share one database, and saved rows stay in it
// from test to test. The constructor's last argument decides what follows a save: with false the
// window stays open and is emptied, with true it closes and deletes itself.
class tst_Installer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void listsTheInstallers();
    void refusesWithoutAnInstaller();
    void savesAKnownInstaller();
    void savesANewInstallerByName();
    void windowFromACallClosesAfterSaving();

private:
    // The second field is the database path, so initTestCase() has to set it first. The closing 7
    // comes back as NUSERID in the saved rows.
    TfrmInstalator::Session session() const
    {
        return {QStringLiteral("0"), m_path, QStringLiteral("0"), QStringLiteral("0"), 7};
    }
    QStringList lastRecord();

    QTemporaryDir m_dir;
    QString m_path;
    // One recorder for the whole run, emptied before each test so that box counts start from zero.
    RecordingMessageBoxes m_boxes;
};

void tst_Installer::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qputenv("OSTREL_SETTINGS_DIR", m_dir.filePath(QStringLiteral("settings")).toLocal8Bit());
    m_path = m_dir.filePath(QStringLiteral("installer.fdb"));
    const QString error = FirebirdFixture::createDatabase(m_path);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void tst_Installer::init()
{
    DbReconnectGate::instance().reset();
    m_boxes.boxes.clear();
}

QStringList tst_Installer::lastRecord()
{
    SessionDB db(DatabaseAddress::embedded(m_path));
    QStringList values;
    // The query's columns land in this list as text, in the order of the SELECT.
    db.SetStringList(&values);
    // The highest NID is the row saved last, whatever earlier tests have left in the table.
    db.ExecSQL(QStringLiteral("SELECT FIRST 1 NUSERID, NPABXTYPE, SNUMER, NINSTID, SCOMMENT FROM InstRedir "
                              "ORDER BY NID DESC"));
    return values;
}

void tst_Installer::listsTheInstallers()
{
    RegistryToolbox settings;
    TfrmInstalator window(settings, session(), false);
    QCOMPARE(window.installer()->count(), 2);
    QCOMPARE(window.installer()->itemText(1), QStringLiteral("Telkom Serwis Kraków"));
    // No installer is preselected, so saving requires a deliberate choice.
    QCOMPARE(window.installer()->currentIndex(), -1);
    QCOMPARE(window.exchangeType()->count(), TfrmInstalator::exchangeModels().size());
    QCOMPARE(window.saveButton()->text(), QStringLiteral("Zapisz"));
}

void tst_Installer::refusesWithoutAnInstaller()
{
    RegistryToolbox settings;
    TfrmInstalator window(settings, session(), false);
    QVERIFY(!window.save());
    QCOMPARE(m_boxes.boxes.size(), 1);
    window.other()->setChecked(true);
    // A name made only of blanks counts as missing. Each refusal shows one box, which brings the
    // total to 2.
    window.otherName()->setText(QStringLiteral("   "));
    QVERIFY(!window.save());
    QCOMPARE(m_boxes.boxes.size(), 2);
}

void tst_Installer::savesAKnownInstaller()
{
    RegistryToolbox settings;
    TfrmInstalator window(settings, session(), false);
    window.telephone()->setText(QStringLiteral("0221234567"));
    window.exchangeType()->setCurrentIndex(2);
    window.installer()->setCurrentIndex(1);
    window.comment()->setPlainText(QStringLiteral("Klient pyta o rozbudowę"));
    QVERIFY(window.save());
    // The installer at list position 1 is stored under its own id, 2. The extra parentheses keep
    // the commas inside the braces from splitting the macro's arguments.
    QCOMPARE(lastRecord(), (QStringList{"7", "2", "0221234567", "2", "Klient pyta o rozbudowę"}));
    // Not opened from a call: it stays, emptied, with the list read again.
    QVERIFY(window.telephone()->text().isEmpty());
    QCOMPARE(window.installer()->count(), 2);
}

void tst_Installer::savesANewInstallerByName()
{
    RegistryToolbox settings;
    TfrmInstalator window(settings, session(), false);
    window.telephone()->setText(QStringLiteral("500600700"));
    window.other()->setChecked(true);
    // The apostrophe has to reach the database intact, although it is also SQL's string delimiter.
    window.otherName()->setText(QStringLiteral("Tel-Mont O'Neil"));
    window.comment()->setPlainText(QStringLiteral("pilne"));
    QVERIFY(window.save());
    // An installer outside the list is stored as -1, and the name goes in front of the comment.
    // The exchange type, left untouched, is stored as 0.
    QCOMPARE(lastRecord(), (QStringList{"7", "0", "500600700", "-1", "Nowy: Tel-Mont O'Neil; pilne"}));
}

void tst_Installer::windowFromACallClosesAfterSaving()
{
    RegistryToolbox settings;
    // On the heap because the window deletes itself after saving; the QPointer turns null when
    // that happens.
    QPointer<TfrmInstalator> window = new TfrmInstalator(settings, session(), true);
    window->setCaller(QStringLiteral("0618887766"), QStringLiteral("Paweł Dąbrowski"));
    QCOMPARE(window->saveButton()->text(), QStringLiteral("Zapisz i zamknij"));
    window->show();
    window->move(window->pos() + QPoint(40, 30));
    // Read back after the move, so the comparison below uses the position the window really took.
    const QPoint moved = window->pos();
    window->installer()->setCurrentIndex(0);
    QVERIFY(window->save());
    // The deletion may need the event loop, so this waits for it rather than checking at once.
    QTRY_VERIFY(window.isNull()); // closed and deleted
    QCOMPARE(lastRecord().value(2), QStringLiteral("0618887766"));
    // Saving and closing also leaves the window's last position in the settings.
    QCOMPARE(settings.readInteger(QStringLiteral("InstPosLeft"), 0), moved.x());
    QCOMPARE(settings.readInteger(QStringLiteral("InstPosTop"), 0), moved.y());
}

QTEST_MAIN(tst_Installer)
#include "tst_installer.moc"
