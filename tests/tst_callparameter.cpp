// The number carried by "/call=" parameters and the hand-over slots.

#include "foundation/CallParameter.h"

#include <QtTest>

// Runs argument lists through CallParameter::scanNumber and compares the dial string that comes
// out, then packs a list into fixed-size slots and unpacks it. Qt Test calls scan_data() first and
// then scan() once per row, so the column names there must match the QFETCH names.
// slotsRoundTrip() needs no table.
class tst_CallParameter : public QObject
{
    Q_OBJECT

private slots:
    void scan_data();
    void scan();
    void slotsRoundTrip();
};

void tst_CallParameter::scan_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("number");
    const QString program = QStringLiteral("/opt/ostrel/ostrel");
    // %2B decodes to a leading plus, which becomes 00, and %20 to a blank, which is dropped.
    QTest::newRow("tel: with escaped plus and blank") << QStringList{program, "/call=tel:%2B48%20123"} << "0048123";
    QTest::newRow("capitals") << QStringList{program, "/CALL=TEL:500600700"} << "500600700";
    QTest::newRow("plain digits") << QStringList{program, "/call=  601 234 567 "} << "601234567";
    QTest::newRow("dial characters kept") << QStringList{program, "/call=*12#,p5"} << "*12#,p5";
    QTest::newRow("letters dropped") << QStringList{program, "/call=12a3"} << "123";
    QTest::newRow("plus only when leading") << QStringList{program, "/call=1+2"} << "12";
    QTest::newRow("lower-case hex") << QStringList{program, "/call=%2b1"} << "001";
    // 0x03 is no dial character and is dropped; 0x30 is the digit 0 that remains.
    QTest::newRow("non-hex digits count as 0") << QStringList{program, "/call=%g3%3g"} << "0"; // 0x03, then 0x30
    // The percent sign has only one character after it, so it is not decoded; it is then filtered
    // out and the 3 stays.
    QTest::newRow("percent near the end stays") << QStringList{program, "/call=12%3"} << "123";
    QTest::newRow("percent as the last character") << QStringList{program, "/call=12%"} << "12";
    QTest::newRow("escaped digit") << QStringList{program, "/call=%35%36"} << "56";
    QTest::newRow("only the first colon counts") << QStringList{program, "/call=sip:tel:12"} << "12";
    QTest::newRow("last parameter wins") << QStringList{program, "/call=111", "x", "/call=222"} << "222";
    QTest::newRow("the program path is not scanned") << QStringList{"/call=999"} << "";
    QTest::newRow("no call parameter") << QStringList{program, "--Restart"} << "";
}

void tst_CallParameter::scan()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, number);
    QCOMPARE(CallParameter::scanNumber(arguments), number);
}

void tst_CallParameter::slotsRoundTrip()
{
    const QStringList arguments{QStringLiteral("/usr/bin/ostrel"), QStringLiteral("/call=tel:%2B48%20123"),
                                QStringLiteral("żółw"), QString(300, u'9')};
    const QByteArray data = CallParameter::encodeSlots(arguments);
    QCOMPARE(data.size(), 4 * CallParameter::kSlotSize);
    // Even the last byte of the first slot must be NUL, so a reader can rely on a terminator
    // there.
    QCOMPARE(data[CallParameter::kSlotSize - 1], '\0');
    const QStringList back = CallParameter::decodeSlots(data);
    QCOMPARE(back.size(), 4);
    QCOMPARE(back.mid(0, 3), arguments.mid(0, 3));
    QCOMPARE(back[3], QString(255, u'9')); // cut to 255 bytes
}

QTEST_GUILESS_MAIN(tst_CallParameter)
#include "tst_callparameter.moc"
