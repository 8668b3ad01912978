#include "rows.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <limits>

namespace palomir::storage {
namespace {

drill::ReviewState StateAt(const QSqlQuery& query, int first) {
  return {{query.value(first).toDouble(), query.value(first + 1).toDouble()},
          TimeAt(query.value(first + 2).toLongLong()),
          TimeAt(query.value(first + 3).toLongLong())};
}

}  // namespace

qint64 Seconds(drill::Time time) { return time.time_since_epoch().count(); }

drill::Time TimeAt(qint64 seconds) { return drill::Time{std::chrono::seconds{seconds}}; }

Tense TenseAt(const QVariant& number) {
  return TenseNumbered(number.toInt()).value_or(static_cast<Tense>(std::numeric_limits<std::uint8_t>::max()));
}

Person PersonAt(const QVariant& number) {
  return PersonNumbered(number.toInt()).value_or(static_cast<Person>(std::numeric_limits<std::uint8_t>::max()));
}

bool InsertAnswer(QSqlQuery& query, const drill::Answer& answer, int outbox) {
  query.prepare(
      QStringLiteral("INSERT INTO answers (time, test, verb, tense, person, typed, expected, correct, kind, drill, "
                     "answer_id, assignment, sent, class_login) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                     "ON CONFLICT (answer_id) DO NOTHING"));
  query.addBindValue(Seconds(answer.time));
  query.addBindValue(static_cast<qint64>(answer.test));
  query.addBindValue(QString::fromStdU16String(answer.item.verb));
  query.addBindValue(Number(answer.item.tense));
  query.addBindValue(Number(answer.item.person));
  query.addBindValue(QString::fromStdU16String(answer.typed));
  query.addBindValue(QString::fromStdU16String(answer.expected));
  query.addBindValue(answer.right ? 1 : 0);
  query.addBindValue(QString::fromUtf8(drill::MistakeCode(answer.kind)));
  query.addBindValue(QString::fromUtf8(drill::DrillKindCode(answer.drill)));
  query.addBindValue(answer.id.IsNil() ? QVariant(QMetaType(QMetaType::QString))
                                       : QVariant(QString::fromStdString(answer.id.Text())));
  query.addBindValue(answer.assignment ? QVariant(static_cast<qint64>(*answer.assignment))
                                       : QVariant(QMetaType(QMetaType::LongLong)));
  query.addBindValue(outbox);
  query.addBindValue(answer.classLogin.empty() ? QVariant(QMetaType(QMetaType::QString))
                                               : QVariant(QString::fromStdString(answer.classLogin)));
  return query.exec();
}

drill::Answer ReadAnswer(const QSqlQuery& query) {
  drill::Answer answer;
  answer.time = TimeAt(query.value(0).toLongLong());
  answer.test = query.value(1).toLongLong();
  answer.item = {query.value(2).toString().toStdU16String(), TenseAt(query.value(3)), PersonAt(query.value(4))};
  answer.typed = query.value(5).toString().toStdU16String();
  answer.expected = query.value(6).toString().toStdU16String();
  answer.right = query.value(7).toInt() != 0;
  answer.kind = drill::MistakeKindOfCode(query.value(8).toString().toStdString());
  // A code from a later Palomir reads as a test: the answer still counts.
  answer.drill = drill::DrillKindOfCode(query.value(9).toString().toStdString()).value_or(drill::DrillKind::kTest);
  answer.id = drill::AnswerId::Parse(query.value(10).toString().toStdString()).value_or(drill::AnswerId());
  if (!query.isNull(11)) answer.assignment = query.value(11).toLongLong();
  answer.classLogin = query.value(12).toString().toStdString();
  return answer;
}

bool ReadSchedule(QSqlQuery& query, const drill::Item& item, std::optional<drill::ReviewState>& state) {
  query.prepare(
      QStringLiteral("SELECT stability, difficulty, last_review, due FROM schedule "
                     "WHERE verb = ? AND tense = ? AND person = ?"));
  query.addBindValue(QString::fromStdU16String(item.verb));
  query.addBindValue(Number(item.tense));
  query.addBindValue(Number(item.person));
  if (!query.exec()) return false;
  state.reset();
  if (query.next()) state = StateAt(query, 0);
  return true;
}

bool WriteSchedule(QSqlQuery& query, const drill::Item& item, const drill::ReviewState& state) {
  query.prepare(
      QStringLiteral("INSERT OR REPLACE INTO schedule (verb, tense, person, stability, difficulty, "
                     "last_review, due) VALUES (?, ?, ?, ?, ?, ?, ?)"));
  query.addBindValue(QString::fromStdU16String(item.verb));
  query.addBindValue(Number(item.tense));
  query.addBindValue(Number(item.person));
  query.addBindValue(state.memory.stability);
  query.addBindValue(state.memory.difficulty);
  query.addBindValue(Seconds(state.lastReview));
  query.addBindValue(Seconds(state.due));
  return query.exec();
}

drill::ItemSchedule ReadItemSchedule(const QSqlQuery& query) {
  return {{query.value(0).toString().toStdU16String(), TenseAt(query.value(1)), PersonAt(query.value(2))},
          StateAt(query, 3)};
}

}  // namespace palomir::storage
