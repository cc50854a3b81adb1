/*
 * Checks the password encryption of documents at three levels: one call for the whole data, a
 * stream fed in pieces, and a device that encrypts what is written to it. A crypto object has to
 * be prepared with initEnc() or initDec() first; then each call hands over a piece, and the flag
 * true marks the last one and ends the stream. The one-shot helpers encrypted() and decrypted()
 * give the reference that the piecewise results are compared with. The openssl program, where it
 * is installed, serves as an independent judge of the same bytes.
 */
#include "common/testenvironment.h"
#include "storage/native/crypto.h"
#include "storage/native/encryptingdevice.h"
#include "storage/zip/externaltool.h"

#include <QBuffer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {
const QString kCipher = QStringLiteral("aes-256-cbc");
// The eight salt bytes that protected documents are written with.
const QByteArray kSalt = QByteArrayLiteral("5d8e2a71");
// Stands in for the native format's check text: 15 letters and numerals.
const QByteArray kCheckText = QByteArrayLiteral("Check2Password7");

// Each call uses a fresh crypto object and hands over the data as first and last piece at once. An
// empty result means failure, as even empty data encrypts to one block of padding.
QByteArray encrypted(const QByteArray &plain, const QString &password)
{
    crypto cipher;
    if (!cipher.initEnc(kCipher, password))
        return QByteArray();
    return cipher.encrypt(plain, true);
}

// An empty result may mean a failed preparation, a failed decryption or data that was empty, so
// callers compare it with the text they expect.
QByteArray decrypted(const QByteArray &data, const QString &password)
{
    crypto cipher;
    if (!cipher.initDec(kCipher, password))
        return QByteArray();
    return cipher.decrypt(data, true);
}

// Whether OpenSSL's crypto library is mapped into this process.
bool cryptoLibraryLoaded()
{
    // Linux lists the files mapped into the process here. If the list cannot be opened the answer
    // is false, the same as for a library that is not loaded.
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libcrypto.so");
}

// Takes `room` bytes, then refuses every write, as a full disk does.
class FullDevice : public QIODevice
{
public:
    explicit FullDevice(qint64 room)
        : m_room(room)
    {
        // The device opens itself, so a test can hand it over as a ready target.
        open(QIODevice::WriteOnly);
    }
    QByteArray taken;

protected:
    // QIODevice requires this method, but the device is only written to, so reading reports an
    // error.
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        // A write that does not fit whole is refused whole, so taken never grows past the room.
        // With room for 100000 bytes and all of them used, even a last block of 16 fails.
        if (size > m_room - taken.size()) {
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        taken.append(data, int(size));
        return size;
    }

private:
    qint64 m_room;
};

// The same size and seed give the same bytes on every run, so a failure can be repeated. The array
// may start uninitialized because the loop sets each byte.
QByteArray noise(int size, quint32 seed)
{
    QByteArray data(size, Qt::Uninitialized);
    QRandomGenerator random(seed);
    for (char &byte : data)
        byte = char(random.bounded(256));
    return data;
}
} // namespace

class TestCrypto : public QObject
{
    Q_OBJECT
private slots:
    // First, while nothing has loaded the library yet.
    void libraryIsLoadedByTheFirstPreparation();
    void roundTrip_data();
    void roundTrip();
    void chunkedStreamEqualsOneShot();
    void encryptingDeviceEqualsOneShot_data();
    void encryptingDeviceEqualsOneShot();
    void encryptingDeviceTellsAFailedTarget();
    void wholePasswordCounts_data();
    void wholePasswordCounts();
    void wrongPasswordFailsTheCheck();
    void matchesOpenSsl_data();
    void matchesOpenSsl();
    void refusesWithoutPreparation();

private:
    // Holds the password file for the openssl program and is deleted together with the test
    // object.
    QTemporaryDir m_dir;
};

void TestCrypto::libraryIsLoadedByTheFirstPreparation()
{
    {
        // Neither making the object nor a refused call may load the library; only a preparation
        // does. A program that never meets a protected document thus does without it.
        crypto unused;
        QVERIFY(unused.encrypt(QByteArrayLiteral("text"), true).isEmpty());
    }
    QVERIFY(!cryptoLibraryLoaded());
    const QByteArray data = encrypted(kCheckText, QStringLiteral("secret"));
    QVERIFY(cryptoLibraryLoaded());
    QCOMPARE(decrypted(data, QStringLiteral("secret")), kCheckText);
}

