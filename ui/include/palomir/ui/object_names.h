// The Qt object names of the windows and their controls, all in one place.
// Tools that drive the windows by name, and the tests, find controls by
// these: a name stays as it is, even where it no longer says what the control
// is for ("Label1" is the question).
#pragma once

#include <QString>

namespace palomir::ui::object_name {

// Tense window.
inline constexpr char kTenseWindow[] = "Form1";
inline constexpr char kTenseHeading[] = "Label1";
inline constexpr char kSeveralTenses[] = "SeveralTenses";
inline constexpr char kSpanishTenseNames[] = "CheckBox1";
inline constexpr char kTenseGroup[] = "RadioGroup1";
// The tense list's items, by tense: one to choose, or one of several to tick.
inline QString TenseRadio(int tense) { return QStringLiteral("RadioGroup1Item%1").arg(tense); }
inline QString TenseCheck(int tense) { return QStringLiteral("TenseCheck%1").arg(tense); }
inline constexpr char kStartButton[] = "Button1";
inline constexpr char kOptions[] = "Options";
inline constexpr char kVerbsCaption[] = "VerbsCaption";
// By the value of drill::VerbSet.
inline QString VerbSetChoice(int verbSet) { return QStringLiteral("VerbSet%1").arg(verbSet); }
inline constexpr char kOwnList[] = "OwnList";
inline constexpr char kOpenList[] = "OpenList";
inline constexpr char kLeftOut[] = "LeftOut";
inline constexpr char kQuestionCountCaption[] = "QuestionCountCaption";
// By the number of questions: 10, 20 or 50.
inline QString QuestionCountChoice(int count) { return QStringLiteral("QuestionCount%1").arg(count); }
inline constexpr char kVosotros[] = "Vosotros";
inline constexpr char kVariety[] = "Variety";
inline constexpr char kDrillKind[] = "DrillKind";
inline constexpr char kDrillKindCaption[] = "DrillKindCaption";
inline constexpr char kReadAnswer[] = "ReadAnswer";
inline constexpr char kSlowSpeech[] = "SlowSpeech";
// The speaker buttons.
inline constexpr char kHearAnswerButton[] = "HearAnswer";
inline constexpr char kListenAgainButton[] = "ListenAgain";
inline constexpr char kSpeakFormButton[] = "SpeakForm";
inline constexpr char kSpeakRowButton[] = "SpeakRow";
inline constexpr char kTimedMinutesCaption[] = "TimedMinutesCaption";
// By the length of a timed round in minutes: 2 or 5.
inline QString TimedMinutesChoice(int minutes) { return QStringLiteral("TimedMinutes%1").arg(minutes); }
inline constexpr char kAccentsCaption[] = "AccentsCaption";
// By the value of drill::AccentCheck.
inline QString AccentCheckChoice(int accents) { return QStringLiteral("AccentCheck%1").arg(accents); }
inline constexpr char kReviewButton[] = "Revision";
inline constexpr char kDueToday[] = "DueToday";
inline constexpr char kProgressButton[] = "Progress";
inline constexpr char kLookUpButton[] = "LookUp";

// Quiz window.
inline constexpr char kQuizWindow[] = "Form2";
inline constexpr char kPromptLabel[] = "Label1";
inline constexpr char kQuestionCounterLabel[] = "Label2";
inline constexpr char kScoreLabel[] = "Label3";
inline constexpr char kAnswerCaption[] = "Label4";
inline constexpr char kTenseHeadingLabel[] = "Label5";
inline constexpr char kPronounNoteLabel[] = "Label6";
inline constexpr char kMeaningLabel[] = "Meaning";
inline constexpr char kAnswerEdit[] = "Edit1";
inline constexpr char kOkButton[] = "Button1";
// By the accent key's place in drill::text::kAccentKeys: the buttons are
// numbered from 2, after "OK".
inline QString AccentButton(int key) { return QStringLiteral("Button%1").arg(key + 2); }
inline QString AccentShortcut(int key) { return QStringLiteral("AccentShortcut%1").arg(key); }
inline constexpr char kGiveUpButton[] = "GiveUp";
inline constexpr char kReasonLabel[] = "Reason";
inline constexpr char kTimeLeftLabel[] = "TimeLeft";
// "Reconnaissance": the lists beside the answer box, which holds the verb.
inline constexpr char kRecognitionTenseCaption[] = "RecognitionTenseCaption";
inline constexpr char kRecognitionTenseList[] = "RecognitionTenses";
inline constexpr char kRecognitionPersonCaption[] = "RecognitionPersonCaption";
inline constexpr char kRecognitionPersonList[] = "RecognitionPersons";

// The review after a test.
inline constexpr char kReviewWindow[] = "Review";
inline constexpr char kReviewHeading[] = "Heading";
inline constexpr char kReviewSummary[] = "Summary";
inline constexpr char kReviewAnswers[] = "Answers";
inline constexpr char kRedoMistakesButton[] = "RedoMistakes";
inline constexpr char kConjugationButton[] = "Conjugation";
inline constexpr char kReviewCloseButton[] = "Close";

// "Mes progrès".
inline constexpr char kProgressWindow[] = "Progress";
inline constexpr char kProgressHeading[] = "Heading";
inline constexpr char kChartTenseCaption[] = "TenseCaption";
inline constexpr char kChartTenseChoice[] = "TenseChoice";
inline constexpr char kChart[] = "Chart";
inline constexpr char kNoAnswer[] = "NoAnswer";
inline constexpr char kChartLegend[] = "Legend";
inline constexpr char kDuePanel[] = "Due";
inline constexpr char kProgressDueToday[] = "DueToday";
inline constexpr char kDueThisWeek[] = "DueThisWeek";
inline constexpr char kMostMissedCaption[] = "MissedCaption";
inline constexpr char kMostMissedVerbs[] = "MissedVerbs";
inline constexpr char kExportButton[] = "Export";
inline constexpr char kProgressCloseButton[] = "Close";
inline constexpr char kProgressTabs[] = "ProgressTabs";
inline constexpr char kRulesCaption[] = "RulesCaption";
inline constexpr char kRulesList[] = "Rules";
inline constexpr char kRulesSummary[] = "RulesSummary";
inline constexpr char kRulesChart[] = "RulesChart";
inline constexpr char kPractiseRuleButton[] = "PractiseRule";

// Conjugation window.
inline constexpr char kConjugationWindow[] = "ConjugationWindow";
inline constexpr char kSearchCaption[] = "SearchCaption";
inline constexpr char kSearchBox[] = "SearchBox";
inline constexpr char kShowButton[] = "ShowButton";
inline constexpr char kDictionaryProblem[] = "DictionaryProblem";
inline constexpr char kMessage[] = "Message";
inline constexpr char kChoicesCaption[] = "ChoicesCaption";
// The verbs offered to choose from, left to right.
inline QString VerbChoice(int index) { return QStringLiteral("Choice%1").arg(index); }
inline constexpr char kTable[] = "Table";
inline constexpr char kExplanation[] = "Explanation";
inline constexpr char kPrintButton[] = "PrintButton";
inline constexpr char kPdfButton[] = "PdfButton";

// Tense window: "Ma classe".
inline constexpr char kClassButton[] = "ClassButton";

// "Ma classe".
inline constexpr char kClassWindow[] = "ClassWindow";
inline constexpr char kClassHeading[] = "ClassHeading";
inline constexpr char kClassStatus[] = "ClassStatus";
inline constexpr char kConnectButton[] = "ConnectButton";
inline constexpr char kAssignmentList[] = "AssignmentList";
inline constexpr char kStartAssignmentButton[] = "StartAssignment";
inline constexpr char kTeacherResultsButton[] = "TeacherResults";
inline constexpr char kClassCloseButton[] = "ClassClose";

// The connection to the class server.
inline constexpr char kConnectionDialog[] = "ConnectionDialog";
inline constexpr char kServerAddress[] = "ServerAddress";
inline constexpr char kServerLogin[] = "ServerLogin";
inline constexpr char kServerPassword[] = "ServerPassword";
inline constexpr char kRememberPassword[] = "RememberPassword";
inline constexpr char kConnectionStatus[] = "ConnectionStatus";

// The teacher's window.
inline constexpr char kTeacherWindow[] = "TeacherWindow";
inline constexpr char kTeacherAssignments[] = "TeacherAssignments";
inline constexpr char kTeacherPupils[] = "TeacherPupils";
inline constexpr char kTeacherMissedForms[] = "TeacherMissedForms";
inline constexpr char kTeacherStatus[] = "TeacherStatus";
inline constexpr char kExportResultsButton[] = "ExportResults";
inline constexpr char kTeacherCloseButton[] = "TeacherClose";

}  // namespace palomir::ui::object_name
