// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "soap/soapoperation.h"
#include "soap/wsdlreader.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(SoapOperation::Version)
Q_DECLARE_METATYPE(SoapOperation::Style)
Q_DECLARE_METATYPE(SoapOperation::Use)

namespace {
QString fixture(const QString &name)
{
    return QStringLiteral(KORVANE_TEST_DATA_DIR "/wsdl/") + name;
}

QByteArray bytesOf(const QString &name)
{
    QFile file(fixture(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    return file.readAll();
}
} // namespace

class tst_WsdlReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void choosesPortAndBinding_data();
    void choosesPortAndBinding();
    void refusesUnusableDescription_data();
    void refusesUnusableDescription();
    void recordsWhetherAnAnswerIsPromised_data();
    void recordsWhetherAnAnswerIsPromised();

private:
    QTemporaryDir m_dir;
};

void tst_WsdlReader::initTestCase()
{
    QVERIFY(m_dir.isValid());

    // One byte over the size limit, though well-formed up to there.
    QFile big(m_dir.filePath(u"too-large.wsdl"_s));
    QVERIFY(big.open(QIODevice::WriteOnly));
    big.write("<definitions xmlns=\"http://schemas.xmlsoap.org/wsdl/\">");
    big.write(QByteArray(WsdlReader::MaximumFileSize, ' '));
    big.write("</definitions>");
    big.close();

    QFile deep(m_dir.filePath(u"deep.wsdl"_s));
    QVERIFY(deep.open(QIODevice::WriteOnly));
    deep.write("<definitions xmlns=\"http://schemas.xmlsoap.org/wsdl/\">");
    for (int i = 0; i < 100000; ++i)
        deep.write("<documentation>");
    deep.close();

    // Reading these would block: a pipe without a writer, and an endless device.
    QVERIFY(::mkfifo(QFile::encodeName(m_dir.filePath(u"pipe.wsdl"_s)).constData(), 0600) == 0);
    QVERIFY(QDir().mkpath(m_dir.filePath(u"folder.wsdl"_s)));

    QFile withPassword(m_dir.filePath(u"ftp-with-password.wsdl"_s));
    QFile rpc(fixture(u"rpc-literal.wsdl"_s));
    QVERIFY(withPassword.open(QIODevice::WriteOnly) && rpc.open(QIODevice::ReadOnly));
    withPassword.write(rpc.readAll().replace("http://127.0.0.1:8080/rpc-literal", "ftp://user:secret@127.0.0.1/sms"));
}

void tst_WsdlReader::choosesPortAndBinding_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("chosenPort");
    QTest::addColumn<QString>("endpoint");
    QTest::addColumn<SoapOperation::Version>("version");
    QTest::addColumn<SoapOperation::Style>("style");
    QTest::addColumn<SoapOperation::Use>("use");
    QTest::addColumn<QString>("soapAction");

