// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "soap/soapoperation.h"
#include "soap/soapreplyreader.h"

#include <QStringEncoder>
#include <QTest>

using namespace Qt::StringLiterals;

using Outcome = SoapCallResult::Outcome;

namespace {

QByteArray soap11Fault(const QByteArray &faultString)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
           "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body><e:Fault>"
           "<faultcode>e:Client</faultcode>" + faultString + "</e:Fault></e:Body></e:Envelope>";
}

QByteArray soap12Fault(const QByteArray &reason)
{
    return "<env:Envelope xmlns:env=\"http://www.w3.org/2003/05/soap-envelope\"><env:Body><env:Fault>"
           "<env:Code><env:Value>env:Sender</env:Value></env:Code>" + reason
           + "</env:Fault></env:Body></env:Envelope>";
}

const QByteArray ok11 = "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
                        "<sendSMSResponse xmlns=\"urn:x\"><sendSMSResult>sent</sendSMSResult></sendSMSResponse>"
                        "</soap:Body></soap:Envelope>";

// An MTOM answer: the envelope is the part that "start" names, after an attachment.
QByteArray mtom(const QByteArray &envelope)
{
    return "--uuid:b0\r\nContent-Type: application/octet-stream\r\nContent-ID: <attachment@x>\r\n\r\n"
           "<attachment/>\r\n"
           "--uuid:b0\r\nContent-Type: application/xop+xml; charset=UTF-8; type=\"text/xml\"\r\n"
           "Content-Transfer-Encoding: binary\r\nContent-ID: <root.message@x>\r\n\r\n"
           + envelope + "\r\n--uuid:b0--\r\n";
}

const QByteArray mtomType = "multipart/related; type=\"application/xop+xml\"; boundary=\"uuid:b0\"; "
                            "start=\"<root.message@x>\"; start-info=\"text/xml\"";

const QString descriptionFile = u"/opt/sms/SendSMS.wsdl"_s;

} // namespace

class tst_SoapReply : public QObject
{
    Q_OBJECT

private slots:
    void readsOutcome_data();
    void readsOutcome();
    void redirectIsNotFollowed_data();
    void redirectIsNotFollowed();
};

