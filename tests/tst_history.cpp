// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/historymodel.h"
#include "history/historystore.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using State = HistoryRecord::State;

namespace {

// A connection of the test's own, to look at or prepare a file behind the
// store's back.
class RawFile
{
public:
    explicit RawFile(const QString &fileName)
    {
        static int s_count = 0;
        m_name = u"raw-%1"_s.arg(++s_count);
        m_db = QSqlDatabase::addDatabase(u"QSQLITE"_s, m_name);
        m_db.setDatabaseName(fileName);
        m_db.open();
    }
    ~RawFile()
    {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }
    QVariant value(const QString &sql)
    {
        QSqlQuery query(m_db);
        return query.exec(sql) && query.next() ? query.value(0) : QVariant();
    }
    bool exec(const QString &sql) { return QSqlQuery(m_db).exec(sql); }

private:
    QString m_name;
    QSqlDatabase m_db;
};

HistoryRecord send(const QString &recipientName, const QString &recipientNumber, const QString &message)
{
    HistoryRecord record;
    record.senderName = u"Alice"_s;
    record.senderNumber = u"00441234567890"_s;
    record.recipientName = recipientName;
    record.recipientNumber = recipientNumber;
    record.message = message;
    record.culture = u"en-GB"_s;
    record.endpoint = u"http://127.0.0.1:47159/"_s;
    return record;
}

QByteArray fileHash(const QString &fileName)
{
    QFile file(fileName);
    if (!QFileInfo(fileName).isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

mode_t modeOf(const QString &path)
{
    struct stat info = {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

QList<qint64> idsOf(const QList<HistoryRecord> &records)
{
    QList<qint64> ids;
    for (const HistoryRecord &record : records)
        ids.append(record.id);
    return ids;
}

} // namespace

class tst_History : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void createdFilesArePrivate_data();
    void createdFilesArePrivate();
    void migratesEmptyFile_data();
    void migratesEmptyFile();
    void opensCurrentVersionAsItIs();
    void refusesFile_data();
    void refusesFile();

    void recordsOutcome_data();
    void recordsOutcome();
    void outcomeIsWrittenOnce();
    void closedStoreMarksItsSendsOnly();
    void otherProcessSendIsLeftAlone();
    void killedSendBecomesNotKnown();

    void removeAndClear();
    void search_data();
    void search();
    void searchAcrossIndexMark();
    void modelFetchesLazily();
    void modelFollowsStore();
    void exportsCsv();
    void failedExportLeavesNoFile();

private:
    QString file() const { return m_dir->filePath(u"KORVANE/history.sqlite"_s); }
    qint64 beginOne(HistoryStore &store, const QString &name = u"Bob"_s);

    std::unique_ptr<QTemporaryDir> m_dir;
    mode_t m_umask = 0;
};

void tst_History::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void tst_History::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // No umask to hide modes the store would set too wide.
    m_umask = ::umask(0);
}

void tst_History::cleanup()
{
    ::umask(m_umask);
    m_dir.reset();
}

qint64 tst_History::beginOne(HistoryStore &store, const QString &name)
{
    const std::optional<qint64> id = store.begin(send(name, u"00447911123456"_s, u"Hello"_s));
    return id.value_or(0);
}

void tst_History::createdFilesArePrivate_data()
{
    QTest::addColumn<int>("existingFolderMode"); // 0: the folders are missing
    QTest::addColumn<int>("existingFileMode");   // 0: the file is missing
    QTest::addColumn<int>("expectedFolderMode");
    QTest::addColumn<int>("expectedFileMode");
    QTest::newRow("new folder and file") << 0 << 0 << 0700 << 0600;
    QTest::newRow("user's folder kept") << 0755 << 0 << 0755 << 0600;
    QTest::newRow("user's file kept") << 0750 << 0640 << 0750 << 0640;
}

void tst_History::createdFilesArePrivate()
{
    QFETCH(int, existingFolderMode);
    QFETCH(int, existingFileMode);
    QFETCH(int, expectedFolderMode);
    QFETCH(int, expectedFileMode);
    const QString folder = m_dir->filePath(u"KORVANE"_s);
    if (existingFolderMode) {
        QVERIFY(QDir().mkdir(folder));
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), mode_t(existingFolderMode)) == 0);
    }
    if (existingFileMode) {
        QFile made(file());
        QVERIFY(made.open(QIODevice::WriteOnly));
        made.close();
        QVERIFY(::chmod(QFile::encodeName(file()).constData(), mode_t(existingFileMode)) == 0);
    }
    HistoryStore store(file());
    QVERIFY2(store.isOpen(), qPrintable(store.errorString()));
    QVERIFY(beginOne(store) > 0);
    QCOMPARE(int(modeOf(folder)), expectedFolderMode);
    QCOMPARE(int(modeOf(file())), expectedFileMode);
    // SQLite gives its side files the mode of the history.
    QCOMPARE(int(modeOf(file() + u"-wal"_s)), expectedFileMode);
    QCOMPARE(int(modeOf(file() + u"-senders"_s)), 0600);
}

