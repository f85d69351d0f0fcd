// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Proxies from the environment, as curl reads them, against a scripted proxy on loopback:
// which requests go through it, and what the user is told when it refuses.

#include "soap/soapclient.h"
#include "tests/support/scriptedhttpserver.h"
#include "tests/support/testdescription.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

using Outcome = SoapCallResult::Outcome;

namespace {

const QStringList Arguments{u"Ann"_s, u"00441234567"_s, u"00447654321098"_s, u"Hello"_s, u"en-GB"_s};
const char *const ProxyVariables[] = {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy",
                                      "ALL_PROXY",  "no_proxy",   "NO_PROXY"};

const QByteArray Envelope =
    "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
    "<sendSMSResponse xmlns=\"urn:x\"/></soap:Body></soap:Envelope>";

} // namespace

class tst_SoapProxy : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void init() { clearEnvironment(); }
    void cleanup() { clearEnvironment(); }

    void routesByTheEnvironment_data();
    void routesByTheEnvironment();
    void refusingProxyIsNamed_data();
    void refusingProxyIsNamed();

private:
    static void clearEnvironment();
    SoapCallResult send(const QByteArray &address);

    QTemporaryDir m_dir;
};

void tst_SoapProxy::clearEnvironment()
{
    for (const char *name : ProxyVariables)
        qunsetenv(name);
}

SoapCallResult tst_SoapProxy::send(const QByteArray &address)
{
    const QString path = TestDescription::writeIn(m_dir, u"rpc-literal.wsdl"_s, address);
    SoapClient client;
    client.setTimeout(15s);
    if (!client.MSSoapInit(path))
        qFatal("%s", qPrintable(client.errorString()));
    return client.invoke(u"sendSMS"_s, Arguments);
}

void tst_SoapProxy::routesByTheEnvironment_data()
{
    QTest::addColumn<QStringList>("environment"); // PROXY stands for the scripted proxy's address
    QTest::addColumn<QByteArray>("address");      // SERVICE stands for the scripted service's host and port
    QTest::addColumn<bool>("throughProxy");

    const auto row = [](const char *name, const QStringList &environment, const char *address, bool proxy) {
        QTest::newRow(name) << environment << QByteArray(address) << proxy;
    };
    const QString proxy = u"http_proxy=PROXY"_s;
    row("no variable", {}, "http://SERVICE/sms", false);
    row("http_proxy", {proxy}, "http://sms.example.org/sms", true);
    row("http_proxy to a loopback service", {proxy}, "http://SERVICE/sms", true);
    // A CGI program finds the request's "Proxy:" header in HTTP_PROXY: never read for http.
    row("HTTP_PROXY is not read", {u"HTTP_PROXY=PROXY"_s}, "http://SERVICE/sms", false);
    row("all_proxy", {u"all_proxy=PROXY"_s}, "http://sms.example.org/sms", true);
    row("ALL_PROXY", {u"ALL_PROXY=PROXY"_s}, "http://sms.example.org/sms", true);
    // An empty variable counts as unset, as in curl.
    row("http_proxy set and empty", {u"http_proxy="_s, u"all_proxy=PROXY"_s}, "http://sms.example.org/sms", true);
    row("http_proxy is not for https", {proxy}, "https://sms.korvane.invalid/sms", false);
    row("https_proxy is not for http", {u"https_proxy=PROXY"_s}, "http://SERVICE/sms", false);

    row("no_proxy=*", {proxy, u"no_proxy=*"_s}, "http://SERVICE/sms", false);
    row("no_proxy=.example.org, a name below it", {proxy, u"no_proxy=.example.org"_s},
        "http://sms.example.org/sms", false);
    row("no_proxy=.example.org, the domain itself", {proxy, u"no_proxy=.example.org"_s},
        "http://example.org/sms", false);
    row("no_proxy=.example.org, another domain", {proxy, u"no_proxy=.example.org"_s},
        "http://sms.example.com/sms", true);
    row("no_proxy=example.org, a name below it", {proxy, u"no_proxy=example.org"_s}, "http://sms.example.org/sms",
        false);
    row("no_proxy=example.org, a longer label", {proxy, u"no_proxy=example.org"_s}, "http://smsexample.org/sms",
        true);
    row("no_proxy list with spaces and capitals", {proxy, u"no_proxy=localhost, .EXAMPLE.org"_s},
        "http://Sms.Example.Org/sms", false);
    row("NO_PROXY when no_proxy is not set", {proxy, u"NO_PROXY=example.org"_s}, "http://sms.example.org/sms",
        false);
    row("no_proxy set and empty", {proxy, u"no_proxy="_s, u"NO_PROXY=*"_s}, "http://sms.example.org/sms", false);
    row("no_proxy address", {proxy, u"no_proxy=127.0.0.1"_s}, "http://SERVICE/sms", false);
    row("no_proxy network", {proxy, u"no_proxy=127.0.0.0/8"_s}, "http://SERVICE/sms", false);
    row("no_proxy another network", {proxy, u"no_proxy=10.0.0.0/8,::1"_s}, "http://SERVICE/sms", true);
    row("no_proxy network, prefix within a byte", {proxy, u"no_proxy=126.0.0.0/7"_s}, "http://SERVICE/sms", false);
    row("no_proxy network, one address", {proxy, u"no_proxy=127.0.0.1/32"_s}, "http://SERVICE/sms", false);
    row("no_proxy network, prefix too long", {proxy, u"no_proxy=127.0.0.1/33"_s}, "http://SERVICE/sms", true);
    row("no_proxy network of the other family", {proxy, u"no_proxy=::/0"_s}, "http://SERVICE/sms", true);
    row("no_proxy address that is not one", {proxy, u"no_proxy=127.0.0.1.5"_s}, "http://SERVICE/sms", true);
}

