// Rijndael with a 256-bit block against libmcrypt's "rijndael-256", and the
// stored-password form built on it.

#include "link/PasswordCipher.h"
#include "link/Rijndael256.h"

#include <QRandomGenerator>
#include <QtTest>

#include <mcrypt.h>

// Checks Rijndael256 block by block against libmcrypt and then the PasswordCipher text form that
// is stored. The first test compares both ciphers on random keys and blocks and also decrypts
// again. The others go through encipher() and decipher() only, covering round trips, the hex
// format, malformed input and a different key. They share no state, so they can run in any order.
class tst_Cipher : public QObject
{
    Q_OBJECT

private slots:
    void matchesTheOracleOnRandomBlocks();
    void passwordsRoundTrip_data();
    void passwordsRoundTrip();
    void storedFormIsUpperCaseHex();
    void malformedStoredPasswords_data();
    void malformedStoredPasswords();
    void keyMatters();
};

void tst_Cipher::matchesTheOracleOnRandomBlocks()
{
    MCRYPT oracle = mcrypt_module_open(const_cast<char *>("rijndael-256"), nullptr, const_cast<char *>("ecb"), nullptr);
    QVERIFY(oracle != MCRYPT_FAILED);
    QCOMPARE(mcrypt_enc_get_block_size(oracle), 32);
    // The fixed seed repeats the same keys and blocks on each execution, so the run number in a
    // failure message is enough to reproduce it.
    QRandomGenerator random(20261213);
    for (int run = 0; run < 2000; ++run) {
        std::uint8_t key[32];
        Rijndael256::Block block{};
        for (auto &b : key)
            b = std::uint8_t(random.bounded(256));
        for (auto &b : block)
            b = std::uint8_t(random.bounded(256));

        // The oracle is keyed anew in each run; the matching deinit below must come before the
        // next init.
        QCOMPARE(mcrypt_generic_init(oracle, key, 32, nullptr), 0);
        // mcrypt_generic encrypts in place, so it works on a copy and block keeps the plain text
        // for the two checks below.
        Rijndael256::Block expected = block;
        mcrypt_generic(oracle, expected.data(), 32);
        mcrypt_generic_deinit(oracle);

        const Rijndael256 cipher(key);
        const Rijndael256::Block encrypted = cipher.encrypt(block);
        QVERIFY2(encrypted == expected, qPrintable(QStringLiteral("run %1").arg(run)));
        QVERIFY(cipher.decrypt(encrypted) == block);
    }
    mcrypt_module_close(oracle);
}

void tst_Cipher::passwordsRoundTrip_data()
{
    QTest::addColumn<QString>("password");
    QTest::newRow("short") << "tajne";
    QTest::newRow("Polish letters") << "Zażółć123";
    QTest::newRow("31 characters") << QString(31, u'x');
    QTest::newRow("exactly 32 characters, no room for the NUL") << "abcdefghijklmnopqrstuvwxyz012345";
    QTest::newRow("empty") << "";
}

void tst_Cipher::passwordsRoundTrip()
{
    QFETCH(QString, password);
    const QString stored = PasswordCipher::encipher(password, PasswordCipher::kDefaultKey);
    QCOMPARE(PasswordCipher::decipher(stored, PasswordCipher::kDefaultKey), password);
}

void tst_Cipher::storedFormIsUpperCaseHex()
{
    const QString stored = PasswordCipher::encipher(QStringLiteral("demo"), PasswordCipher::kDefaultKey);
    // One 32-byte block at two hex digits per byte gives 64 characters, even for a four-letter
    // password.
    QCOMPARE(stored.size(), 64);
    QCOMPARE(stored, stored.toUpper());
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]+$")).match(stored).hasMatch());
    // Longer texts keep their first 32 bytes.
    const QString longer = PasswordCipher::encipher(QString(40, u'q'), PasswordCipher::kDefaultKey);
    QCOMPARE(PasswordCipher::decipher(longer, PasswordCipher::kDefaultKey), QString(32, u'q'));
}

void tst_Cipher::malformedStoredPasswords_data()
{
    QTest::addColumn<QString>("stored");
    const QString good = PasswordCipher::encipher(QStringLiteral("demo"), PasswordCipher::kDefaultKey);
    QTest::newRow("lower-case digits") << good.toLower();
    QTest::newRow("one digit short") << good.left(63);
    // The length is still 64, so only a check of the digits themselves can refuse this row.
    QTest::newRow("a letter beyond F") << good.left(63) + u'G';
    QTest::newRow("plain text") << "demo";
    QTest::newRow("empty") << "";
    // In a regular expression a plain $ also matches before a final line end, so a check built on
    // it alone would let these 65 characters through.
    QTest::newRow("a line end after the digits") << good + u'\n';
}

void tst_Cipher::malformedStoredPasswords()
{
    QFETCH(QString, stored);
    // QString() compares equal to an empty string too, so this does not tell null from empty.
    QCOMPARE(PasswordCipher::decipher(stored, PasswordCipher::kDefaultKey), QString());
}

void tst_Cipher::keyMatters()
{
    const QString stored = PasswordCipher::encipher(QStringLiteral("demo"), PasswordCipher::kDefaultKey);
    // Only inequality is checked; what a wrong key yields is left open.
    QVERIFY(PasswordCipher::decipher(stored, QByteArrayLiteral("another key of thirty-two chars!")) !=
            QStringLiteral("demo"));
}

QTEST_GUILESS_MAIN(tst_Cipher)
#include "tst_cipher.moc"
