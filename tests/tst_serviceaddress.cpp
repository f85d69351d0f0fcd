// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The service a description names, as the window learns it before any send.

#include "sending/serviceaddress.h"
#include "tests/support/testdescription.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class tst_ServiceAddress : public QObject
{
    Q_OBJECT

private slots:
    void namesTheService_data();
    void namesTheService();
};

void tst_ServiceAddress::namesTheService_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("problem");

    QTest::newRow("a port of its own") << u"rpc-literal.wsdl"_s << QByteArray("http://127.0.0.1:47159/sms")
                                       << u"127.0.0.1:47159"_s << QString();
    QTest::newRow("the scheme's own port") << u"doc-wrapped-qualified.wsdl"_s
                                           << QByteArray("https://SMS.Example.org:443/send") << u"sms.example.org"_s
                                           << QString();
    QTest::newRow("IPv6") << u"rpc-literal.wsdl"_s << QByteArray("http://[::1]:8080/") << u"[::1]:8080"_s << QString();
    QTest::newRow("a password in the address") << u"rpc-literal.wsdl"_s
                                               << QByteArray("http://ann:secret@sms.example.org/sms")
                                               << u"sms.example.org"_s << QString();
    QTest::newRow("an address without a host") << u"rpc-literal.wsdl"_s << QByteArray("/sms") << QString()
                                               << u"The service description gives no address for sendSMS."_s;
}

void tst_ServiceAddress::namesTheService()
{
    QFETCH(QString, fixture);
    QFETCH(QByteArray, address);
    QFETCH(QString, where);
    QFETCH(QString, problem);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const ServiceAddress service = ServiceAddress::of(TestDescription::writeIn(folder, fixture, address));
    QCOMPARE(service.problem, problem);
    QCOMPARE(service.isKnown(), problem.isEmpty());
    QCOMPARE(service.where, where);
    if (service.isKnown())
        QCOMPARE(service.address, QUrl(QString::fromLatin1(address)));
}

QTEST_GUILESS_MAIN(tst_ServiceAddress)
#include "tst_serviceaddress.moc"
