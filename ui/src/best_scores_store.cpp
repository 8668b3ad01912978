#include "palomir/ui/best_scores_store.h"

#include <QSettings>
#include <QString>

namespace palomir::ui {
namespace {

// A group of their own: the keys hold "/", which QSettings reads as groups.
QString SettingsKey(std::string_view key) {
  QString escaped = QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size()));
  escaped.replace(QLatin1Char('/'), QLatin1Char('_'));
  return QStringLiteral("bestTimedScores/") + escaped;
}

}  // namespace

std::optional<int> SettingsBestScores::Best(std::string_view key) const {
  bool ok = false;
  const int score = settings_.value(SettingsKey(key)).toInt(&ok);
  // A value edited by hand into something else is as if none were kept.
  return ok && score >= 0 ? std::optional<int>(score) : std::nullopt;
}

void SettingsBestScores::Keep(std::string_view key, int score) { settings_.setValue(SettingsKey(key), score); }

}  // namespace palomir::ui