void tst_SoapReply::readsOutcome_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("reasonPhrase");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("declaresOutput");
    QTest::addColumn<QString>("proxy");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<bool>("isFault");
    QTest::addColumn<QString>("faultString");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("response"); // the response element the description names, if any

    const QByteArray xml = "text/xml; charset=utf-8";
    const auto row = [](const char *name, int status, const QByteArray &reason, const QByteArray &type,
                        const QByteArray &body, bool output, Outcome outcome, const QString &fault,
                        const QString &why, const QString &proxy = QString(), const QString &response = QString()) {
        QTest::newRow(name) << status << reason << type << body << output << proxy << outcome
                            << (!fault.isNull()) << fault << why << response;
    };
    const QString none;
    const QString noReason = u"the service refused the request without giving a reason"_s;

    row("200 with result", 200, "OK", xml, ok11, true, Outcome::Sent, none, QString());
    // An operation that promises an answer is not confirmed by silence.
    row("200 empty body", 200, "OK", xml, QByteArray(), true, Outcome::NotKnown, none,
        u"the service's answer (HTTP status 200 (OK)) was empty, though its description promises a SOAP answer"_s);
    row("202 whitespace body", 202, "Accepted", xml, " \r\n", true, Outcome::NotKnown, none,
        u"the service's answer (HTTP status 202 (Accepted)) was empty, though its description promises a SOAP "
        "answer"_s);
    row("200 empty body, one-way operation", 200, "OK", xml, QByteArray(), false, Outcome::Sent, none, QString());
    // An envelope confirms only when its body holds the answer.
    const QByteArray noBody = "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"/>";
    const QByteArray emptyBody = "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                                 "<soap:Header><x/></soap:Header><soap:Body> </soap:Body></soap:Envelope>";
    row("200 envelope without a body", 200, "OK", xml, noBody, true, Outcome::NotKnown, none,
        u"the service's answer (HTTP status 200 (OK)) is a SOAP envelope without a body, though its description "
        "promises an answer"_s);
    row("200 envelope with an empty body", 200, "OK", xml, emptyBody, true, Outcome::NotKnown, none,
        u"the service's answer (HTTP status 200 (OK)) has an empty SOAP body, though its description promises an "
        "answer"_s);
    row("200 envelope with an empty body, one-way operation", 200, "OK", xml, emptyBody, false, Outcome::Sent, none,
        QString());
    row("200 body without the response element", 200, "OK", xml, ok11, true, Outcome::NotKnown, none,
        u"the service's answer (HTTP status 200 (OK)) does not hold the element \"sendSMSResult\" that its "
        "description promises"_s, QString(), u"sendSMSResult"_s);
    row("200 response element in another namespace", 200, "OK", xml, ok11, true, Outcome::Sent, none, QString(),
        QString(), u"sendSMSResponse"_s);
    row("200 html, not soap", 200, "OK", "text/html", "<html><body>Login</body></html>", true, Outcome::NotKnown,
        none, u"the service's answer is not a SOAP message"_s);
    row("200 cut mid-envelope", 200, "OK", xml, ok11.left(60), true, Outcome::NotKnown, none,
        u"the service's answer is not readable XML"_s);

    row("1.1 fault, 500", 500, "Internal Server Error", xml, soap11Fault("<faultstring>Number barred</faultstring>"),
        true, Outcome::NotSent, u"Number barred"_s, u"the service refused the request: Number barred"_s);
    row("1.1 fault, 200", 200, "OK", xml, soap11Fault("<faultstring>  Quota used up\n</faultstring>"), true,
        Outcome::NotSent, u"Quota used up"_s, u"the service refused the request: Quota used up"_s);
    row("1.1 fault in cdata", 500, "", xml, soap11Fault("<faultstring><![CDATA[a < b & c]]></faultstring>"), true,
        Outcome::NotSent, u"a < b & c"_s, u"the service refused the request: a < b & c"_s);
    row("1.1 fault, no text", 500, "Internal Server Error", xml, soap11Fault(""), true, Outcome::NotSent, u""_s,
        noReason);
    row("1.2 fault, english reason preferred", 400, "Bad Request", "application/soap+xml",
        soap12Fault("<env:Reason><env:Text xml:lang=\"de\">Nummer gesperrt</env:Text>"
                    "<env:Text xml:lang=\"en-GB\">Number barred</env:Text></env:Reason>"),
        true, Outcome::NotSent, u"Number barred"_s, u"the service refused the request: Number barred"_s);
    row("1.2 fault, other language only", 500, "", "application/soap+xml",
        soap12Fault("<env:Reason><env:Text xml:lang=\"fr\">Num\xc3\xa9ro bloqu\xc3\xa9</env:Text></env:Reason>"), true,
        Outcome::NotSent, u"Num\u00e9ro bloqu\u00e9"_s, u"the service refused the request: Num\u00e9ro bloqu\u00e9"_s);
    row("1.2 fault, no reason", 500, "", "application/soap+xml", soap12Fault(""), true, Outcome::NotSent, u""_s,
        noReason);
    // A 1.1 faultstring in a 1.2 envelope is not a 1.2 reason.
    row("1.2 envelope, 1.1 fault text", 500, "", xml, soap12Fault("<faultstring>misplaced</faultstring>"), true,
        Outcome::NotSent, u""_s, noReason);

    // A server error without a fault comes after the request arrived.
    const QString noFault = u"the service answered with HTTP status 500 (Internal Server Error) and no SOAP fault, "
                            "which does not tell whether it took the request"_s;
    row("500 not xml", 500, "Internal Server Error", "text/html", "<html>Oops</html>", true, Outcome::NotKnown, none,
        noFault);
    row("500 fault cut short", 500, "Internal Server Error", xml,
        soap11Fault("<faultstring>Number barred</faultstring>").chopped(30), true, Outcome::NotKnown, none, noFault);
    row("507 without a fault", 507, "", xml, QByteArray(), true, Outcome::NotKnown, none,
        u"the service answered with HTTP status 507 and no SOAP fault, which does not tell whether it took the "
        "request"_s);
    row("501 not implemented", 501, "Not Implemented", "text/html", "", true, Outcome::NotSent, none,
        u"the service answered with HTTP status 501 (Not Implemented)"_s);
    row("404 envelope without fault", 404, "Not Found", xml, ok11, true, Outcome::NotSent, none,
        u"the service answered with HTTP status 404 (Not Found)"_s);
    row("503 no reason phrase", 503, "", xml, QByteArray(), true, Outcome::NotSent, none,
        u"the service answered with HTTP status 503"_s);
    // A gateway may have handed the request on before it failed.
    row("502 from a gateway", 502, "Bad Gateway", "text/html", "<h1>502</h1>", true, Outcome::NotKnown, none,
        u"a gateway in front of the service answered with HTTP status 502 (Bad Gateway), so the request may have "
        "reached the service"_s);
    row("504 from the proxy", 504, "Gateway Timeout", "text/html", "", true, Outcome::NotKnown, none,
        u"the proxy at proxy.lan:3128 or a gateway behind it answered with HTTP status 504 (Gateway Timeout), so "
        "the request may have reached the service"_s,
        u"proxy.lan:3128"_s);
    row("407 from the proxy", 407, "Proxy Authentication Required", "text/html", "", true, Outcome::NotSent, none,
        u"the proxy at proxy.lan:3128 refused the request: it asks for a user name and password (HTTP status 407 "
        "(Proxy Authentication Required))"_s,
        u"proxy.lan:3128"_s);
    row("403 through a proxy", 403, "Forbidden", "text/html", "", true, Outcome::NotSent, none,
        u"the service or the proxy at proxy.lan:3128 answered with HTTP status 403 (Forbidden)"_s, u"proxy.lan:3128"_s);
    row("status that is no final answer", 101, "Switching Protocols", xml, QByteArray(), true, Outcome::NotKnown,
        none, u"the service answered with HTTP status 101 (Switching Protocols), which is not a final answer"_s);

    QByteArray utf16 = QByteArray("\xff\xfe", 2);
    utf16 += QStringEncoder(QStringEncoder::Utf16LE)(
        QString::fromUtf8(soap11Fault("<faultstring>\xd0\x9d\xd0\xb5\xd1\x82 \xf0\x9f\x98\x80</faultstring>")
                              .replace("utf-8", "utf-16")));
    row("utf-16 with byte-order mark", 500, "", "text/xml", utf16, true, Outcome::NotSent,
        u"\u041d\u0435\u0442 \U0001F600"_s, u"the service refused the request: \u041d\u0435\u0442 \U0001F600"_s);
    const QByteArray latin1 = soap11Fault("<faultstring>Nachricht zu gro\xdf</faultstring>").replace("utf-8", "ISO-8859-1");
    row("iso-8859-1 declared", 500, "", xml, latin1, true, Outcome::NotSent, u"Nachricht zu gro\u00df"_s,
        u"the service refused the request: Nachricht zu gro\u00df"_s);
    // Without a declaration, the charset of the header says how to read the XML.
    const QByteArray undeclared = soap11Fault("<faultstring>Nachricht zu gro\xdf</faultstring>").mid(38);
    row("iso-8859-1 only in the header", 500, "", "text/xml; charset=ISO-8859-1", undeclared, true,
        Outcome::NotSent, u"Nachricht zu gro\u00df"_s, u"the service refused the request: Nachricht zu gro\u00df"_s);
    row("charset in the header, quoted", 500, "", "text/xml; charset=\"iso-8859-1\"", undeclared, true,
        Outcome::NotSent, u"Nachricht zu gro\u00df"_s, u"the service refused the request: Nachricht zu gro\u00df"_s);
    row("unknown charset in the header", 200, "OK", "text/xml; charset=x-no-such-set", ok11, true, Outcome::NotKnown,
        none, u"the service's answer could not be read: it is written in the character set \"x-no-such-set\", "
              "which cannot be read"_s);
    // Quoted to the user, and printed on a terminal by the command line: no escape sequence.
    row("charset with control characters", 200, "OK", "text/xml; charset=\"x\x1b[2J\x85y\"", ok11, true,
        Outcome::NotKnown, none, u"the service's answer could not be read: it is written in the character set "
                                 "\"x?[2J?y\", which cannot be read"_s);

    // A fault behind a document type declaration is not read, so it is no complete fault.
    const QByteArray withDtd = "<!DOCTYPE x [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]>"
                               + soap11Fault("<faultstring>&b;&b;&b;&b;&b;&b;</faultstring>").mid(38);
    row("dtd refused", 500, "Internal Server Error", xml, withDtd, true, Outcome::NotKnown, none, noFault);

    // MTOM/XOP: the root part holds the envelope.
    row("mtom fault in the root part", 500, "Server Error", mtomType,
        mtom(soap11Fault("<faultstring>Sender unknown</faultstring>")), true, Outcome::NotSent, u"Sender unknown"_s,
        u"the service refused the request: Sender unknown"_s);
    row("mtom result in the root part", 200, "OK", mtomType, mtom(ok11), true, Outcome::Sent, none, QString());
    QByteArray firstPart = mtomType;
    firstPart.replace("start=\"<root.message@x>\"; ", "");
    row("mtom without start: the first part", 200, "OK", firstPart, mtom(ok11), true, Outcome::NotKnown, none,
        u"the service's answer is not a SOAP message"_s);
    row("mtom cut short", 200, "OK", mtomType, mtom(ok11).chopped(40), true, Outcome::NotKnown, none,
        u"the service's answer could not be read: its multipart body is cut short"_s);
    QByteArray otherStart = mtomType;
    otherStart.replace("root.message@x", "elsewhere@x");
    row("mtom start names no part", 200, "OK", otherStart, mtom(ok11), true, Outcome::NotKnown, none,
        u"the service's answer could not be read: its multipart body has no part with the root's Content-ID"_s);
}