    using V = SoapOperation::Version;
    using S = SoapOperation::Style;
    using U = SoapOperation::Use;
    const QString base = u"http://127.0.0.1:8080/"_s;
    QTest::newRow("rpc-encoded") << u"rpc-encoded.wsdl"_s << QString() << QString() << u"SendSMSPort"_s
                                 << base + u"rpc-encoded" << V::Soap11 << S::Rpc << U::Encoded
                                 << u"http://example.test/korvane/sendSMS"_s;
    QTest::newRow("rpc-literal, empty action") << u"rpc-literal.wsdl"_s << QString() << QString() << u"SendSMSPort"_s
                                               << base + u"rpc-literal" << V::Soap11 << S::Rpc << U::Literal
                                               << QString();
    QTest::newRow("document style set on the operation")
        << u"doc-wrapped-qualified.wsdl"_s << QString() << QString() << u"SendSMSPort"_s << base + u"doc-qualified"
        << V::Soap11 << S::Document << U::Literal << u"http://example.test/korvane/sendSMS"_s;
    QTest::newRow("soap 1.2 only") << u"soap12-only.wsdl"_s << QString() << QString() << u"SendSMSPort12"_s
                                   << base + u"soap12" << V::Soap12 << S::Document << U::Literal
                                   << u"urn:korvane:sendSMS"_s;
    QTest::newRow("both versions: the first port, 1.1") << u"both-versions.wsdl"_s << QString() << QString()
                                                         << u"SendSMSPort"_s << base + u"soap11" << V::Soap11
                                                         << S::Document << U::Literal << u"urn:korvane:sendSMS"_s;
    QTest::newRow("both versions: the 1.2 port by name") << u"both-versions.wsdl"_s << QString() << u"SendSMSPort12"_s
                                                         << u"SendSMSPort12"_s << base + u"soap12" << V::Soap12
                                                         << S::Document << U::Literal << u"urn:korvane:sendSMS12"_s;
    // Skips an HTTP GET port and a SOAP port whose binding lacks sendSMS.
    QTest::newRow("two services: first suitable port") << u"two-services.wsdl"_s << QString() << QString()
                                                       << u"PrimaryPort"_s << base + u"primary" << V::Soap11 << S::Rpc
                                                       << U::Literal << u"urn:rpc"_s;
    QTest::newRow("two services: service by name") << u"two-services.wsdl"_s << u"SpareService"_s << QString()
                                                   << u"SparePort"_s << base + u"spare" << V::Soap11 << S::Rpc
                                                   << U::Literal << u"urn:rpc"_s;
    QTest::newRow("two services: port by name") << u"two-services.wsdl"_s << QString() << u"BackupPort"_s
                                                << u"BackupPort"_s << base + u"backup" << V::Soap12 << S::Rpc
                                                << U::Literal << u"urn:rpc12"_s;
    QTest::newRow("two services: service and port") << u"two-services.wsdl"_s << u"SmsService"_s << u"BackupPort"_s
                                                    << u"BackupPort"_s << base + u"backup" << V::Soap12 << S::Rpc
                                                    << U::Literal << u"urn:rpc12"_s;
    QTest::newRow("shuffled sections, other prefixes")
        << u"shuffled-prefixes.wsdl"_s << QString() << QString() << u"ShuffledPort"_s << base + u"shuffled"
        << V::Soap11 << S::Document << U::Literal << u"urn:shuffled"_s;
    QTest::newRow("utf-16 with byte-order mark") << u"utf16-bom.wsdl"_s << QString() << QString() << u"SendSMSPort"_s
                                                 << base + u"rpc-literal" << V::Soap11 << S::Rpc << U::Literal
                                                 << u"urn:env\u00edo:\u00f1and\u00fa"_s;
    QTest::newRow("iso-8859-1 declared") << u"latin1.wsdl"_s << QString() << QString() << u"SendSMSPort"_s
                                         << base + u"rpc-literal" << V::Soap11 << S::Rpc << U::Literal
                                         << u"urn:gr\u00f6\u00dfe:caf\u00e9"_s;
}

void tst_WsdlReader::choosesPortAndBinding()
{
    QFETCH(QString, file);
    QFETCH(QString, service);
    QFETCH(QString, port);

    WsdlReader reader;
    QVERIFY2(reader.readFile(fixture(file)), qPrintable(reader.errorString()));
    QVERIFY2(reader.checkPort(service, port), qPrintable(reader.errorString()));
    const auto op = reader.operation(u"sendSMS"_s, service, port);
    QVERIFY2(op, qPrintable(reader.errorString()));

    QTEST(op->portName, "chosenPort");
    QTEST(op->endpoint.toString(), "endpoint");
    QTEST(op->version, "version");
    QTEST(op->style, "style");
    QTEST(op->use, "use");
    QTEST(op->soapAction, "soapAction");
    QCOMPARE(op->parameters.size(), 5);
    QCOMPARE(op->descriptionFile, fixture(file));
}

void tst_WsdlReader::refusesUnusableDescription_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("reason");

    const QString none;
    QTest::newRow("missing file") << fixture(u"absent.wsdl"_s) << none << none << none << u"does not exist"_s;
    QTest::newRow("a named pipe") << m_dir.filePath(u"pipe.wsdl"_s) << none << none << none
                                  << u"is a named pipe, not a file that can be read"_s;
    QTest::newRow("a device") << u"/dev/zero"_s << none << none << none << u"is a device, not a file that can be read"_s;
    QTest::newRow("a folder") << m_dir.filePath(u"folder.wsdl"_s) << none << none << none
                              << u"is a folder, not a file that can be read"_s;
    QTest::newRow("ftp address with a password")
        << m_dir.filePath(u"ftp-with-password.wsdl"_s) << none << none << u"sendSMS"_s
        << u"The SOAP address \"ftp://127.0.0.1/sms\" of the port \"SendSMSPort\" in the service description file"_s;
    QTest::newRow("not xml") << fixture(u"not-xml.wsdl"_s) << none << none << none << u"not usable XML"_s;
    QTest::newRow("xml but not wsdl") << fixture(u"not-wsdl.xml"_s) << none << none << none << u"not a WSDL"_s;
    QTest::newRow("entity expansion") << fixture(u"entity-expansion.wsdl"_s) << none << none << none
                                      << u"document type declaration"_s;
    QTest::newRow("too large") << m_dir.filePath(u"too-large.wsdl"_s) << none << none << none << u"too large"_s;
    QTest::newRow("deep nesting") << m_dir.filePath(u"deep.wsdl"_s) << none << none << none << u"levels deep"_s;
    QTest::newRow("port without address") << fixture(u"no-address.wsdl"_s) << none << none << none
                                          << u"gives no SOAP address"_s;
    QTest::newRow("no sendSMS operation") << fixture(u"no-sendsms.wsdl"_s) << none << none << u"sendSMS"_s
                                          << u"no operation \"sendSMS\""_s;
    QTest::newRow("unknown service") << fixture(u"two-services.wsdl"_s) << u"Nowhere"_s << none << none
                                     << u"no service named \"Nowhere\""_s;
    QTest::newRow("unknown port") << fixture(u"two-services.wsdl"_s) << none << u"Nowhere"_s << none
                                  << u"no port named \"Nowhere\""_s;
    QTest::newRow("port in another service") << fixture(u"two-services.wsdl"_s) << u"SpareService"_s
                                             << u"BackupPort"_s << none << u"no port named \"BackupPort\""_s;
    QTest::newRow("http port by name") << fixture(u"two-services.wsdl"_s) << none << u"HttpGetPort"_s << none
                                       << u"not a SOAP port"_s;
    QTest::newRow("named port lacks operation") << fixture(u"two-services.wsdl"_s) << none << u"PingPort"_s
                                                << u"sendSMS"_s << u"no operation \"sendSMS\""_s;
}

