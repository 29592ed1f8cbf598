// The number carried by "/call=" parameters and the hand-over slots.

#include "foundation/CallParameter.h"

#include <QtTest>

// Checks how the program's arguments become a number to dial, and how an argument list survives
// being packed into fixed-size slots and unpacked again. Qt Test runs the scan once per row of its
// table, so a new case needs only a new row. The table covers two forms that treat bad characters
// differently: a "/call=" parameter is filtered down to what can be dialled, while a tel: or
// callto: link with a forbidden character is refused whole and gives an empty number.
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
    // Escapes are decoded before the filtering: %2B becomes a plus, which at the front is written
    // as 00, and %20 becomes a blank, which is dropped. So "+48 123" gives 0048123.
    QTest::newRow("tel: with escaped plus and blank") << QStringList{program, "/call=tel:%2B48%20123"} << "0048123";
    QTest::newRow("capitals") << QStringList{program, "/CALL=TEL:500600700"} << "500600700";
    QTest::newRow("plain digits") << QStringList{program, "/call=  601 234 567 "} << "601234567";
    QTest::newRow("dial characters kept") << QStringList{program, "/call=*12#,p5"} << "*12#,p5";
    QTest::newRow("letters dropped") << QStringList{program, "/call=12a3"} << "123";
    QTest::newRow("plus only when leading") << QStringList{program, "/call=1+2"} << "12";
    QTest::newRow("lower-case hex") << QStringList{program, "/call=%2b1"} << "001";
    QTest::newRow("non-hex digits count as 0") << QStringList{program, "/call=%g3%3g"} << "0"; // 0x03, then 0x30
    // An escape needs two characters after the percent sign. With only one left, the sign itself
    // is dropped and the 3 stays as a digit.
    QTest::newRow("percent near the end stays") << QStringList{program, "/call=12%3"} << "123";
    QTest::newRow("percent as the last character") << QStringList{program, "/call=12%"} << "12";
    QTest::newRow("escaped digit") << QStringList{program, "/call=%35%36"} << "56";
    // What follows the first colon is "tel:12"; its letters and the second colon are then filtered
    // out.
    QTest::newRow("only the first colon counts") << QStringList{program, "/call=sip:tel:12"} << "12";
    QTest::newRow("last parameter wins") << QStringList{program, "/call=111", "x", "/call=222"} << "222";
    QTest::newRow("the program path is not scanned") << QStringList{"/call=999"} << "";
    QTest::newRow("no call parameter") << QStringList{program, "--Restart"} << "";

    // Links handed over by the desktop's tel: and callto: handlers.
    QTest::newRow("tel: international with separators")
        << QStringList{program, "tel:+48 22 123-45-67"} << "0048221234567";
    QTest::newRow("tel: with slashes") << QStringList{program, "tel://123"} << "123";
    QTest::newRow("callto:") << QStringList{program, "callto:123"} << "123";
    QTest::newRow("callto: with slashes") << QStringList{program, "callto://123"} << "123";
    QTest::newRow("scheme in capitals") << QStringList{program, "TEL:500600700"} << "500600700";
    QTest::newRow("escaped plus and blanks") << QStringList{program, "tel:%2B48%20(22)%20123.45.67"} << "0048221234567";
    QTest::newRow("star and hash kept") << QStringList{program, "tel:*12#"} << "*12#";
    // The number ends at the semicolon. If the rest were only filtered, the digits of the
    // extension would be dialled too, as 004822123456712.
    QTest::newRow("parameters not dialled") << QStringList{program, "tel:+48221234567;ext=12"} << "0048221234567";
    QTest::newRow("query not dialled") << QStringList{program, "callto://601234567?call"} << "601234567";
    // Both forms compete under one rule: the later argument decides, whichever form it has. The
    // next row has the same two in reverse.
    QTest::newRow("link wins over an earlier /call=") << QStringList{program, "/call=111", "tel:222"} << "222";
    QTest::newRow("/call= wins over an earlier link") << QStringList{program, "tel:222", "/call=111"} << "111";
    QTest::newRow("link as the program path is not scanned") << QStringList{"tel:123"} << "";
    QTest::newRow("empty tel:") << QStringList{program, "tel:"} << "";
    QTest::newRow("only slashes") << QStringList{program, "callto://"} << "";
    QTest::newRow("only separators") << QStringList{program, "tel:- ( ) ."} << "";
    QTest::newRow("only a plus") << QStringList{program, "tel:+"} << "";
    QTest::newRow("lone percent") << QStringList{program, "tel:%"} << "";
    // In a link, digits that are not hex refuse the whole number, where a "/call=" parameter
    // counts them as 0 and goes on.
    QTest::newRow("broken escape") << QStringList{program, "tel:%zz123"} << "";
    QTest::newRow("escape cut short") << QStringList{program, "tel:123%3"} << "";
    QTest::newRow("escaped letter") << QStringList{program, "tel:12%41"} << "";
    QTest::newRow("letters") << QStringList{program, "tel:12abc"} << "";
    QTest::newRow("vanity number") << QStringList{program, "tel:0800-FLOWERS"} << "";
    QTest::newRow("user name") << QStringList{program, "callto:jan.kowalski"} << "";
    QTest::newRow("plus inside") << QStringList{program, "tel:12+34"} << "";
    // The comma is a dial character in a "/call=" parameter, but a link that holds one is refused.
    QTest::newRow("comma pause refused") << QStringList{program, "tel:12,34"} << "";
    QTest::newRow("script") << QStringList{program, "javascript:alert(1)"} << "";
    QTest::newRow("script behind tel:") << QStringList{program, "tel:javascript:alert(1)"} << "";
    QTest::newRow("other scheme") << QStringList{program, "sip:123@example.org"} << "";
    QTest::newRow("NUL escape") << QStringList{program, "tel:12%0034"} << "";
    QTest::newRow("newline escape") << QStringList{program, "tel:12%0a34"} << "";
    // 32 digits are the longest number a link may carry. One more gives an empty result, not a
    // number cut to 32, which would dial somebody else.
    QTest::newRow("32 digits") << QStringList{program, "tel:" + QString(32, u'1')} << QString(32, u'1');
    QTest::newRow("33 digits") << QStringList{program, "tel:" + QString(33, u'1')} << "";
    QTest::newRow("very long") << QStringList{program, "tel:" + QString(100000, u'9')} << "";
    QTest::newRow("non-ASCII digits") << QStringList{program, QStringLiteral("tel:١٢٣")} << "";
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
    // The path is much shorter than its slot, so the slot's last byte must be zero.
    QCOMPARE(data[CallParameter::kSlotSize - 1], '\0');
    const QStringList back = CallParameter::decodeSlots(data);
    QCOMPARE(back.size(), 4);
    // The fourth argument is left out here because its 300 characters do not fit a slot and come
    // back shortened.
    QCOMPARE(back.mid(0, 3), arguments.mid(0, 3));
    QCOMPARE(back[3], QString(255, u'9')); // cut to 255 bytes
}

QTEST_GUILESS_MAIN(tst_CallParameter)
#include "tst_callparameter.moc"