void tst_SoapProxy::routesByTheEnvironment()
{
    QFETCH(QStringList, environment);
    QFETCH(QByteArray, address);
    QFETCH(bool, throughProxy);

    ScriptedHttpServer service;
    QVERIFY(service.listen());
    service.answerWith(ScriptedHttpServer::response("200 OK", Envelope));
    ScriptedHttpServer proxy;
    QVERIFY(proxy.listen());
    proxy.answerWith(ScriptedHttpServer::response("200 OK", Envelope));

    for (const QString &setting : std::as_const(environment)) {
        QByteArray value = setting.section(u'=', 1).toUtf8();
        value.replace("PROXY", QByteArray("http://127.0.0.1:" + QByteArray::number(proxy.port())));
        qputenv(setting.section(u'=', 0, 0).toUtf8().constData(), value);
    }
    address.replace("SERVICE", QByteArray("127.0.0.1:" + QByteArray::number(service.port())));

    const SoapCallResult result = send(address);
    if (throughProxy) {
        QCOMPARE(proxy.posts(), 1);
        QCOMPARE(service.posts(), 0);
        // A proxy is asked for the whole address.
        QCOMPARE(proxy.lastRequest().target, address);
        QVERIFY2(result.ok(), qPrintable(result.reason));
    } else {
        QCOMPARE(proxy.connections(), 0);
        // Directly: to the loopback service, or to a name that does not resolve here.
        if (address.contains("127.0.0.1")) {
            QCOMPARE(service.posts(), 1);
            QVERIFY2(result.ok(), qPrintable(result.reason));
        } else {
            QCOMPARE(result.outcome, Outcome::NotSent);
        }
    }
}

void tst_SoapProxy::refusingProxyIsNamed_data()
{
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QByteArray>("proxy"); // PORT stands for the scripted proxy's port
    QTest::addColumn<QByteArray>("proxyAnswer");
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("reason");

    const quint16 freed = ScriptedHttpServer::freedPort();
    const QByteArray refusal = "HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    const QByteArray credentials =
        "HTTP/1.1 407 Proxy Authentication Required\r\nProxy-Authenticate: Basic realm=\"lan\"\r\n"
        "Content-Length: 0\r\nConnection: close\r\n\r\n";
    QTest::newRow("proxy not listening")
        << QByteArray("http_proxy") << "http://127.0.0.1:" + QByteArray::number(freed) << QByteArray()
        << QByteArray("http://sms.example.org/sms") << Outcome::NotSent
        << u"the proxy at 127.0.0.1:%1 refused the connection"_s.arg(freed);
    QTest::newRow("proxy name not found")
        << QByteArray("http_proxy") << QByteArray("proxy.korvane.invalid:3128") << QByteArray()
        << QByteArray("http://sms.example.org/sms") << Outcome::NotSent
        << u"the proxy's computer proxy.korvane.invalid:3128 could not be found"_s;
    QTest::newRow("proxy refuses the tunnel")
        << QByteArray("https_proxy") << QByteArray("http://127.0.0.1:PORT") << refusal
        << QByteArray("https://sms.example.org/sms") << Outcome::NotSent
        << u"the proxy at 127.0.0.1:PORT refused to open a connection to the service at sms.example.org (HTTP "
           "status 403 (Forbidden))"_s;
    QTest::newRow("proxy wants credentials")
        << QByteArray("http_proxy") << QByteArray("http://127.0.0.1:PORT") << credentials
        << QByteArray("http://sms.example.org/sms") << Outcome::NotSent
        << u"the proxy at 127.0.0.1:PORT refused the request: it asks for a user name and password (HTTP status "
           "407 (Proxy Authentication Required))"_s;
    QTest::newRow("proxy refuses credentials it was given")
        << QByteArray("http_proxy") << QByteArray("http://puser:psecret@127.0.0.1:PORT") << credentials
        << QByteArray("http://sms.example.org/sms") << Outcome::NotSent
        << u"the proxy at 127.0.0.1:PORT refused the request"_s;
    QTest::newRow("proxy's own error status")
        << QByteArray("http_proxy") << QByteArray("http://127.0.0.1:PORT") << refusal
        << QByteArray("http://sms.example.org/sms") << Outcome::NotSent
        << u"the service or the proxy at 127.0.0.1:PORT answered with HTTP status 403 (Forbidden)"_s;
}

void tst_SoapProxy::refusingProxyIsNamed()
{
    QFETCH(QByteArray, variable);
    QFETCH(QByteArray, proxy);
    QFETCH(QByteArray, proxyAnswer);
    QFETCH(QByteArray, address);
    QFETCH(QString, reason);

    ScriptedHttpServer server;
    QVERIFY(server.listen());
    server.answerWith(proxyAnswer);
    qputenv(variable.constData(), QByteArray(proxy).replace("PORT", QByteArray::number(server.port())));
    reason.replace(u"PORT"_s, QString::number(server.port()));

    const SoapCallResult result = send(address);
    QTEST(result.outcome, "outcome");
    QVERIFY2(result.reason.startsWith(reason), qPrintable(result.reason));
    QVERIFY2(!result.reason.contains(u"psecret"_s), qPrintable(result.reason));
    QVERIFY(server.posts() <= 1);
}

QTEST_GUILESS_MAIN(tst_SoapProxy)

#include "tst_soapproxy.moc"
