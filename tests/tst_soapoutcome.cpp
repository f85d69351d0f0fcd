// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The three outcomes of a call against servers that misbehave in one way each: sent only on
// a complete envelope, not sent only when nothing left or a complete answer refused, not
// known otherwise; and every request posted exactly once.

#include "soap/soapclient.h"
#include "tests/support/scriptedhttpserver.h"
#include "tests/support/testdescription.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <zlib.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

using Outcome = SoapCallResult::Outcome;
using Script = ScriptedHttpServer::Script;
using Then = ScriptedHttpServer::Then;
using When = ScriptedHttpServer::When;

namespace {

const QStringList Arguments{u"Ann"_s, u"00441234567"_s, u"00447654321098"_s, u"Hello"_s, u"en-GB"_s};

const QByteArray Envelope =
    "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
    "<sendSMSResponse xmlns=\"urn:x\"><sendSMSResult>queued</sendSMSResult></sendSMSResponse>"
    "</soap:Body></soap:Envelope>";

QByteArray fault(const QByteArray &text)
{
    return "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><soap:Fault>"
           "<faultcode>soap:Client</faultcode><faultstring>" + text + "</faultstring></soap:Fault></soap:Body>"
           "</soap:Envelope>";
}

QByteArray gzip(const QByteArray &data)
{
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(int(deflateBound(&stream, uLong(data.size()))), '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

Script answer(const QByteArray &bytes)
{
    return {bytes, Then::Close};
}

QByteArray redirect(const QByteArray &status, const QByteArray &location)
{
    return "HTTP/1.1 " + status + "\r\nLocation: " + location + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

} // namespace

class tst_SoapOutcome : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void outcomeOfEachAnswer_data();
    void outcomeOfEachAnswer();
    void selfSignedServiceIsRefused();
    void nothingLeavesWithoutAConnection_data();
    void nothingLeavesWithoutAConnection();
    void passwordIsNeverShown_data();
    void passwordIsNeverShown();

private:
    QString description(const QByteArray &address);

    QTemporaryDir m_dir;
};

void tst_SoapOutcome::initTestCase()
{
    QVERIFY(m_dir.isValid());
    for (const char *name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        qunsetenv(name);
}

QString tst_SoapOutcome::description(const QByteArray &address)
{
    return TestDescription::writeIn(m_dir, u"rpc-literal.wsdl"_s, address);
}

void tst_SoapOutcome::outcomeOfEachAnswer_data()
{
    QTest::addColumn<Script>("script");
    QTest::addColumn<QByteArray>("scheme");
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("reason"); // a part of it; where the server's port shows, "PORT" stands for it
    QTest::addColumn<int>("posts");

    const auto row = [](const char *name, const Script &script, Outcome outcome, const QString &reason,
                        int posts = 1, int timeoutMs = 10000, const QByteArray &scheme = "http") {
        QTest::newRow(name) << script << scheme << timeoutMs << outcome << reason << posts;
    };
    const QByteArray okHead = "HTTP/1.1 200 OK\r\nContent-Type: text/xml; charset=utf-8\r\n";

    row("confirmed", answer(ScriptedHttpServer::response("200 OK", Envelope)), Outcome::Sent, QString());
    row("empty 200", answer(okHead + "Content-Length: 0\r\n\r\n"), Outcome::NotKnown,
        u"the service's answer (HTTP status 200 (OK)) was empty"_s);
    row("200 promising 500 bytes, then closing", answer(okHead + "Content-Length: 500\r\n\r\n<soap:Env"),
        Outcome::NotKnown, u"the service at 127.0.0.1:PORT closed the connection before its answer was complete"_s);
    row("chunked 200 cut before its first chunk", answer(okHead + "Transfer-Encoding: chunked\r\n\r\n"),
        Outcome::NotKnown, u"closed the connection before its answer was complete"_s);
    row("gzip body that does not inflate",
        answer(okHead + "Content-Encoding: gzip\r\nContent-Length: 40\r\n\r\n" + gzip(Envelope).left(20)
               + QByteArray(20, 'x')),
        Outcome::NotKnown, u"the service's answer could not be decompressed"_s);
    row("gzip body that does inflate",
        answer(okHead + "Content-Encoding: gzip\r\nContent-Length: " + QByteArray::number(gzip(Envelope).size())
               + "\r\n\r\n" + gzip(Envelope)),
        Outcome::Sent, QString());
    // The head is cut off at the client's cap, the same on every machine, whatever arrives after.
    row("1 MiB response header, no body",
        answer("HTTP/1.1 200 OK\r\nX-Junk: " + QByteArray(1024 * 1024, 'j') + "\r\nContent-Length: 0\r\n\r\n"),
        Outcome::NotKnown, u"the head of the service's answer is larger than 64 KiB"_s);
    row("1 MiB of short header lines", answer("HTTP/1.1 200 OK\r\n" + QByteArray("X-Junk: jjjjjjjj\r\n").repeated(60000)
                                              + "Content-Length: 0\r\n\r\n"),
        Outcome::NotKnown, u"the head of the service's answer is larger than 64 KiB"_s);
    row("3 MiB body", answer(ScriptedHttpServer::response("200 OK", "<a>" + QByteArray(3 * 1024 * 1024, 'x') + "</a>")),
        Outcome::NotKnown, u"the service sent an answer too large to be a reply (over 1024 KiB)"_s);
    row("3 MiB body without a length",
        answer(okHead + "Connection: close\r\n\r\n<a>" + QByteArray(3 * 1024 * 1024, 'x') + "</a>"),
        Outcome::NotKnown, u"the service sent an answer too large to be a reply (over 1024 KiB)"_s);

    // Redirects are answers: never followed, and the request goes out once.
    for (const char *status : {"301 Moved Permanently", "302 Found", "307 Temporary Redirect", "308 Permanent Redirect"})
        row(qPrintable(u"redirect "_s + QLatin1StringView(status)), answer(redirect(status, "http://127.0.0.1:9/moved")),
            Outcome::NotSent, u"the service answered that it moved to http://127.0.0.1:9/moved"_s);
    row("redirect 303 See Other", answer(redirect("303 See Other", "/result")), Outcome::NotKnown,
        u"which usually means that it took the request"_s);
    row("redirect loop", answer(redirect("307 Temporary Redirect", "/sms")), Outcome::NotSent,
        u"the service answered that it moved to http://127.0.0.1:PORT/sms"_s);

    row("reads the request and closes", {QByteArray(), Then::Close}, Outcome::NotKnown,
        u"the service at 127.0.0.1:PORT closed the connection without answering"_s);
    row("garbage answer", answer("SSH-2.0-OpenSSH_9.2\r\n"), Outcome::NotKnown,
        u"the service at 127.0.0.1:PORT answered with something that is not HTTP"_s);
    row("html page", answer(ScriptedHttpServer::response("200 OK", "Welcome to nginx!", "text/html")),
        Outcome::NotKnown, u"the service's answer is not readable XML"_s);
    // A confirmation holds an answer in its body.
    const QByteArray envelopeStart = "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"";
    row("envelope without a body", answer(ScriptedHttpServer::response("200 OK", envelopeStart + "/>")),
        Outcome::NotKnown, u"is a SOAP envelope without a body"_s);
    row("envelope with an empty body",
        answer(ScriptedHttpServer::response("200 OK", envelopeStart + "><s:Body/></s:Envelope>")), Outcome::NotKnown,
        u"has an empty SOAP body"_s);
    row("fault", answer(ScriptedHttpServer::response("500 Internal Server Error", fault("Number barred"))),
        Outcome::NotSent, u"the service refused the request: Number barred"_s);
    // Only a complete fault refuses: a server error without one says nothing of the message.
    row("500 with an html page",
        answer(ScriptedHttpServer::response("500 Internal Server Error", "<h1>Oops</h1>", "text/html")),
        Outcome::NotKnown, u"HTTP status 500 (Internal Server Error) and no SOAP fault"_s);
    row("500 with a fault cut short",
        answer(ScriptedHttpServer::response("500 Internal Server Error", fault("Number barred").chopped(40))),
        Outcome::NotKnown, u"HTTP status 500 (Internal Server Error) and no SOAP fault"_s);
    row("503", answer(ScriptedHttpServer::response("503 Service Unavailable", "", "text/html")), Outcome::NotSent,
        u"the service answered with HTTP status 503 (Service Unavailable)"_s);
    row("404", answer(ScriptedHttpServer::response("404 Not Found", "")), Outcome::NotSent,
        u"the service answered with HTTP status 404 (Not Found)"_s);
    row("502 from a gateway", answer(ScriptedHttpServer::response("502 Bad Gateway", "", "text/html")),
        Outcome::NotKnown, u"a gateway in front of the service answered with HTTP status 502 (Bad Gateway)"_s);
    row("mtom answer with a fault",
        answer(ScriptedHttpServer::response(
            "500 Internal Server Error",
            "--MIME_b\r\nContent-Type: application/xop+xml; charset=UTF-8; type=\"text/xml\"\r\n"
            "Content-ID: <root@x>\r\n\r\n" + fault("Absender unbekannt \xe2\x80\x93 gesperrt") + "\r\n--MIME_b--\r\n",
            "multipart/related; type=\"application/xop+xml\"; boundary=\"MIME_b\"; start=\"<root@x>\"")),
        Outcome::NotSent, u"the service refused the request: Absender unbekannt \u2013 gesperrt"_s);
    row("charset only in the header",
        answer(ScriptedHttpServer::response("500 Internal Server Error", fault("Nachricht zu gro\xdf"),
                                            "text/xml; charset=iso-8859-1")),
        Outcome::NotSent, u"the service refused the request: Nachricht zu gro\u00df"_s);

    // Time runs out after the request left: the service may have it.
    row("timeout after the request left", {QByteArray(), Then::KeepOpen}, Outcome::NotKnown,
        u"the service at 127.0.0.1:PORT did not answer within 2 seconds"_s, 1, 2000);
    row("answer dripping past the timeout",
        {"HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: 100000\r\n\r\n", Then::KeepOpen,
         When::AfterRequest, 50ms},
        Outcome::NotKnown, u"the service at 127.0.0.1:PORT did not finish its answer within 2 seconds"_s, 1, 2000);
    // Time runs out in the TLS handshake, before anything of the request could leave.
    row("timeout before the request left", {QByteArray(), Then::KeepOpen, When::OnFirstBytes}, Outcome::NotSent,
        u"the service at 127.0.0.1:PORT could not be reached within 1 second"_s, 0, 1000, "https");
    // Plain HTTP where TLS is expected: the handshake fails, nothing of the request leaves.
    row("tls refused", {"HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\n\r\n", Then::Close, When::OnFirstBytes},
        Outcome::NotSent, u"a secure connection to the service at 127.0.0.1:PORT could not be established"_s, 0,
        10000, "https");
}

void tst_SoapOutcome::outcomeOfEachAnswer()
{
    QFETCH(Script, script);
    QFETCH(QByteArray, scheme);
    QFETCH(int, timeoutMs);
    QFETCH(QString, reason);
    QFETCH(int, posts);

    ScriptedHttpServer server;
    QVERIFY(server.listen());
    server.setScript(script);
    SoapClient client;
    client.setTimeout(std::chrono::milliseconds(timeoutMs));
    QVERIFY2(client.MSSoapInit(description(server.url("/sms", scheme))), qPrintable(client.errorString()));

    const SoapCallResult result = client.invoke(u"sendSMS"_s, Arguments);
    QTEST(result.outcome, "outcome");
    reason.replace(u"PORT"_s, QString::number(server.port()));
    QVERIFY2(result.reason.contains(reason), qPrintable(result.reason));
    QCOMPARE(result.reason.isEmpty(), result.outcome == Outcome::Sent);
    QCOMPARE(server.posts(), posts);
    QCOMPARE(server.connections(), 1);
}

// Certificates are verified: one made for this test, valid for 127.0.0.1 but signed by no
// authority the system trusts, ends the send before the request leaves.
void tst_SoapOutcome::selfSignedServiceIsRefused()
{
    const QString certificate = m_dir.filePath(u"service.crt"_s);
    const QString key = m_dir.filePath(u"service.key"_s);
    QProcess openssl;
    openssl.start(u"openssl"_s, {u"req"_s, u"-x509"_s, u"-newkey"_s, u"rsa:2048"_s, u"-nodes"_s, u"-days"_s, u"2"_s,
                                 u"-subj"_s, u"/CN=127.0.0.1"_s, u"-addext"_s, u"subjectAltName=IP:127.0.0.1"_s,
                                 u"-keyout"_s, key, u"-out"_s, certificate});
    QVERIFY(openssl.waitForFinished(60000));
    QVERIFY2(openssl.exitCode() == 0, openssl.readAllStandardError().constData());
    QFile certificateFile(certificate);
    QFile keyFile(key);
    QVERIFY(certificateFile.open(QIODevice::ReadOnly) && keyFile.open(QIODevice::ReadOnly));

    ScriptedHttpServer server;
    QVERIFY(server.listenTls(certificateFile.readAll(), keyFile.readAll()));
    server.answerWith(ScriptedHttpServer::response("200 OK", Envelope));
    SoapClient client;
    client.setTimeout(20s);
    QVERIFY(client.MSSoapInit(description(server.url("/sms", "https"))));
    const SoapCallResult result = client.invoke(u"sendSMS"_s, Arguments);
    QCOMPARE(result.outcome, Outcome::NotSent);
    QVERIFY2(result.reason.startsWith(u"a secure connection to the service at 127.0.0.1:%1 could not be established: "
                                      "its certificate could not be verified ("_s.arg(server.port())),
             qPrintable(result.reason));
    QCOMPARE(server.posts(), 0);
}

void tst_SoapOutcome::nothingLeavesWithoutAConnection_data()
{
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<QString>("reason");

    const quint16 freed = ScriptedHttpServer::freedPort();
    QTest::newRow("connection refused")
        << "http://127.0.0.1:" + QByteArray::number(freed) + "/sms"
        << u"the service at 127.0.0.1:%1 refused the connection; it may not be running"_s.arg(freed);
    // .invalid never resolves (RFC 6761).
    QTest::newRow("name not found") << QByteArray("http://sms.korvane.invalid/sms")
                                    << u"the service's computer sms.korvane.invalid could not be found"_s;
}

void tst_SoapOutcome::nothingLeavesWithoutAConnection()
{
    QFETCH(QByteArray, address);
    QFETCH(QString, reason);

    SoapClient client;
    client.setTimeout(20s);
    QVERIFY(client.MSSoapInit(description(address)));
    const SoapCallResult result = client.invoke(u"sendSMS"_s, Arguments);
    QCOMPARE(result.outcome, Outcome::NotSent);
    QVERIFY2(result.reason.startsWith(reason), qPrintable(result.reason));
}

void tst_SoapOutcome::passwordIsNeverShown_data()
{
    QTest::addColumn<QByteArray>("address"); // "PORT" stands for the scripted server's port
    QTest::addColumn<Script>("script");

    const Script notFound = answer(ScriptedHttpServer::response("404 Not Found", ""));
    QTest::newRow("ftp address") << QByteArray("ftp://user:secret@127.0.0.1/sms") << notFound;
    QTest::newRow("file address") << QByteArray("file://user:secret@localhost/etc/passwd") << notFound;
    QTest::newRow("not a url") << QByteArray("http://user:secret@127.0.0.1:99999999/s p a c e") << notFound;
    QTest::newRow("http error status") << QByteArray("http://user:secret@127.0.0.1:PORT/sms") << notFound;
    QTest::newRow("connection closed") << QByteArray("http://user:secret@127.0.0.1:PORT/sms")
                                       << Script{QByteArray(), Then::Close};
    QTest::newRow("redirect to an address with a password")
        << QByteArray("http://user:secret@127.0.0.1:PORT/sms")
        << answer(redirect("301 Moved Permanently", "http://admin:secret@127.0.0.1:9/"));
    QTest::newRow("name not found") << QByteArray("http://user:secret@sms.korvane.invalid/sms") << notFound;
    QTest::newRow("tls refused") << QByteArray("https://user:secret@127.0.0.1:PORT/sms")
                                 << Script{"garbage\r\n\r\n", Then::Close, When::OnFirstBytes};
}

void tst_SoapOutcome::passwordIsNeverShown()
{
    QFETCH(QByteArray, address);
    QFETCH(Script, script);

    ScriptedHttpServer server;
    QVERIFY(server.listen());
    server.setScript(script);
    address.replace("PORT", QByteArray::number(server.port()));
    SoapClient client;
    client.setTimeout(20s);
    QString shown;
    if (!client.MSSoapInit(description(address)))
        shown = client.errorString();
    else
        shown = client.invoke(u"sendSMS"_s, Arguments).errorString();
    QVERIFY(!shown.isEmpty());
    QVERIFY2(!shown.contains(u"secret"_s) && !shown.contains(u"user:"_s), qPrintable(shown));
}

QTEST_GUILESS_MAIN(tst_SoapOutcome)

#include "tst_soapoutcome.moc"
