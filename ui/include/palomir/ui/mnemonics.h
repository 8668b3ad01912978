// The letter each control underlines for its Alt shortcut. The text table
// holds plain captions; the windows mark the letter, so that a learner's
// habit (Alt+R for "Révision") survives a caption reworded around it.
#pragma once

#include <QString>
#include <string_view>

#include "palomir/ui/qt_text.h"

namespace palomir::ui {

namespace mnemonic {

// Tense window.
inline constexpr char16_t kReview = u'R';    // Révision
inline constexpr char16_t kLookUp = u'j';    // Conjugaison
inline constexpr char16_t kProgress = u'p';  // Mes progrès
inline constexpr char16_t kClass = u'M';     // Ma classe

// "Ma classe" and the teacher's window.
inline constexpr char16_t kConnect = u'x';          // Connexion…
inline constexpr char16_t kStartAssignment = u'd';  // Faire ce devoir
inline constexpr char16_t kTeacherResults = u'R';   // Résultats de la classe
inline constexpr char16_t kExportResults = u'E';    // Exporter en CSV…

// Quiz window.
inline constexpr char16_t kGiveUp = u'J';  // Je ne sais pas
// "Reconnaissance".
inline constexpr char16_t kRecognitionVerb = u'V';    // Verbe (infinitif) :
inline constexpr char16_t kRecognitionTense = u'T';   // Temps :
inline constexpr char16_t kRecognitionPerson = u'P';  // Personne :

// The review after a test.
inline constexpr char16_t kRedoMistakes = u'R';  // Refaire mes erreurs
inline constexpr char16_t kConjugation = u'c';   // Voir la conjugaison

// "Mes progrès".
inline constexpr char16_t kChartTense = u'T';    // Temps :
inline constexpr char16_t kMostMissed = u'V';    // Verbes les plus ratés :
inline constexpr char16_t kExport = u'E';        // Exporter l'historique…
inline constexpr char16_t kRules = u'R';         // Règles (Entrée pour …) :
inline constexpr char16_t kPractiseRule = u'g';  // Travailler cette règle

// The review and "Mes progrès".
inline constexpr char16_t kClose = u'F';  // Fermer

}  // namespace mnemonic

// `text` as a caption whose first `letter` is underlined and answers
// Alt+letter; an "&" of the text itself still shows as one. A text without
// that letter gets no shortcut.
inline QString WithMnemonic(std::u16string_view text, char16_t letter) {
  QString caption = ToQString(text);
  caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
  const qsizetype at = caption.indexOf(QChar(letter));
  if (at >= 0) caption.insert(at, QLatin1Char('&'));
  return caption;
}

}  // namespace palomir::ui