void tst_History::migratesEmptyFile_data()
{
    QTest::addColumn<bool>("emptyFileExists");
    QTest::newRow("no file") << false;
    QTest::newRow("empty file") << true;
}

void tst_History::migratesEmptyFile()
{
    QFETCH(bool, emptyFileExists);
    if (emptyFileExists) {
        QVERIFY(QDir().mkpath(QFileInfo(file()).path()));
        QFile empty(file());
        QVERIFY(empty.open(QIODevice::WriteOnly));
    }
    {
        HistoryStore store(file());
        QVERIFY2(store.isOpen(), qPrintable(store.errorString()));
        QCOMPARE(beginOne(store), 1);
    }
    RawFile raw(file());
    QCOMPARE(raw.value(u"PRAGMA user_version"_s).toInt(), HistoryStore::schemaVersion);
    QCOMPARE(raw.value(u"PRAGMA application_id"_s).toInt(), 0x4B4F5256); // "KORV"
    QCOMPARE(raw.value(u"PRAGMA journal_mode"_s).toString(), u"wal"_s);
    QCOMPARE(raw.value(u"SELECT count(*) FROM messages"_s).toInt(), 1);
}

void tst_History::opensCurrentVersionAsItIs()
{
    HistoryRecord first;
    {
        HistoryStore store(file());
        const qint64 id = beginOne(store);
        QVERIFY(store.finish(id, State::Sent, QString(), 120ms));
        first = store.record(id).value();
    }
    const QVariant schema = RawFile(file()).value(u"SELECT group_concat(sql, ';') FROM sqlite_master"_s);
    HistoryStore store(file());
    QVERIFY2(store.isOpen(), qPrintable(store.errorString()));
    QCOMPARE(store.record(first.id), std::optional(first));
    QCOMPARE(beginOne(store), first.id + 1);
    QCOMPARE(RawFile(file()).value(u"SELECT group_concat(sql, ';') FROM sqlite_master"_s), schema);
}

void tst_History::refusesFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("why");
    QTest::newRow("text") << u"file"_s << QByteArray("Name,Number\nAnn,0044\n") << u"not an SQLite database"_s;
    QTest::newRow("one byte") << u"file"_s << QByteArray("x") << u"not an SQLite database"_s;
    QTest::newRow("binary") << u"file"_s << QByteArray(5000, '\xa5') << u"not an SQLite database"_s;
    QTest::newRow("damaged database") << u"file"_s << QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\xff')
                                      << u"not a KORVANE history"_s;
    QTest::newRow("newer version") << u"database"_s
                                   << QByteArray("PRAGMA application_id = 1263489622; PRAGMA user_version = 2")
                                   << u"newer version"_s;
    QTest::newRow("other program's database")
        << u"database"_s << QByteArray("CREATE TABLE notes (text TEXT)") << u"database of something else"_s;
    QTest::newRow("other program's database of version 1")
        << u"database"_s << QByteArray("PRAGMA user_version = 1; CREATE TABLE notes (text TEXT)")
        << u"database of something else"_s;
    QTest::newRow("other program's empty database")
        << u"database"_s << QByteArray("PRAGMA application_id = 42") << u"database of something else"_s;
    QTest::newRow("directory") << u"directory"_s << QByteArray() << u"not a regular file"_s;
    QTest::newRow("fifo") << u"fifo"_s << QByteArray() << u"not a regular file"_s;
}

