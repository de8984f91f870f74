/*
 * Hashes login passwords with libsodium's Argon2id at its interactive limits and checks typed
 * passwords against stored values, starting the library once on first use.
 */
#include "password.h"

#include "exception.h"

#include <sodium.h>

using namespace Qt::StringLiterals;

namespace {

void initSodium()
{
    // The function-local static runs sodium_init only on the first call and keeps the result, so a
    // failed start makes every later call raise again; a result of 0 or more covers both a fresh
    // start and an already started library.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw Exception(u"Die Kennwortprüfung kann nicht gestartet werden."_s);
}

} // namespace

QString passwordHash(const QString &password)
{
    initSodium();
    const QByteArray utf8 = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(out, utf8.constData(), quint64(utf8.size()),
                              crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE,
                              crypto_pwhash_ALG_ARGON2ID13)
        != 0)
        throw Exception(u"Das Kennwort kann nicht verschlüsselt werden (zu wenig Speicher)."_s);
    // The library writes a zero-terminated ASCII text into out, which fromLatin1 takes up to that
    // terminator.
    return QString::fromLatin1(out);
}

bool isPasswordHash(const QString &stored)
{
    return stored.startsWith(u"$argon2id$"_s);
}

bool passwordMatches(const QString &typed, const QString &stored)
{
    if (!isPasswordHash(stored))
        return typed == stored;
    initSodium();
    const QByteArray hash = stored.toLatin1();
    const QByteArray utf8 = typed.toUtf8();
    return crypto_pwhash_str_verify(hash.constData(), utf8.constData(), quint64(utf8.size())) == 0;
}

QString passwordDummyHash()
{
    return u"$argon2id$v=19$m=65536,t=2,p=1$zl+0AV09sX01h0CvnNEhqg$fo4oK3/VNr6lcTC1zVUrggLSVYd3vj9CLIvR0DCjuq0"_s;
}

void passwordDummyCheck(const QString &typed)
{
    passwordMatches(typed, passwordDummyHash());
}
