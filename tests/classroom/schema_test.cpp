// The schema made, migrated and left alone, and what a client finds.
#include <gtest/gtest.h>

#include "classroom_fixture.h"

namespace palomir::testing {
namespace {

using SchemaTest = ClassroomTest;

TEST_F(SchemaTest, InitCreatesTheSchemaThenChangesNothing) {
  auto created = Admin().Init();
  ASSERT_TRUE(created) << created.error().server.detail;
  EXPECT_EQ(created.value(), (SchemaChange{0, kSchemaVersion}));

  auto again = Admin().Init();
  ASSERT_TRUE(again) << again.error().server.detail;
  EXPECT_EQ(again.value(), (SchemaChange{kSchemaVersion, kSchemaVersion}));
  EXPECT_EQ(SqlAsSuperuser()->RowCount(QStringLiteral("SELECT * FROM palomir.schema_version")), kSchemaVersion);
}

TEST_F(SchemaTest, MigratesAnOlderSchemaKeepingWhatItHolds) {
  auto older = Admin().Init(1);
  ASSERT_TRUE(older);
  EXPECT_EQ(older.value(), (SchemaChange{0, 1}));
  auto teacher = Admin().AddTeacher(Login("t1"), RoleOrigin::kCreate);
  ASSERT_TRUE(teacher);
  ASSERT_TRUE(Admin().AddClass("4A", Login("t1")));
  auto pupil = Admin().AddStudent("4A", Login("ana"), RoleOrigin::kCreate);
  ASSERT_TRUE(pupil);
  // A client of this version needs the newer schema.
  auto early = ConnectClassServer(Address(), {Login("ana"), pupil.value()->password});
  ASSERT_FALSE(early);
  EXPECT_EQ(early.error().error, ServerError::kNoSchema);

  auto migrated = Admin().Init();
  ASSERT_TRUE(migrated) << migrated.error().server.detail;
  EXPECT_EQ(migrated.value(), (SchemaChange{1, kSchemaVersion}));

  AssignmentSettings settings;
  settings.tenses = {0, 22};  // the negative imperative came with version 3
  settings.deadline = std::chrono::year(2031) / 1 / 31;
  ASSERT_TRUE(Admin().AddAssignment("4A", settings));
  auto ana = ConnectClassServer(Address(), {Login("ana"), pupil.value()->password});
  ASSERT_TRUE(ana) << ana.error().detail;
  auto classes = ana.value()->Classes();
  ASSERT_TRUE(classes);
  ASSERT_EQ(classes->size(), 1u);
  EXPECT_EQ(classes->front().name, "4A");
  EXPECT_EQ(classes->front().teacher, Login("t1"));
  auto assignments = ana.value()->Assignments();
  ASSERT_TRUE(assignments);
  EXPECT_EQ(assignments->size(), 1u);
}

TEST_F(SchemaTest, LeavesANewerSchemaAlone) {
  ASSERT_TRUE(Admin().Init());
  ASSERT_EQ(SqlAsSuperuser()->Error(QStringLiteral("INSERT INTO palomir.schema_version (version) VALUES (?)"),
                                    {kSchemaVersion + 1}),
            "");
  auto init = Admin().Init();
  ASSERT_FALSE(init);
  EXPECT_EQ(init.error().error, AdminError::kNewerSchema);
}

TEST_F(SchemaTest, AClientFindsNoSchemaInAnEmptyDatabase) {
  auto connected = ConnectClassServer(Address(), Superuser());
  ASSERT_FALSE(connected);
  EXPECT_EQ(connected.error().error, ServerError::kNoSchema);
}

TEST_F(SchemaTest, ConnectionFailuresAreTyped) {
  ASSERT_TRUE(Admin().Init());
  struct Case {
    std::string address;
    Credentials credentials;
    ServerError expected;
  };
  const std::string nowhere = ClassroomServer::Get().SocketFolder() + "/nowhere";
  const Case cases[] = {
      {Address().uri, {ScratchPostgres::kSuperuser, "wrong password"}, ServerError::kCredentialsRefused},
      {Address().uri, {"nobody_here", "x"}, ServerError::kCredentialsRefused},
      {"host=" + ClassroomServer::Get().SocketFolder() + " dbname=no_such_base", Superuser(),
       ServerError::kCredentialsRefused},
      {"host=" + nowhere + " dbname=x", Superuser(), ServerError::kUnreachable},
      {"postgresql://[::1", Superuser(), ServerError::kBadAddress},
      {"host=a sslmode=nonsense", Superuser(), ServerError::kBadAddress},
  };
  for (const Case& test : cases) {
    auto connected = ConnectClassServer({test.address}, test.credentials);
    ASSERT_FALSE(connected) << test.address;
    EXPECT_EQ(connected.error().error, test.expected) << test.address << ": " << connected.error().detail;
  }
}

TEST_F(SchemaTest, TheSocketConnectionIsKnownForOne) {
  ASSERT_TRUE(Admin().Init());
  auto connected = ConnectClassServer(Address(), Superuser());
  ASSERT_TRUE(connected);
  EXPECT_EQ(connected.value()->Connection(), Transport::kUnixSocket);
  EXPECT_EQ(connected.value()->Login(), ScratchPostgres::kSuperuser);
}

TEST_F(SchemaTest, AnAdministratorNeedNotBeSuperuser) {
  const std::string admin = Login("admin");
  auto superuser = SqlAsSuperuser();
  ASSERT_EQ(superuser->Error(QString::fromStdString("CREATE ROLE " + admin + " LOGIN CREATEROLE PASSWORD 'a-secret'")),
            "");
  ASSERT_EQ(superuser->Error(QString::fromStdString("GRANT CREATE ON DATABASE " + Database() + " TO " + admin)), "");
  auto administration = Administration::Connect(Address(), {admin, "a-secret"});
  ASSERT_TRUE(administration);
  Administration& school = *administration.value();
  auto init = school.Init();
  ASSERT_TRUE(init) << init.error().server.detail;
  auto teacher = school.AddTeacher(Login("t1"), RoleOrigin::kCreate);
  ASSERT_TRUE(teacher) << teacher.error().server.detail;
  ASSERT_TRUE(school.AddClass("4A", Login("t1")));
  auto pupil = school.AddStudent("4A", Login("ana"), RoleOrigin::kCreate);
  ASSERT_TRUE(pupil);
  AssignmentSettings settings;
  settings.tenses = {3};
  settings.deadline = std::chrono::year(2031) / 1 / 31;
  auto assignment = school.AddAssignment("4A", settings);
  ASSERT_TRUE(assignment);

  // The tables are the administrator's; the pupils and teachers see through its functions as before.
  auto ana = ConnectClassServer(Address(), {Login("ana"), pupil.value()->password});
  ASSERT_TRUE(ana);
  auto assignments = ana.value()->Assignments();
  ASSERT_TRUE(assignments);
  EXPECT_EQ(assignments->size(), 1u);
  AnswerRecord answer;
  answer.id = AnswerId::Random();
  answer.pupil = Login("ana");
  answer.verb = u"ser";
  answer.assignment = assignment.value();
  auto sent = ana.value()->SendAnswers(std::vector{answer});
  ASSERT_TRUE(sent) << sent.error().detail;
  EXPECT_EQ(sent->deliveries, std::vector{Delivery::kStored});
  auto t1 = ConnectClassServer(Address(), {Login("t1"), teacher.value()->password});
  ASSERT_TRUE(t1);
  auto answers = t1.value()->ClassAnswers(assignments->front().classId, std::nullopt);
  ASSERT_TRUE(answers);
  EXPECT_EQ(answers->size(), 1u);
}

}  // namespace
}  // namespace palomir::testing