void tst_History::refusesFile()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, content);
    QFETCH(QString, why);
    QVERIFY(QDir().mkpath(QFileInfo(file()).path()));
    if (kind == u"file"_s) {
        QFile made(file());
        QVERIFY(made.open(QIODevice::WriteOnly));
        made.write(content);
    } else if (kind == u"database"_s) {
        RawFile raw(file());
        for (const QByteArray &statement : content.split(';'))
            QVERIFY(raw.exec(QString::fromLatin1(statement)));
    } else if (kind == u"directory"_s) {
        QVERIFY(QDir().mkdir(file()));
    } else {
        QVERIFY(::mkfifo(QFile::encodeName(file()).constData(), 0600) == 0);
    }
    const QByteArray before = fileHash(file());

    HistoryStore store(file());
    QVERIFY(!store.isOpen());
    QVERIFY2(store.errorString().contains(why), qPrintable(store.errorString()));
    QVERIFY(store.errorString().contains(file()));
    QVERIFY(!store.begin(send(u"Bob"_s, u"00447911123456"_s, u"Hello"_s)));
    QVERIFY(!store.newest(-1));
    QCOMPARE(fileHash(file()), before);
    QVERIFY(!QFileInfo::exists(file() + u"-senders"_s));
}

void tst_History::recordsOutcome_data()
{
    QTest::addColumn<State>("outcome");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("endpoint");
    QTest::addColumn<QString>("storedEndpoint");
    QTest::newRow("sent") << State::Sent << QString() << u"https://sms.example/send"_s
                          << u"https://sms.example/send"_s;
    QTest::newRow("not sent") << State::NotSent << u"the service could not be reached"_s
                              << u"http://user:secret@sms.example:8080/s"_s << u"http://user@sms.example:8080/s"_s;
    QTest::newRow("not known") << State::NotKnown << u"the connection dropped"_s << u"not a URL"_s << u"not a URL"_s;
}

void tst_History::recordsOutcome()
{
    QFETCH(State, outcome);
    QFETCH(QString, reason);
    QFETCH(QString, endpoint);
    QFETCH(QString, storedEndpoint);
    HistoryStore store(file());
    HistoryRecord draft = send(u"Zoë Ünal"_s, u"00491701234567"_s, u"Line one, \"two\"\nline three"_s);
    draft.endpoint = endpoint;
    const QDateTime before = QDateTime::currentDateTimeUtc();
    const std::optional<qint64> id = store.begin(draft);
    QVERIFY2(id, qPrintable(store.errorString()));
    const QDateTime after = QDateTime::currentDateTimeUtc();

    HistoryRecord sending = store.record(*id).value();
    QCOMPARE(sending.state, State::Sending);
    QVERIFY(!sending.duration);
    QVERIFY(sending.time >= before.addMSecs(-1) && sending.time <= after);
    QCOMPARE(sending.time.timeSpec(), Qt::UTC);

    QVERIFY2(store.finish(*id, outcome, reason, 1234ms), qPrintable(store.errorString()));
    HistoryRecord expected = draft;
    expected.id = *id;
    expected.time = sending.time;
    expected.endpoint = storedEndpoint;
    expected.state = outcome;
    expected.reason = reason;
    expected.duration = 1234ms;
    QCOMPARE(store.record(*id), std::optional(expected));
    // Stored so that it sorts as text.
    QVERIFY(QRegularExpression(u"^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}Z$"_s)
                .match(RawFile(file()).value(u"SELECT time FROM messages"_s).toString())
                .hasMatch());
}

void tst_History::outcomeIsWrittenOnce()
{
    HistoryStore store(file());
    const qint64 id = beginOne(store);
    QVERIFY(!store.finish(id, State::Sending, QString(), 1ms));
    QVERIFY(store.finish(id, State::NotSent, u"refused"_s, 5ms));
    QVERIFY(!store.finish(id, State::Sent, QString(), 6ms));
    QVERIFY(!store.errorString().isEmpty());
    QCOMPARE(store.record(id)->state, State::NotSent);
    QVERIFY(!store.finish(id + 1, State::Sent, QString(), 1ms));

    const qint64 deleted = beginOne(store);
    QVERIFY(store.remove({deleted}));
    QVERIFY(!store.finish(deleted, State::Sent, QString(), 1ms));
}

