// The history's rows as SQL sees them: an answer, an item's schedule. Times
// are whole seconds since 1970 in UTC.
#pragma once

#include <QSqlQuery>
#include <optional>

#include "palomir/drill/history.h"

namespace palomir::storage {

// The outbox column "sent": an answer waits until the server holds it or refuses it.
inline constexpr int kWaiting = 0;
inline constexpr int kHeld = 1;
inline constexpr int kRefused = 2;

// The columns ReadAnswer expects, in its order.
inline constexpr char kAnswerColumns[] =
    "time, test, verb, tense, person, typed, expected, correct, kind, drill, answer_id, assignment, class_login";
// The columns ReadItemSchedule expects, in its order.
inline constexpr char kScheduleColumns[] = "verb, tense, person, stability, difficulty, last_review, due";

qint64 Seconds(drill::Time time);
drill::Time TimeAt(qint64 seconds);

// Tenses and persons are stored as their numbers (vocabulary.h). A number
// outside the vocabulary read back stays outside it: such an item has no form.
Tense TenseAt(const QVariant& number);
Person PersonAt(const QVariant& number);

// An answer whose id the history holds already is not kept again.
// `outbox` is what the outbox holds it as: waiting, held or refused.
bool InsertAnswer(QSqlQuery& query, const drill::Answer& answer, int outbox = kWaiting);
drill::Answer ReadAnswer(const QSqlQuery& query);

// False on an error; `state` is empty for an item never answered.
bool ReadSchedule(QSqlQuery& query, const drill::Item& item, std::optional<drill::ReviewState>& state);
bool WriteSchedule(QSqlQuery& query, const drill::Item& item, const drill::ReviewState& state);
drill::ItemSchedule ReadItemSchedule(const QSqlQuery& query);

}  // namespace palomir::storage