void tst_SoapReply::readsOutcome()
{
    QFETCH(int, status);
    QFETCH(QByteArray, reasonPhrase);
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, body);
    QFETCH(bool, declaresOutput);
    QFETCH(QString, proxy);
    QFETCH(QString, response);

    SoapOperation operation;
    operation.endpoint = QUrl(u"http://sms.example.org/sms"_s);
    operation.declaresOutput = declaresOutput;
    if (!response.isEmpty())
        operation.responseElements = {{u"urn:korvane:other"_s, response}};
    const SoapCallResult result = SoapReplyReader::read({status, reasonPhrase, contentType, {}, body, proxy, {}}, operation);
    QTEST(result.outcome, "outcome");
    QTEST(result.isFault, "isFault");
    QTEST(result.faultString, "faultString");
    QTEST(result.reason, "reason");
    QCOMPARE(result.ok(), result.outcome == Outcome::Sent);
}

void tst_SoapReply::redirectIsNotFollowed_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("reasonPhrase");
    QTest::addColumn<QByteArray>("location");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("reason");

    const QString update = u"; the service description file /opt/sms/SendSMS.wsdl must be updated with its new address"_s;
    QTest::newRow("301 absolute") << 301 << QByteArray("Moved Permanently") << QByteArray("https://new.example.org/sms")
                                  << Outcome::NotSent
                                  << u"the service answered that it moved to https://new.example.org/sms (HTTP status "
                                     "301 (Moved Permanently))"_s + update;
    QTest::newRow("302 relative") << 302 << QByteArray("Found") << QByteArray("/v2/sms?x=1") << Outcome::NotSent
                                  << u"the service answered that it moved to http://sms.example.org/v2/sms?x=1 (HTTP "
                                     "status 302 (Found))"_s + update;
    QTest::newRow("307") << 307 << QByteArray("Temporary Redirect") << QByteArray("http://other.example/")
                         << Outcome::NotSent
                         << u"the service answered that it moved to http://other.example/ (HTTP status 307 "
                            "(Temporary Redirect))"_s + update;
    QTest::newRow("308 with a password in the address")
        << 308 << QByteArray("Permanent Redirect") << QByteArray("http://user:secret@other.example/sms")
        << Outcome::NotSent
        << u"the service answered that it moved to http://other.example/sms (HTTP status 308 (Permanent Redirect))"_s
               + update;
    QTest::newRow("302 without location") << 302 << QByteArray("Found") << QByteArray() << Outcome::NotSent
                                          << u"the service answered with a redirect (HTTP status 302 (Found)) without "
                                             "saying where it moved"_s + update;
    // See Other is how a service points at the result of a request it carried out.
    QTest::newRow("303") << 303 << QByteArray("See Other") << QByteArray("/result/17") << Outcome::NotKnown
                         << u"the service answered with a redirect to http://sms.example.org/result/17 (HTTP status 303 "
                            "(See Other)), which usually means that it took the request and shows its result "
                            "elsewhere"_s;
}

void tst_SoapReply::redirectIsNotFollowed()
{
    QFETCH(int, status);
    QFETCH(QByteArray, reasonPhrase);
    QFETCH(QByteArray, location);

    SoapOperation operation;
    operation.endpoint = QUrl(u"http://sms.example.org/sms"_s);
    operation.declaresOutput = true;
    operation.descriptionFile = descriptionFile;
    const SoapCallResult result =
        SoapReplyReader::read({status, reasonPhrase, "text/html", location, QByteArray(), QString(), {}}, operation);
    QTEST(result.outcome, "outcome");
    QTEST(result.reason, "reason");
    QVERIFY(!result.reason.contains(u"secret"_s));
}

QTEST_APPLESS_MAIN(tst_SoapReply)

#include "tst_soapreply.moc"