void tst_WsdlReader::refusesUnusableDescription()
{
    QFETCH(QString, file);
    QFETCH(QString, service);
    QFETCH(QString, port);
    QFETCH(QString, operation);
    QFETCH(QString, reason);

    QElapsedTimer clock;
    clock.start();
    WsdlReader reader;
    bool ok = reader.readFile(file);
    if (ok)
        ok = operation.isEmpty() ? reader.checkPort(service, port)
                                 : reader.operation(operation, service, port).has_value();
    QVERIFY(!ok);
    QVERIFY2(reader.errorString().contains(reason), qPrintable(reader.errorString()));
    // The message names the file, in one sentence, and never a password.
    QVERIFY2(reader.errorString().contains(u"service description file "_s + QDir::toNativeSeparators(file)),
             qPrintable(reader.errorString()));
    QVERIFY(reader.errorString().endsWith(u'.'));
    QVERIFY(!reader.errorString().contains(u"secret"_s));
    // Hostile input is refused at once, not after expanding or building it.
    QCOMPARE_LT(clock.elapsed(), 2000);
}

void tst_WsdlReader::recordsWhetherAnAnswerIsPromised_data()
{
    QTest::addColumn<QByteArray>("description");
    QTest::addColumn<bool>("declaresOutput");
    QTest::addColumn<QString>("response"); // the response element's namespace and name; empty for any element

    const QByteArray requestResponse = bytesOf(u"rpc-literal.wsdl"_s);
    // rpc style: the wrapper of the answer may have any name.
    QTest::newRow("request-response, rpc") << requestResponse << true << QString();
    QTest::newRow("one-way") << QByteArray(requestResponse).replace(
        "<wsdl:output message=\"tns:sendSMSResponse\"/>", "") << false << QString();
    const QString types = u"http://example.test/korvane/types "_s;
    QTest::newRow("document, wrapped") << bytesOf(u"doc-wrapped-qualified.wsdl"_s) << true
                                       << types + u"sendSMSResponse"_s;
    QTest::newRow("document, bare") << bytesOf(u"doc-bare.wsdl"_s) << true
                                    << types + u"sendSMSResult"_s;
    QTest::newRow("document, output part given by type")
        << bytesOf(u"doc-bare.wsdl"_s)
               .replace("name=\"result\" element=\"types:sendSMSResult\"", "name=\"result\" type=\"xsd:string\"")
        << true << QString();
}

void tst_WsdlReader::recordsWhetherAnAnswerIsPromised()
{
    QFETCH(QByteArray, description);

    WsdlReader reader;
    QVERIFY2(reader.read(description), qPrintable(reader.errorString()));
    const auto op = reader.operation(u"sendSMS"_s);
    QVERIFY2(op, qPrintable(reader.errorString()));
    QTEST(op->declaresOutput, "declaresOutput");
    QStringList response;
    for (const XmlName &name : op->responseElements)
        response.append(name.namespaceUri + u' ' + name.localName);
    QTEST(response.join(u", "_s), "response");
    // Read from bytes: no file to name.
    QVERIFY(op->descriptionFile.isEmpty());
    QVERIFY(!reader.operation(u"sendMMS"_s));
    QVERIFY2(reader.errorString().startsWith(u"The service description offers"_s), qPrintable(reader.errorString()));
}

QTEST_APPLESS_MAIN(tst_WsdlReader)

#include "tst_wsdlreader.moc"