void TestCrypto::roundTrip_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("encryptedSize");
    // The padding always adds 1 to 16 bytes to reach a full block of 16. So 15 bytes give 16,
    // while 16 bytes already fill a block and need a second one, which makes 32.
    QTest::newRow("empty") << 0 << "secret" << 16;
    QTest::newRow("one byte") << 1 << "secret" << 16;
    QTest::newRow("one short of a block") << 15 << "secret" << 16;
    QTest::newRow("one block") << 16 << "secret" << 32;
    QTest::newRow("a block and one") << 17 << "secret" << 32;
    // 5000000 is 312500 whole blocks, so a full extra block of padding follows: 5000016.
    QTest::newRow("a save chunk") << 5000000 << "secret" << 5000016;
    QTest::newRow("empty password") << 100 << "" << 112;
    QTest::newRow("non-ASCII password") << 100 << QString::fromUtf8("Pässwörd€漢字") << 112;
}

void TestCrypto::roundTrip()
{
    QFETCH(int, size);
    QFETCH(QString, password);
    QFETCH(int, encryptedSize);
    const QByteArray plain = noise(size, quint32(size));
    const QByteArray sealed = encrypted(plain, password);
    QCOMPARE(sealed.size(), encryptedSize);
    // Each array contains the empty one, so the check would fail for empty data and is left out
    // there.
    if (size > 0)
        QVERIFY(!sealed.contains(plain.left(16)));
    QCOMPARE(decrypted(sealed, password), plain);
    // The salt is fixed: the same password always gives the same stream.
    QCOMPARE(encrypted(plain, password), sealed);
}

void TestCrypto::chunkedStreamEqualsOneShot()
{
    const QByteArray plain = noise(3 * 4096 + 100, 3);
    crypto cipher;
    QVERIFY(cipher.initEnc(kCipher, QStringLiteral("chunks")));
    QByteArray sealed = cipher.encrypt(plain.left(4096), false);
    // 4096 is a multiple of 16 and the stream is not finished, so exactly as many bytes come out
    // as went in. Padding may appear only after the last piece.
    QCOMPARE(sealed.size(), 4096);
    sealed += cipher.encrypt(plain.mid(4096, 8192), false);
    sealed += cipher.encrypt(plain.mid(3 * 4096), true);
    QCOMPARE(sealed, encrypted(plain, QStringLiteral("chunks")));

    crypto reader;
    QVERIFY(reader.initDec(kCipher, QStringLiteral("chunks")));
    // 5000 is not a multiple of 16: 312 blocks make 4992, and the remaining 8 bytes must be kept
    // until the next call completes their block.
    QByteArray opened = reader.decrypt(sealed.left(5000), false);
    opened += reader.decrypt(sealed.mid(5000), true);
    QCOMPARE(opened, plain);
}

void TestCrypto::encryptingDeviceEqualsOneShot_data()
{
    QTest::addColumn<QList<int>>("pieces");
    // Even without a single write, closing the device has to produce the block of padding that
    // encrypting empty data gives.
    QTest::newRow("nothing written") << QList<int>();
    QTest::newRow("one byte") << QList<int>{1};
    QTest::newRow("whole blocks") << QList<int>{16, 32, 4096};
    // The pieces end inside blocks: 15 bytes leave one open, the next single byte fills it, and 17
    // runs one byte into another. The device has to carry the rest over.
    QTest::newRow("pieces across blocks") << QList<int>{15, 1, 17, 3, 100};
    // Larger than the device encrypts in one step.
    QTest::newRow("pieces across steps") << QList<int>{300000, 5, 600000, 11};
}

