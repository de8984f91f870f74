/*
 * Tests the password helpers. A stored value is compared with what was typed: if it is an Argon2id
 * hash it is checked as a hash, and any other stored string is compared exactly as plain text. The
 * data rows of matches_data feed matches, which runs once for each row.
 */
#include "password.h"

#include <QTest>

using namespace Qt::StringLiterals;

class tst_Password : public QObject
{
    Q_OBJECT

private slots:
    void matches_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        // One hash is computed up front and shared by the first four rows.
        const QString hash = passwordHash(u"Sommer2026"_s);
        QTest::newRow("hash, right password") << hash << u"Sommer2026"_s << true;
        QTest::newRow("hash, other letter case") << hash << u"sommer2026"_s << false;
        QTest::newRow("hash, empty typed") << hash << QString() << false;
        // Typing the stored hash string itself must not pass, so a hash is never compared as plain
        // text.
        QTest::newRow("hash, the hash itself typed") << hash << hash << false;
        QTest::newRow("legacy, right password") << u"pflege"_s << u"pflege"_s << true;
        QTest::newRow("legacy, other letter case") << u"pflege"_s << u"Pflege"_s << false;
        QTest::newRow("legacy, trailing blank") << u"pflege"_s << u"pflege "_s << false;
        // An empty stored value counts as plain text, so only an empty typed value matches it.
        QTest::newRow("legacy, empty stored and typed") << QString() << QString() << true;
        QTest::newRow("legacy, empty stored") << QString() << u"x"_s << false;
        QTest::newRow("umlauts") << passwordHash(u"Grüße"_s) << u"Grüße"_s << true;
    }

    void matches()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QCOMPARE(passwordMatches(typed, stored), accepted);
    }

    void hash_isSaltedArgon2id()
    {
        const QString a = passwordHash(u"vandrel"_s);
        const QString b = passwordHash(u"vandrel"_s);
        QVERIFY(a.startsWith(u"$argon2id$"_s));
        // The two hashes of the same password differ, which shows that each call adds its own
        // salt.
        QVERIFY(a != b);
        QVERIFY(isPasswordHash(a));
        QVERIFY(!isPasswordHash(u"vandrel"_s));
        QVERIFY(a.size() <= 255);
    }

    // A login for an unknown name is checked against the dummy hash: made
    // with the parameters of every stored hash, it costs as much to check,
    // and nothing typed matches it.
    void dummyHash_costsWhatAStoredHashCosts()
    {
        // Sections 1 to 3 of the hash are the algorithm, the version and the cost parameters. The
        // salt and the digest are left out.
        auto parameter = [](const QString &hash) { return hash.section(u'$', 1, 3); };
        QCOMPARE(parameter(passwordDummyHash()), parameter(passwordHash(u"x"_s)));
        QVERIFY(isPasswordHash(passwordDummyHash()));
        // Not even the dummy hash string itself matches the dummy hash.
        for (const QString &typed : {QString(), u"vandrel"_s, passwordDummyHash()})
            QVERIFY(!passwordMatches(typed, passwordDummyHash()));
    }
};

QTEST_GUILESS_MAIN(tst_Password)
#include "tst_password.moc"
