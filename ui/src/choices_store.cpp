#include "palomir/ui/choices_store.h"

#include <QSettings>
#include <QStringList>
#include <algorithm>
#include <array>
#include <optional>

#include "palomir/ui/qt_text.h"

namespace palomir::ui {

using namespace palomir::drill;

namespace {

// Values are written as words, so that a set added later reads as unknown,
// hence the default, in an older program.
constexpr std::array<const char*, 5> kVerbSetKeys = {"pool", "irregular", "regular", "ownList", "mistakes"};
constexpr std::array<const char*, 2> kAccentCheckKeys = {"strict", "lenient"};

template <typename Enum, std::size_t N>
Enum ReadWord(const QSettings& settings, const char* key, const std::array<const char*, N>& words, Enum fallback) {
  const QString word = settings.value(QString::fromLatin1(key)).toString();
  for (std::size_t i = 0; i < N; ++i)
    if (word == QLatin1String(words[i])) return static_cast<Enum>(i);
  return fallback;
}

template <typename Enum, std::size_t N>
void WriteWord(QSettings& settings, const char* key, const std::array<const char*, N>& words, Enum value) {
  settings.setValue(QString::fromLatin1(key), QString::fromLatin1(words[static_cast<std::size_t>(value)]));
}

// Tenses are kept as their numbers; a number that names no tense the learner is offered is dropped.
std::optional<Tense> LearnerTenseNumbered(int number) {
  const auto tense = TenseNumbered(number);
  if (!tense || !IsLearnerTense(*tense)) return std::nullopt;
  return tense;
}

int ReadInt(const QSettings& settings, const char* key, int fallback) {
  bool ok = false;
  const int value = settings.value(QString::fromLatin1(key)).toInt(&ok);
  return ok ? value : fallback;
}

}  // namespace

PracticeChoices ReadChoices(const QSettings& settings) {
  PracticeChoices choices;
  if (const auto tense = LearnerTenseNumbered(ReadInt(settings, "tense", Number(choices.tense))))
    choices.tense = *tense;
  choices.severalTenses = settings.value(QStringLiteral("severalTenses"), false).toBool();
  for (const QString& item : settings.value(QStringLiteral("tenseSet")).toStringList()) {
    bool ok = false;
    const auto ticked = LearnerTenseNumbered(item.toInt(&ok));
    if (ok && ticked) choices.tenseSet.push_back(*ticked);
  }
  std::ranges::sort(choices.tenseSet);
  choices.tenseSet.erase(std::unique(choices.tenseSet.begin(), choices.tenseSet.end()), choices.tenseSet.end());
  choices.verbs = ReadWord(settings, "verbs", kVerbSetKeys, choices.verbs);
  choices.ownList = FromQString(settings.value(QStringLiteral("ownList")).toString());
  const int count = ReadInt(settings, "questionCount", choices.questionCount);
  if (std::ranges::find(kQuestionCounts, count) != kQuestionCounts.end()) choices.questionCount = count;
  choices.vosotros = settings.value(QStringLiteral("vosotros"), true).toBool();
  choices.accents = ReadWord(settings, "accents", kAccentCheckKeys, choices.accents);
  choices.spanishNames = settings.value(QStringLiteral("spanishNames"), false).toBool();
  const QByteArray variety = settings.value(QStringLiteral("variety")).toString().toLatin1();
  choices.variety = VarietyKeyed(std::string_view(variety.constData(), variety.size())).value_or(choices.variety);
  // A kind this program does not offer (a later version's) falls back to the test.
  const QByteArray drill = settings.value(QStringLiteral("drill")).toString().toLatin1();
  const auto kind = DrillKindOfCode(std::string_view(drill.constData(), drill.size()));
  if (kind && std::ranges::find(OfferedDrillKinds(), *kind) != OfferedDrillKinds().end()) choices.drill = *kind;
  return choices;
}

void WriteChoices(QSettings& settings, const PracticeChoices& choices) {
  settings.setValue(QStringLiteral("tense"), Number(choices.tense));
  settings.setValue(QStringLiteral("severalTenses"), choices.severalTenses);
  QStringList ticked;
  for (Tense tense : choices.tenseSet) ticked << QString::number(Number(tense));
  settings.setValue(QStringLiteral("tenseSet"), ticked);
  WriteWord(settings, "verbs", kVerbSetKeys, choices.verbs);
  settings.setValue(QStringLiteral("ownList"), ToQString(choices.ownList));
  settings.setValue(QStringLiteral("questionCount"), choices.questionCount);
  settings.setValue(QStringLiteral("vosotros"), choices.vosotros);
  WriteWord(settings, "accents", kAccentCheckKeys, choices.accents);
  settings.setValue(QStringLiteral("spanishNames"), choices.spanishNames);
  settings.setValue(QStringLiteral("variety"), QString::fromLatin1(VarietyKey(choices.variety)));
  settings.setValue(QStringLiteral("drill"), QString::fromLatin1(DrillKindCode(choices.drill)));
}

}  // namespace palomir::ui