// A store that ends with a send unfinished can never finish it; another
// store of the same process must not take the send while its owner lives.
void tst_History::closedStoreMarksItsSendsOnly()
{
    auto owner = std::make_unique<HistoryStore>(file());
    const qint64 open = beginOne(*owner);
    const qint64 done = beginOne(*owner);
    QVERIFY(owner->finish(done, State::Sent, QString(), 1ms));

    HistoryStore other(file());
    QVERIFY(other.isOpen());
    QCOMPARE(other.record(open)->state, State::Sending);
    owner.reset();
    const HistoryRecord marked = other.record(open).value();
    QCOMPARE(marked.state, State::NotKnown);
    QCOMPARE(marked.reason, u"the program ended during the send"_s);
    QCOMPARE(other.record(done)->state, State::Sent);
}

void tst_History::otherProcessSendIsLeftAlone()
{
    QProcess sender;
    sender.start(QStringLiteral(KORVANE_HISTORY_SENDER), {file()});
    QVERIFY(sender.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(sender.canReadLine(), 30000);
    const qint64 id = sender.readLine().trimmed().toLongLong();
    QVERIFY(id > 0);

    // Opening while the other process sends leaves its row in flight...
    HistoryStore store(file());
    QVERIFY(store.isOpen());
    QCOMPARE(store.record(id)->state, State::Sending);
    // ...so that it can still record the outcome.
    sender.write("finish\n");
    QTRY_VERIFY_WITH_TIMEOUT(sender.canReadLine(), 30000);
    QCOMPARE(sender.readLine(), QByteArray("finished\n"));
    QCOMPARE(store.record(id)->state, State::Sent);
    QCOMPARE(store.record(id)->duration, std::optional(42ms));
    sender.closeWriteChannel();
    QVERIFY(sender.waitForFinished());
    QCOMPARE(sender.exitCode(), 0);
}

void tst_History::killedSendBecomesNotKnown()
{
    QProcess sender;
    sender.start(QStringLiteral(KORVANE_HISTORY_SENDER), {file()});
    QVERIFY(sender.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(sender.canReadLine(), 30000);
    const qint64 id = sender.readLine().trimmed().toLongLong();
    QVERIFY(id > 0);

    QVERIFY(::kill(pid_t(sender.processId()), SIGKILL) == 0);
    QVERIFY(sender.waitForFinished());
    QCOMPARE(sender.exitStatus(), QProcess::CrashExit);

    HistoryStore store(file());
    QVERIFY2(store.isOpen(), qPrintable(store.errorString()));
    const std::optional<HistoryRecord> row = store.record(id);
    QVERIFY(row);
    QCOMPARE(row->state, State::NotKnown);
    QCOMPARE(row->reason, u"the program ended during the send"_s);
    QCOMPARE(row->recipientName, u"Bob"_s);
    QCOMPARE(row->message, u"Sent from another process"_s);
    QCOMPARE(RawFile(file()).value(u"PRAGMA integrity_check"_s).toString(), u"ok"_s);
}

void tst_History::removeAndClear()
{
    HistoryStore store(file());
    QList<qint64> ids;
    for (int i = 0; i < 5; ++i)
        ids.append(beginOne(store, u"Ann %1"_s.arg(i)));
    QVERIFY(store.remove({ids.at(1), ids.at(3), 999}));
    QCOMPARE(idsOf(store.newest(-1).value()), (QList<qint64>{ids.at(4), ids.at(2), ids.at(0)}));
    QCOMPARE(idsOf(store.newest(2).value()), (QList<qint64>{ids.at(4), ids.at(2)}));
    HistoryStore::Query search;
    search.filter = u"Ann 3"_s;
    QCOMPARE(store.records(search)->size(), 0);
    search.filter = u"Ann"_s;
    QCOMPARE(store.records(search)->size(), 3);

    QVERIFY(store.clear());
    QCOMPARE(store.newest(-1)->size(), 0);
    QCOMPARE(store.records(search)->size(), 0);
    QCOMPARE(beginOne(store, u"Ann again"_s), ids.at(4) + 1);
    QCOMPARE(store.records(search)->size(), 1);
    QCOMPARE(RawFile(file()).value(u"PRAGMA integrity_check"_s).toString(), u"ok"_s);
}

void tst_History::search_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QList<int>>("matches"); // positions in the rows below, newest first

    QTest::newRow("empty") << QString() << QList<int>{6, 5, 4, 3, 2, 1, 0};
    QTest::newRow("blank") << u"   "_s << QList<int>{6, 5, 4, 3, 2, 1, 0};
    QTest::newRow("name") << u"ann"_s << QList<int>{1, 0};
    QTest::newRow("name, other case") << u"ANN SMITH"_s << QList<int>{0};
    QTest::newRow("name, surrounding spaces") << u"  smith "_s << QList<int>{0};
    QTest::newRow("non-latin case") << u"MÜLLER"_s << QList<int>{2};
    QTest::newRow("decomposed accent") << u"mu\u0308ller"_s << QList<int>{2};
    QTest::newRow("number") << u"0049170"_s << QList<int>{2};
    QTest::newRow("number, two digits") << u"91"_s << QList<int>{2, 1, 0};
    QTest::newRow("text") << u"LUNCH"_s << QList<int>{1};
    QTest::newRow("one letter") << u"ü"_s << QList<int>{2};
    QTest::newRow("percent") << u"%"_s << QList<int>{3};
    QTest::newRow("percent phrase") << u"50% off"_s << QList<int>{3};
    QTest::newRow("underscore") << u"a_b"_s << QList<int>{4};
    QTest::newRow("underscore alone") << u"_"_s << QList<int>{4};
    QTest::newRow("star and question") << u"*?"_s << QList<int>{5};
    QTest::newRow("bracket") << u"[x"_s << QList<int>{5};
    QTest::newRow("double quote") << u"\"quoted\""_s << QList<int>{5};
    QTest::newRow("fts operators are text") << u"NEAR(a b)"_s << QList<int>{};
    QTest::newRow("two letters outside the BMP") << u"\U0001F600\U0001F601"_s << QList<int>{6};
    QTest::newRow("no match") << u"zebra"_s << QList<int>{};
    QTest::newRow("not across fields") << u"tte004"_s << QList<int>{};
}

void tst_History::search()
{
    QFETCH(QString, filter);
    QFETCH(QList<int>, matches);
    HistoryStore store(file());
    const QList<HistoryRecord> rows{
        send(u"Ann Smith"_s, u"00447911000001"_s, u"See you at eight"_s),
        send(u"Annette"_s, u"00447911000002"_s, u"Lunch tomorrow?"_s),
        send(u"Jörg Müller"_s, u"00491701234567"_s, u"Guten Tag"_s),
        send(u"Shop"_s, u"00441610000000"_s, u"50% off today"_s),
        send(u"Dev"_s, u"00441610000001"_s, u"rename a_b to c"_s),
        send(u"Quiz"_s, u"00441610000002"_s, u"*? [x] \"quoted\""_s),
        send(u"Emoji"_s, u"00441610000003"_s, u"smile \U0001F600\U0001F601"_s),
    };
    QList<qint64> ids;
    for (const HistoryRecord &row : rows)
        ids.append(store.begin(row).value_or(0));
    QList<qint64> expected;
    for (const int position : matches)
        expected.append(ids.at(position));

    HistoryStore::Query query;
    query.filter = filter;
    const auto found = store.records(query);
    QVERIFY2(found, qPrintable(store.errorString()));
    QCOMPARE(idsOf(*found), expected);

    HistoryModel model(store);
    model.setFilter(filter);
    QList<qint64> shown;
    for (int row = 0; row < model.rowCount(); ++row)
        shown.append(model.record(row).id);
    QCOMPARE(shown, expected);
}

void tst_History::modelFetchesLazily()
{
    HistoryStore store(file());
    const int count = 2 * HistoryModel::batchSize + 44;
    for (int i = 0; i < count; ++i) {
        HistoryRecord row = send(i % 2 ? QString() : u"Name %1"_s.arg(i), u"0044791100%1"_s.arg(i, 4, 10, QChar(u'0')),
                                 u"First line %1\nsecond line"_s.arg(i));
        QVERIFY(store.begin(row));
    }
    HistoryModel model(store);
    QCOMPARE(model.rowCount(), HistoryModel::batchSize);
    for (const int expected : {2 * HistoryModel::batchSize, count}) {
        QVERIFY(model.canFetchMore(QModelIndex()));
        model.fetchMore(QModelIndex());
        QCOMPARE(model.rowCount(), expected);
    }
    QVERIFY(!model.canFetchMore(QModelIndex()));
    for (int row = 1; row < model.rowCount(); ++row)
        QVERIFY(model.record(row).id < model.record(row - 1).id);

    // Row 0 is the newest, an odd i, so it has no name.
    QCOMPARE(model.index(0, HistoryModel::RecipientColumn).data().toString(), u"0044791100%1"_s.arg(count - 1, 4, 10, QChar(u'0')));
    QCOMPARE(model.index(1, HistoryModel::RecipientColumn).data().toString(), u"Name %1"_s.arg(count - 2));
    QCOMPARE(model.index(0, HistoryModel::MessageColumn).data().toString(), u"First line %1"_s.arg(count - 1));
    QCOMPARE(model.index(0, HistoryModel::OutcomeColumn).data().toString(), u"Sending"_s);
    const HistoryRecord record = model.index(5, HistoryModel::TimeColumn).data(HistoryModel::RecordRole).value<HistoryRecord>();
    QCOMPARE(record, model.record(5));
    QCOMPARE(record, store.record(record.id).value());
    QCOMPARE(model.rowOf(record.id), 5);
}

// The full-text index takes new rows in batches; a search, read page by page,
// finds the rows on both sides of its mark, before and after deletions.
void tst_History::searchAcrossIndexMark()
{
    HistoryStore store(file());
    QList<qint64> targets;
    for (int i = 0; i < 150; ++i) {
        const std::optional<qint64> id = store.begin(send(i % 3 ? u"Other %1"_s.arg(i) : u"Target %1"_s.arg(i),
                                                          u"00447911000001"_s, u"Hello"_s));
        QVERIFY(id);
        if (i % 3 == 0)
            targets.prepend(*id);
    }
    const auto pages = [&store] {
        QList<qint64> found;
        HistoryStore::Query query;
        query.filter = u"TARGET"_s;
        query.limit = 7;
        for (;;) {
            const auto page = store.records(query);
            if (!page || page->isEmpty())
                return found;
            found += idsOf(*page);
            query.olderThan = page->constLast().id;
        }
    };
    QCOMPARE(pages(), targets);
    QVERIFY(store.remove({targets.at(0), targets.at(targets.size() - 1), targets.at(20)}));
    targets.removeAt(targets.size() - 1);
    targets.removeAt(20);
    targets.removeAt(0);
    QCOMPARE(pages(), targets);
    for (int i = 0; i < 100; ++i)
        QVERIFY(store.begin(send(u"Other"_s, u"00447911000001"_s, u"Hello"_s)));
    QCOMPARE(pages(), targets);

    // The index agrees with the rows it holds: with the rows above the mark
    // added, it matches the search text row for row.
    RawFile raw(file());
    QVERIFY(raw.exec(u"BEGIN"_s));
    QVERIFY(raw.exec(u"INSERT INTO message_search_index (rowid, text) SELECT id, text FROM message_search"
                     " WHERE id > (SELECT indexed_through FROM search_index)"_s));
    QVERIFY(raw.exec(u"INSERT INTO message_search_index (message_search_index, rank) VALUES ('integrity-check', 1)"_s));
    QVERIFY(raw.exec(u"ROLLBACK"_s));
}

void tst_History::modelFollowsStore()
{
    HistoryStore store(file());
    const qint64 ann = beginOne(store, u"Ann"_s);
    HistoryModel model(store);
    model.setFilter(u"an"_s);
    QCOMPARE(model.rowCount(), 1);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    beginOne(store, u"Bob"_s); // does not match
    const qint64 dan = beginOne(store, u"Dan"_s);
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.record(0).id, dan);

    QVERIFY(store.finish(ann, State::Sent, QString(), 3ms));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(model.index(1, HistoryModel::OutcomeColumn).data().toString(), u"Sent"_s);
    QCOMPARE(model.index(1, 0).data(HistoryModel::StateRole).value<State>(), State::Sent);

    QVERIFY(store.remove({dan}));
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.record(0).id, ann);
    QCOMPARE(reset.size(), 0);

    // Another process's rows appear at refresh().
    {
        HistoryStore other(file());
        beginOne(other, u"Hannah"_s);
    }
    QCOMPARE(model.rowCount(), 1);
    model.refresh();
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.record(0).state, State::NotKnown);

    QVERIFY(store.clear());
    QCOMPARE(model.rowCount(), 0);
}

