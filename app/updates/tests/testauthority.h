#pragma once

#include <QSslCertificate>
#include <QSslKey>
#include <QTemporaryDir>

// A certificate authority made for one test run with the openssl command, and the server
// certificates the local HTTPS server presents (each for the address 127.0.0.1):
// - `trusted`: issued by the authority;
// - `stranger`: self-signed, so no client that trusts only the system and the authority accepts it.
// trustInDefaultConfiguration() makes every later connection of the process trust the authority.
class TestAuthority
{
public:
    struct Identity
    {
        QSslCertificate certificate;
        QSslKey key;
    };

    TestAuthority();

    bool isValid() const;
    void trustInDefaultConfiguration() const;

    Identity trusted;
    Identity stranger;

private:
    bool selfSigned(const QString &name, const QString &subject, const QStringList &extensions) const;
    bool issuedForTheServer(const QString &name) const;
    bool openssl(const QStringList &arguments) const;
    Identity load(const QString &name) const;
    QString path(const QString &name) const;

    QTemporaryDir dir;
    QSslCertificate authority;
};