// Written in any pieces, the stream is the one the whole data encrypted at once gives.
void TestCrypto::encryptingDeviceEqualsOneShot()
{
    QFETCH(QList<int>, pieces);
    int total = 0;
    for (const int piece : pieces)
        total += piece;
    const QByteArray plain = noise(total, 11);
    QBuffer target;
    target.open(QIODevice::WriteOnly);
    EncryptingDevice device(&target, kCipher, QStringLiteral("pieces"));
    QVERIFY(device.open(QIODevice::WriteOnly));
    QVERIFY(device.isSequential());
    int at = 0;
    for (const int piece : pieces) {
        // The device reports the plain bytes it accepted, not the encrypted ones that reached the
        // target, so a writer sees its whole piece taken even if part of it is still held back.
        QCOMPARE(device.write(plain.constData() + at, piece), qint64(piece));
        at += piece;
    }
    // Closing writes what is still held back and the padded last block. Before this the target is
    // incomplete and failed() cannot yet tell of an error at the end.
    device.close();
    QVERIFY(!device.failed());
    QCOMPARE(target.data(), encrypted(plain, QStringLiteral("pieces")));
    QCOMPARE(device.encryptedBytes(), qint64(target.data().size()));
    QCOMPARE(decrypted(target.data(), QStringLiteral("pieces")), plain);
}

void TestCrypto::encryptingDeviceTellsAFailedTarget()
{
    QBuffer readOnly;
    readOnly.open(QIODevice::ReadOnly);
    EncryptingDevice refused(&readOnly, kCipher, QStringLiteral("secret"));
    // A target that is not open for writing is refused when the device is opened, before any data
    // is handed over.
    QVERIFY(!refused.open(QIODevice::WriteOnly));
    EncryptingDevice unknownCipher(&readOnly, QStringLiteral("no-such-cipher"),
                                   QStringLiteral("secret"));
    QVERIFY(!unknownCipher.open(QIODevice::WriteOnly));

    // The disk fills up in the middle of the stream, then at its last block.
    for (const qint64 room : {qint64(4096), qint64(100000)}) {
        FullDevice full(room);
        EncryptingDevice device(&full, kCipher, QStringLiteral("secret"));
        QVERIFY(device.open(QIODevice::WriteOnly));
        // The size is 6250 whole blocks, so the encrypted stream is 100016 bytes long. Room for
        // 100000 holds everything but the last 16, which are written on closing.
        const QByteArray plain = noise(100000, 5);
        const qint64 written = device.write(plain);
        device.close();
        QVERIFY(device.failed());
        // With little room the write itself fails. With 100000 it succeeds in full and only
        // close() meets the full disk, so a caller who looked just at the result of write() would
        // miss the loss; failed() after closing tells both.
        QCOMPARE(written, room < plain.size() ? qint64(-1) : qint64(plain.size()));
        QCOMPARE(device.errorString(), QStringLiteral("No space left on device"));
        QVERIFY(full.taken.size() <= room);
    }
}

void TestCrypto::wholePasswordCounts_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // Both passwords have the same length and the same first two letters, so a key made from only
    // half of the password would open both.
    QTest::newRow("same first half") << "abcd"
                                     << "abXY";
    QTest::newRow("last character") << "correct horse"
                                    << "correct horsf";
    // In UTF-8 the two last letters share their first byte and differ in the second. A length
    // counted in characters, 7, instead of bytes, 8, would cut off just the byte that differs.
    QTest::newRow("non-ASCII last character")
            << QString::fromUtf8("geheimä") << QString::fromUtf8("geheimö");
    QTest::newRow("empty and one character") << ""
                                             << "x";
}

void TestCrypto::wholePasswordCounts()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    const QByteArray sealed = encrypted(kCheckText, first);
    // The salt is the same both times, so a different stream can only come from the password.
    QVERIFY(sealed != encrypted(kCheckText, second));
    QVERIFY(decrypted(sealed, second) != kCheckText);
}