void tst_History::exportsCsv()
{
    HistoryStore store(file());
    HistoryRecord quoted = send(u"Smith, Ann"_s, u"00447911000001"_s, u"She said \"hi\",\r\nthen left"_s);
    quoted.time = QDateTime(QDate(2026, 3, 1), QTime(9, 5, 7, 12), Qt::UTC);
    const qint64 first = store.begin(quoted).value();
    QVERIFY(store.finish(first, State::NotKnown, u"the answer was cut short"_s, 30000ms));
    const qint64 second = store.begin(send(u"Zoë"_s, u"00491701234567"_s, u"Grüße \U0001F600"_s)).value();

    const QString csv = m_dir->filePath(u"out/history.csv"_s);
    QVERIFY(QDir().mkpath(QFileInfo(csv).path()));
    QVERIFY2(store.exportCsv(csv), qPrintable(store.errorString()));

    QProcess python;
    python.start(u"/usr/bin/python3"_s,
                 {u"-c"_s, u"import csv, json, sys\n"
                           "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                           "    print(json.dumps(list(csv.reader(f, strict=True))))\n"_s,
                  csv});
    QVERIFY(python.waitForFinished());
    QCOMPARE(python.exitCode(), 0);
    const QJsonArray rows = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
    const auto line = [](const QStringList &fields) { return QJsonArray::fromStringList(fields); };
    const HistoryRecord zoe = store.record(second).value();
    const QJsonArray expected{
        line({u"id"_s, u"time"_s, u"sender_name"_s, u"sender_number"_s, u"recipient_name"_s, u"recipient_number"_s,
              u"message"_s, u"culture"_s, u"endpoint"_s, u"state"_s, u"reason"_s, u"duration_ms"_s}),
        line({QString::number(second), zoe.time.toString(Qt::ISODateWithMs), u"Alice"_s, u"00441234567890"_s,
              u"Zoë"_s, u"00491701234567"_s, u"Grüße \U0001F600"_s, u"en-GB"_s, u"http://127.0.0.1:47159/"_s,
              u"sending"_s, QString(), QString()}),
        line({QString::number(first), u"2026-03-01T09:05:07.012Z"_s, u"Alice"_s, u"00441234567890"_s,
              u"Smith, Ann"_s, u"00447911000001"_s, u"She said \"hi\",\r\nthen left"_s, u"en-GB"_s,
              u"http://127.0.0.1:47159/"_s, u"not known"_s, u"the answer was cut short"_s, u"30000"_s}),
    };
    QCOMPARE(rows, expected);

    QFile raw(csv);
    QVERIFY(raw.open(QIODevice::ReadOnly));
    QVERIFY(raw.readLine().endsWith("duration_ms\r\n"));
}

void tst_History::failedExportLeavesNoFile()
{
    HistoryStore store(file());
    beginOne(store);
    const QString csv = m_dir->filePath(u"missing/history.csv"_s);
    QVERIFY(!store.exportCsv(csv));
    QVERIFY(store.errorString().contains(csv));
    QVERIFY(!QFileInfo::exists(QFileInfo(csv).path()));
}

QTEST_GUILESS_MAIN(tst_History)
#include "tst_history.moc"
