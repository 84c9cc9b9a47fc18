/*
 * Builds this run's test certificates by running the openssl command in a temporary directory and
 * reading the results back. The constructor makes the authority first, then a server certificate
 * the authority signs, then a self-signed one with the same subject and address. Each later step
 * reads files written by an earlier one. Every file lives in `dir` and is deleted with the object.
 */
#include "testauthority.h"

#include <QDebug>
#include <QFile>
#include <QProcess>
#include <QSslConfiguration>

namespace {

// Each certificate is valid for two days from its creation.
const QString validDays = QStringLiteral("2");
const QString serverSubject = QStringLiteral("/CN=127.0.0.1");
const QString serverAddress = QStringLiteral("subjectAltName=IP:127.0.0.1");

// Arguments for a fresh P-256 EC key written unencrypted ("-nodes"), so load() reads it without a
// passphrase.
QStringList newKey(const QString &keyFile)
{
    return { "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", keyFile };
}

} // namespace

TestAuthority::TestAuthority()
{
    // && stops at the first step that fails; the fields then stay null and isValid() reports
    // false.
    const bool made
            = selfSigned("ca", "/CN=Velumo Test Authority",
                         { "basicConstraints=critical,CA:TRUE", "keyUsage=critical,keyCertSign,cRLSign" })
              && issuedForTheServer("trusted") && selfSigned("stranger", serverSubject, { serverAddress });
    if (!made)
        return;
    authority = load("ca").certificate;
    trusted = load("trusted");
    stranger = load("stranger");
}

bool TestAuthority::selfSigned(const QString &name, const QString &subject,
                               const QStringList &extensions) const
{
    QStringList arguments {
        "req", "-x509", "-days", validDays, "-subj", subject, "-out", path(name + ".crt")
    };
    for (const QString &extension : extensions)
        arguments << "-addext" << extension;
    return openssl(arguments + newKey(path(name + ".key")));
}

bool TestAuthority::issuedForTheServer(const QString &name) const
{
    const QString extensionsFile = path(name + ".ext");
    QFile extensions(extensionsFile);
    if (!extensions.open(QIODevice::WriteOnly))
        return false;
    // The extension file marks the certificate as an end entity for server authentication and
    // binds it to 127.0.0.1.
    extensions.write("basicConstraints=CA:FALSE\nkeyUsage=digitalSignature\nextendedKeyUsage=serverAuth\n"
                     + serverAddress.toLatin1() + '\n');
    extensions.close();
    const QString request = path(name + ".csr");
    // First a certificate request with a new key, then the authority signs it; -CAcreateserial
    // writes a serial file next to ca.crt on first use.
    return openssl(QStringList { "req", "-subj", serverSubject, "-out", request }
                   + newKey(path(name + ".key")))
           && openssl({ "x509", "-req", "-in", request, "-CA", path("ca.crt"), "-CAkey", path("ca.key"),
                        "-CAcreateserial", "-days", validDays, "-extfile", extensionsFile, "-out",
                        path(name + ".crt") });
}

bool TestAuthority::isValid() const
{
    return !authority.isNull() && !trusted.certificate.isNull() && !trusted.key.isNull()
           && !stranger.certificate.isNull() && !stranger.key.isNull();
}

void TestAuthority::trustInDefaultConfiguration() const
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    // Changes the process-wide default, so only configurations taken after this call include the
    // authority.
    configuration.addCaCertificate(authority);
    QSslConfiguration::setDefaultConfiguration(configuration);
}

bool TestAuthority::openssl(const QStringList &arguments) const
{
    QProcess process;
    // Merged channels put openssl's error text into readAll() for the warning.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("openssl"), arguments);
    // Fails if openssl cannot start, runs past 60 s, crashes or exits non-zero.
    const bool done = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
                      && process.exitCode() == 0;
    if (!done)
        qWarning() << "openssl" << arguments << "failed:" << process.readAll();
    return done;
}

TestAuthority::Identity TestAuthority::load(const QString &name) const
{
    Identity identity;
    // A missing or unreadable file leaves that part null, which isValid() then catches.
    QFile certificate(path(name + QStringLiteral(".crt")));
    if (certificate.open(QIODevice::ReadOnly))
        identity.certificate = QSslCertificate(&certificate);
    QFile key(path(name + QStringLiteral(".key")));
    if (key.open(QIODevice::ReadOnly))
        identity.key = QSslKey(&key, QSsl::Ec);
    return identity;
}

QString TestAuthority::path(const QString &name) const
{
    return dir.filePath(name);
}