void TestCrypto::wrongPasswordFailsTheCheck()
{
    const QByteArray checkBlock = encrypted(kCheckText, QStringLiteral("right one"));
    // 15 bytes of text and one of padding fill exactly one block.
    QCOMPARE(checkBlock.size(), 16);
    QCOMPARE(decrypted(checkBlock, QStringLiteral("right one")), kCheckText);
    for (int attempt = 0; attempt < 200; ++attempt) {
        const QByteArray result = decrypted(checkBlock, QStringLiteral("wrong %1").arg(attempt));
        QVERIFY(result != kCheckText);
        // A wrong key can by chance leave padding that looks valid, about once in 256 tries, and
        // then gives some garbage instead of nothing. At least one byte is taken off as padding,
        // so it is shorter than 16. Hence a password is judged by the check text and not by
        // whether decryption succeeded.
        QVERIFY(result.size() < 16);
    }
    // A damaged package does not decrypt either.
    QByteArray damaged = encrypted(noise(1000, 9), QStringLiteral("right one"));
    // Changing one bit of the last encrypted byte garbles the whole last block on decryption, and
    // with it the padding that is checked at the end.
    damaged[damaged.size() - 1] = char(damaged.at(damaged.size() - 1) ^ 0x40);
    QVERIFY(decrypted(damaged, QStringLiteral("right one")).isEmpty());
}

void TestCrypto::matchesOpenSsl_data()
{
    QTest::addColumn<QString>("password");
    QTest::newRow("ASCII") << "classroom2024";
    QTest::newRow("non-ASCII") << QString::fromUtf8("Grüße aus Köln ✓");
    QTest::newRow("long") << QString(200, QLatin1Char('p'));
}

void TestCrypto::matchesOpenSsl()
{
    QFETCH(QString, password);
    const QString openssl = ExternalTool::find(QStringLiteral("openssl"));
    if (openssl.isEmpty())
        QSKIP("openssl is needed to check the encryption independently");
    QVERIFY(m_dir.isValid());
    // openssl reads the password's bytes from the first line of a file.
    QFile passwordFile(m_dir.filePath(QStringLiteral("password")));
    QVERIFY(passwordFile.open(QIODevice::WriteOnly));
    // The key is made from the password's UTF-8 bytes. The line break ends the line for openssl
    // and is not part of the password.
    passwordFile.write(password.toUtf8() + '\n');
    passwordFile.close();
    // The digest is named because the key is derived with it, and the default of openssl enc has
    // not been the same in all its releases.
    const QStringList common
            = {QStringLiteral("enc"),   QStringLiteral("-aes-256-cbc"),
               QStringLiteral("-md"),   QStringLiteral("md5"),
               QStringLiteral("-pass"), QStringLiteral("file:") + passwordFile.fileName()};
    // The -S option takes the salt as hexadecimal digits, so the eight bytes become sixteen
    // digits.
    const QStringList arguments
            = common + QStringList{QStringLiteral("-S"), QString::fromLatin1(kSalt.toHex())};
    const QByteArray plain = noise(70000, 11);
    const QByteArray ours = encrypted(plain, password);

    // With the salt given, openssl writes no salt header: the streams must be equal.
    const ExternalTool::Result theirs = ExternalTool::run(openssl, arguments, plain);
    QVERIFY2(theirs.exitCode == 0, theirs.errors.constData());
    QCOMPARE(theirs.output, ours);

    // The other direction: openssl has to open what crypto wrote, with the same options and -d
    // added.
    const ExternalTool::Result opened
            = ExternalTool::run(openssl, arguments + QStringList{QStringLiteral("-d")}, ours);
    QVERIFY2(opened.exitCode == 0, opened.errors.constData());
    QCOMPARE(opened.output, plain);
}

void TestCrypto::refusesWithoutPreparation()
{
    crypto cipher;
    QVERIFY(cipher.encrypt(QByteArray("data"), true).isEmpty());
    QVERIFY(cipher.decrypt(QByteArray(16, 'x'), true).isEmpty());
    // A failed preparation leaves the object unprepared, so the next call is refused as well. The
    // same object can still be prepared with a known cipher afterwards.
    QVERIFY(!cipher.initEnc(QStringLiteral("no-such-cipher"), QStringLiteral("secret")));
    QVERIFY(cipher.encrypt(QByteArray("data"), true).isEmpty());
    // A finished stream cannot be fed again.
    QVERIFY(cipher.initEnc(kCipher, QStringLiteral("secret")));
    // Four bytes are padded to one block of 16, and the flag true ends the stream.
    QCOMPARE(cipher.encrypt(QByteArray("data"), true).size(), 16);
    QVERIFY(cipher.encrypt(QByteArray("more"), true).isEmpty());
}

TAVRIN_TEST_MAIN(TestCrypto)
#include "tst_crypto.moc"
