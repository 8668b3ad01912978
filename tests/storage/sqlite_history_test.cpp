// The history's file: kept across openings, found where the learner's data
// goes, brought up from its first version.
#include <QFile>
#include <QtGlobal>
#include <optional>
#include <vector>

#include "printable.h"
#include "storage_test.h"

namespace palomir::storage::testing {
namespace {

using enum Person;
using enum Tense;

using drill::Answer;
using palomir::testing::Utc;

TEST_F(StorageTest, AnswersAndSchedulesAreKeptAcrossOpenings) {
  MakeHistory(30);
  const auto history = Open();
  EXPECT_TRUE(history->IsRecording());
  EXPECT_TRUE(history->TakeNotices().empty());
  std::vector<Answer> expected;
  for (int index = 0; index < 30; ++index) expected.push_back(ChildAnswer(index));
  EXPECT_EQ(history->TestAnswers(1), expected);
  EXPECT_TRUE(history->Schedule(expected[7].item));
  EXPECT_EQ(history->BeginTest(), 2);
  EXPECT_EQ(history->FilePath(), FilePath());

  FileConnection file(FilePath());
  EXPECT_EQ(file.Value(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
  EXPECT_EQ(file.Value(QStringLiteral("PRAGMA user_version")).toInt(), 5);
}

struct FolderCase {
  const char* dataDir;   // PALOMIR_DATA_DIR, nullptr for unset
  const char* expected;  // relative to XDG_DATA_HOME when it does not begin with "/"
};

class HistoryFolderChoice : public ::testing::TestWithParam<FolderCase> {
 protected:
  void SetUp() override {
    saved_ = qgetenv("PALOMIR_DATA_DIR");
    savedXdg_ = qgetenv("XDG_DATA_HOME");
  }
  void TearDown() override {
    qputenv("PALOMIR_DATA_DIR", saved_);
    qputenv("XDG_DATA_HOME", savedXdg_);
  }

 private:
  QByteArray saved_;
  QByteArray savedXdg_;
};

TEST_P(HistoryFolderChoice, ComesFromPalomirDataDirElseTheLearnersDataFolder) {
  const FolderCase& folderCase = GetParam();
  qputenv("XDG_DATA_HOME", "/home/ana/.local/share");
  if (folderCase.dataDir) qputenv("PALOMIR_DATA_DIR", folderCase.dataDir);
  else qunsetenv("PALOMIR_DATA_DIR");
  const QString expected = QString::fromUtf8(folderCase.expected);
  EXPECT_EQ(HistoryFolder(),
            expected.startsWith(QLatin1Char('/')) ? expected : QStringLiteral("/home/ana/.local/share/") + expected);
}

INSTANTIATE_TEST_SUITE_P(Environment, HistoryFolderChoice,
                         ::testing::Values(FolderCase{"/srv/essai", "/srv/essai"},
                                           FolderCase{"", "palomir_storage_tests"},
                                           FolderCase{nullptr, "palomir_storage_tests"}));

// A file of schema version 1: answers alone.
constexpr const char* kFirstVersion[] = {
    "CREATE TABLE answers (id INTEGER PRIMARY KEY, time INTEGER NOT NULL, test INTEGER NOT NULL,"
    " verb TEXT NOT NULL, tense INTEGER NOT NULL, person INTEGER NOT NULL, typed TEXT NOT NULL,"
    " expected TEXT NOT NULL, correct INTEGER NOT NULL)",
    "CREATE INDEX answers_by_test ON answers (test)",
    // 2024-03-30 10:00 and 2024-04-02 10:00 UTC.
    "INSERT INTO answers (time, test, verb, tense, person, typed, expected, correct) VALUES"
    " (1711792800, 1, 'pensar', 0, 0, 'penso', 'pienso', 0),"
    " (1711792830, 1, 'tener', 2, 5, 'tuvieron', 'tuvieron', 1),"
    " (1712052000, 2, 'pensar', 0, 0, 'pienso', 'pienso', 1)",
    "PRAGMA user_version = 1",
};

TEST_F(StorageTest, AFileOfTheFirstVersionIsBroughtUpToDateWithItsSchedules) {
  ASSERT_TRUE(QDir().mkpath(Folder()));
  {
    FileConnection file(FilePath());
    for (const char* statement : kFirstVersion) file.Value(QString::fromUtf8(statement));
  }
  const auto history = Open();
  EXPECT_TRUE(history->IsRecording());
  EXPECT_TRUE(history->TakeNotices().empty());
  const std::vector<Answer> firstTest = history->TestAnswers(1);
  ASSERT_EQ(firstTest.size(), 2u);
  Answer first{Utc(2024, 3, 30, 10), 1, {u"pensar", kPresentIndicative, kYo}, u"penso", u"pienso", false, {}};
  first.id = firstTest[0].id;  // given by the migration
  EXPECT_FALSE(first.id.IsNil());
  EXPECT_EQ(firstTest[0], first);

  // Each item's schedule is what its answers lead to.
  const drill::Time secondDay = Utc(2024, 4, 2, 10);
  const auto pensar = history->Schedule({u"pensar", kPresentIndicative, kYo});
  ASSERT_TRUE(pensar);
  EXPECT_EQ(pensar->due, drill::Review(drill::Review(std::nullopt, drill::Grade::kAgain, Utc(2024, 3, 30, 10)),
                                       drill::Grade::kGood, secondDay)
                             .due);
  // tener, answered right at 10:00:30, is due 3 days later.
  EXPECT_EQ(history->DueCount(secondDay + std::chrono::seconds{30}), 1);

  const Answer diagnosed{secondDay,
                         history->BeginTest(),
                         {u"pensar", kPresentIndicative, kTu},
                         u"pensás",
                         u"piensas",
                         false,
                         drill::MistakeKind::kStemChange,
                         drill::DrillKind::kDictation};
  EXPECT_EQ(diagnosed.test, 3);
  EXPECT_TRUE(drill::RecordAnswer(*history, diagnosed));
  EXPECT_EQ(history->TestAnswers(3), std::vector<Answer>{diagnosed});
  FileConnection file(FilePath());
  EXPECT_EQ(file.Value(QStringLiteral("PRAGMA user_version")).toInt(), 5);
  EXPECT_EQ(file.Value(QStringLiteral("SELECT kind FROM answers WHERE test = 3")).toString(),
            QStringLiteral("stem-change"));
  EXPECT_EQ(file.Value(QStringLiteral("SELECT drill FROM answers WHERE test = 3")).toString(),
            QStringLiteral("dictation"));
}

// Kinds are kept as codes: one a later version wrote reads as a mistake of
// another kind; the empty code, of answers kept before diagnoses, as none.
TEST_F(StorageTest, AMistakeCodeNotKnownHereReadsAsAnotherKind) {
  MakeHistory(1);
  {
    FileConnection file(FilePath());
    file.Value(
        QStringLiteral("INSERT INTO answers (time, test, verb, tense, person, typed, expected, correct, kind) "
                       "VALUES (1711792900, 2, 'ser', 0, 1, 'sos', 'eres', 0, 'voseo'),"
                       " (1711792901, 2, 'ser', 0, 2, 'es', 'es', 1, '')"));
  }
  const auto answers = Open()->TestAnswers(2);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0].kind, drill::MistakeKind::kOther);
  EXPECT_EQ(answers[1].kind, drill::MistakeKind::kNotDiagnosed);
}

}  // namespace
}  // namespace palomir::storage::testing
