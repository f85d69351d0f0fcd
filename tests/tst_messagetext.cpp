// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text that names an address leaves its user name and password out, also where Qt
// cannot take the address apart: no scheme, a host it refuses, an '@' or '/' in the password.

#include "soap/messagetext.h"
#include "soap/proxychoice.h"
#include "soap/soapoperation.h"
#include "soap/soapreplyreader.h"

#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;

class tst_MessageText : public QObject
{
    Q_OBJECT

public:
    enum class Kind {
        Proxy,   // http_proxy, as the proxy is named in messages
        Address, // an address read from the description
        Redirect, // where a redirect says the service moved
        Curl,    // libcurl's own words
        Stored,  // a reason on its way to the history
    };
    Q_ENUM(Kind)

private slots:
    void userInfoIsLeftOut_data();
    void userInfoIsLeftOut();
};

void tst_MessageText::userInfoIsLeftOut_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    const auto row = [](const char *name, Kind kind, const QString &text, const QString &shown) {
        QTest::newRow(name) << kind << text << shown;
    };
    row("proxy with a scheme", Kind::Proxy, u"http://user:secret@proxy.example.org:3128"_s,
        u"proxy.example.org:3128"_s);
    row("proxy without a scheme, double dot", Kind::Proxy, u"user:secret@proxy..example.org:3128"_s,
        u"proxy..example.org:3128"_s);
    row("proxy without a scheme, leading hyphen", Kind::Proxy, u"user:secret@-proxy.example.org"_s,
        u"-proxy.example.org"_s);
    row("proxy with an odd character", Kind::Proxy, u"user:secret@pro%xy.example.org:3128"_s,
        u"pro%xy.example.org:3128"_s);
    row("proxy, '@' in the password", Kind::Proxy, u"user:se@cret@proxy..example.org:3128"_s,
        u"proxy..example.org:3128"_s);
    row("proxy, '/' in the password", Kind::Proxy, u"http://user:se/cret@proxy.example.org:3128"_s,
        u"http://proxy.example.org:3128"_s);
    row("proxy that names no host", Kind::Proxy, u"user:secret@"_s, u"\"\""_s);
    row("proxy, '://' in the password", Kind::Proxy, u"user:se://cret@proxy.example.org:3128"_s,
        u"proxy.example.org:3128"_s);
    row("service address, double dot", Kind::Address, u"http://user:secret@sms..example.org/sms"_s,
        u"http://sms..example.org/sms"_s);
    row("service address without a scheme", Kind::Address, u"user:secret@sms.example.org/sms"_s,
        u"sms.example.org/sms"_s);
    row("redirect, '@' in the password", Kind::Redirect, u"https://admin:se@cret@-new.example.org/"_s,
        u"https://-new.example.org/"_s);
    row("curl quoting an address", Kind::Curl, u"Could not resolve host: user:secret@sms..example.org"_s,
        u"Could not resolve host: sms..example.org"_s);
    row("curl quoting an address with a scheme", Kind::Curl, u"Bad URL http://u:se@cret@h..x/ here"_s,
        u"Bad URL http://h..x/ here"_s);
    row("stored reason", Kind::Stored, u"the proxy's computer user:secret@proxy..example.org:3128 was not found"_s,
        u"the proxy's computer proxy..example.org:3128 was not found"_s);
    // Only a password is taken out of a reason: a fault's words stay as the service wrote them.
    row("stored reason with a mail address", Kind::Stored, u"the service refused: write to help@example.org"_s,
        u"the service refused: write to help@example.org"_s);
}

void tst_MessageText::userInfoIsLeftOut()
{
    QFETCH(Kind, kind);
    QFETCH(QString, text);

    QString shown;
    switch (kind) {
    case Kind::Proxy:
        qputenv("http_proxy", text.toUtf8());
        shown = ProxyChoice::forUrl(QUrl(u"http://sms.example.org/sms"_s)).where;
        qunsetenv("http_proxy");
        break;
    case Kind::Address:
        shown = MessageText::address(text);
        break;
    case Kind::Redirect: {
        SoapOperation operation;
        operation.endpoint = QUrl(u"http://sms.example.org/sms"_s);
        const SoapCallResult result =
            SoapReplyReader::read({301, "Moved", "text/html", text.toLatin1(), {}, {}, {}}, operation);
        shown = result.reason.section(u"moved to "_s, 1).section(u" (HTTP"_s, 0, 0);
        break;
    }
    case Kind::Curl:
        shown = MessageText::quoted(text);
        break;
    case Kind::Stored:
        shown = MessageText::withoutPasswords(text);
        break;
    }
    QTEST(shown, "shown");
    QVERIFY2(!shown.contains(u"cret"_s), qPrintable(shown));
}

QTEST_APPLESS_MAIN(tst_MessageText)

#include "tst_messagetext.moc"
