// Renders the drill's windows, as a learner sees them, into PNG files in the
// folder given as the only argument, then again at a scale factor of 2 (as
// on a high-DPI laptop) into its subfolder scale-2:
//   tense-window.png          the tense window as it first opens, French names
//   tense-window-focus.png    the same, active: the ring round the control that has the keyboard
//   tense-window-spanish.png  Spanish names, several tenses and every option changed
//   quiz-personal.png, quiz-non-personal.png, quiz-imperative.png, quiz-pronominal.png
//                             a question of each kind
//   verdict.png               the verdict on a wrong answer, alone
//   quiz-verdict.png          the same where it shows, over the quiz window
//   verdict-person.png, verdict-stem-change.png, verdict-accent.png
//                             three other kinds of mistake, over the quiz window
//   score.png                 the score at the end of a test, alone
//   review.png                the review after a test of ten, three answers wrong
//   quiz-dictation.png        a dictation's question: heard, not written
//   answer-menu.png           the answer box's context menu, in Qt's French
//   progress.png              "Mes progrès" over three weeks of answers in three tenses
//   progress-rules.png        its page of rules: each rule's state, the rules mastered over time
//   quiz-reason.png           a question of the practice by rules, why it is asked under it
//   tense-window-timed.png, quiz-timed.png, verdict-timed.png
//                             "Contre la montre": its length chosen, a question and the time left, a verdict
//   quiz-theme.png, verdict-theme.png
//                             "Thème": a French form to put into Spanish, an answer in a neighbouring tense
//   class.png                 "Ma classe" with three assignments, for a teacher's login
//   class-connection.png      the connection to the class server
//   class-connecting.png      the same while it connects
//   class-login-refused.png   and when the server refused the login
//   teacher.png               the teacher's window: scores, pupils, the forms most missed
// The history is three weeks of tests (fixture_history.h), held in memory; the
// verbs' meanings come from apertium-fr-es, Qt's own texts from its French catalogue.
// Prints the fonts the windows got.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <iostream>
#include <memory>

#include "fake_clock.h"
#include "fake_form_speaker.h"
#include "fixture_history.h"
#include "loaded_meanings.h"
#include "palomir/drill/memory_history.h"
#include "palomir/drill/seeded_random.h"
#include "palomir/drill/tense_list.h"
#include "palomir/drill/texts.h"
#include "palomir/ui/class_window.h"
#include "palomir/ui/connection_dialog.h"
#include "palomir/ui/form_readings_source.h"
#include "palomir/ui/french_forms_source.h"
#include "palomir/ui/look.h"
#include "palomir/ui/lookup_service.h"
#include "palomir/ui/meaning_source.h"
#include "palomir/ui/object_names.h"
#include "palomir/ui/progress_window.h"
#include "palomir/ui/qt_french.h"
#include "palomir/ui/qt_text.h"
#include "palomir/ui/quiz_window.h"
#include "palomir/ui/review_window.h"
#include "palomir/ui/teacher_window.h"
#include "palomir/ui/tense_window.h"
#include "palomir/ui/window_link.h"
#include "palomir/vocabulary.h"
#include "picture_renderer.h"
#include "scripted_random.h"

namespace {

using namespace palomir::drill;
using namespace palomir::ui;
using namespace palomir::testing;

namespace classroom = palomir::classroom;

classroom::Assignment SampleAssignment(classroom::AssignmentId id, std::string className, std::vector<int> tenses,
                                       classroom::AssignmentLength length, std::chrono::year_month_day deadline) {
  classroom::Assignment assignment;
  assignment.id = id;
  assignment.className = std::move(className);
  assignment.settings.tenses = std::move(tenses);
  assignment.settings.length = length;
  assignment.settings.deadline = deadline;
  return assignment;
}

// "Ma classe", its connection dialog and the teacher's window, on data as the
// server gives it: a pupil's login that looks like markup shows as typed.
bool RenderClassWindows(const QDir& folder) {
  using std::chrono::year;
  std::vector<classroom::Assignment> assignments = {
      SampleAssignment(3, "4A", {0, 2}, classroom::QuestionCount{20}, year(2030) / 12 / 18),
      SampleAssignment(4, "4A", {1, 6, 11}, classroom::TimeLimit{15}, year(2031) / 1 / 8),
      SampleAssignment(5, "4A", {2}, classroom::QuestionCount{10}, year(2031) / 1 / 15)};
  assignments[1].settings.verbs = classroom::VerbChoice::kList;
  assignments[1].settings.verbList = {u"ser", u"estar", u"ir", u"caber"};
  assignments[2].settings.verbs = classroom::VerbChoice::kIrregular;
  ClassWindow classWindow;
  classWindow.ShowStatus(ToQString(text::ClassStatusText(u"mme_duval", 0)));
  classWindow.ShowAssignments(assignments);
  classWindow.ShowTeacher(true);
  bool saved = Save(classWindow, folder, "class.png");

  ConnectionDialog connection(QStringLiteral("postgresql://serveur.college.fr/palomir?sslmode=verify-full"),
                              QStringLiteral("ana_4a"));
  saved = Save(connection, folder, "class-connection.png") && saved;
  connection.ShowConnecting(ToQString(text::kConnecting));
  saved = Save(connection, folder, "class-connecting.png") && saved;
  connection.ShowFailure(
      ToQString(text::kClassServerErrors[static_cast<std::size_t>(classroom::ServerError::kCredentialsRefused)]));
  saved = Save(connection, folder, "class-login-refused.png") && saved;

  std::vector<classroom::AssignmentResults> results(2);
  results[0].score = {assignments[0], 24, 19, 17, 402, 301};
  results[0].pupils = {{"ana_4a", 20, 18, palomir::testing::Utc(2030, 12, 16, 17, 4)},
                       {"ben_4a", 20, 11, palomir::testing::Utc(2030, 12, 17, 8, 30)},
                       {"<b>zoe</b>_4a", 6, 2, palomir::testing::Utc(2030, 12, 17, 21, 12)}};
  results[0].missed = {{u"tener", 0, 0, 9, 14},
                       {u"pensar", 0, 2, 7, 15},
                       {u"poder", 2, 2, 6, 12},
                       {u"buscar", 2, 0, 4, 10},
                       {u"hablar", 2, 5, 2, 16}};
  results[1].score = {assignments[1], 24, 3, 0, 41, 30};
  TeacherWindow teacher;
  teacher.ShowResults(results);
  saved = Save(teacher, folder, "teacher.png") && saved;
  return saved;
}

// Renders every picture at the scale the process runs at.
bool RenderAll(const QDir& folder) {
  QTemporaryDir settingsFolder;  // the learner's own settings stay untouched
  QSettings settings(settingsFolder.filePath(QStringLiteral("palomir.conf")), QSettings::IniFormat);
  ScriptedRandom random;
  using enum palomir::Person;
  random.Pick(kYo, u"tener").Pick(kTu, u"tener");  // present
  random.Pick(kNosotros, u"pensar").Extra(0).Pick(kVosotros, u"hablar").Extra(0).Pick(kEl, u"tener");
  random.Pick(kEl, u"hablar").Extra(0);  // gerund
  random.Pick(kEl, u"tener");            // imperative
  random.Pick(kEllos, u"relajarse");     // preterite
  // A test of ten in the pluperfect subjunctive (long forms, two to each question), for the review.
  const std::u16string_view reviewed[] = {u"tener",  u"hablar", u"ser",   u"ir",    u"vivir",
                                          u"pensar", u"dormir", u"hacer", u"poder", u"levantarse"};
  for (int i = 0; i < 10; ++i) {
    random.Pick(palomir::AllPersons()[static_cast<std::size_t>(i) % palomir::AllPersons().size()], reviewed[i]);
    if (reviewed[i].ends_with(u"ar")) random.Extra(0);
  }
  // In the Río de la Plata, from the choices below (tenses 1, 2, 5, 12; three verbs): the
  // present subjunctive, vos, hablar.
  random.Draw(4, 2).Draw(5, 1).Draw(3, 0);
  random.Draw(4, 2).Draw(5, 1).Draw(3, 0);  // the same, dictated
  // Contre la montre on the same choices: comer, nosotros, then another question after the verdict.
  random.Draw(4, 0).Draw(5, 3).Draw(3, 1);
  random.Draw(4, 3).Draw(5, 2).Draw(3, 0);
  // Thème on the same choices: comer, nosotros, in the imperfect, answered in the imperfect subjunctive.
  random.Draw(4, 0).Draw(5, 3).Draw(3, 1);
  random.Draw(4, 3).Draw(5, 2).Draw(3, 0);
  // Reconnaissance on the same choices: "hable", the present subjunctive, yo, hablar; then another question.
  random.Draw(4, 2).Draw(5, 0).Draw(3, 0);
  random.Draw(4, 0).Draw(5, 3).Draw(3, 1);
  const FakeClock clock(Utc(2024, 12, 14, 13));
  MemoryHistory history;
  RecordThreeWeeks(history, clock.now);
  InstallQtFrench(*qApp);
  ApertiumMeanings meanings;
  LoadNow(meanings);
  TenseWindow tenseWindow(settings);
  QuizWindow quizWindow(random, history, history, clock);
  ReviewWindow review;
  LinkWindows(tenseWindow, quizWindow, review, {history, history, clock});
  quizWindow.SetMeanings(meanings);
  ApertiumFrenchForms frenchForms;
  frenchForms.LoadNow();
  quizWindow.SetFrenchForms(frenchForms);
  review.SetMeanings(meanings);
  // A voice that can speak: the speaker buttons as they are on a machine with sound.
  FakeFormSpeaker speaker;
  quizWindow.SetSpeaker(speaker);
  review.SetSpeaker(speaker, [] { return Voicing{}; });
  ShowDueToday(tenseWindow, {history, history, clock});

  tenseWindow.show();
  bool saved = Save(tenseWindow, folder, "tense-window.png");
  // Active, as a window manager makes it: the ring round the tense chosen, where the keyboard starts.
  QApplication::setActiveWindow(&tenseWindow);
  saved = Save(tenseWindow, folder, "tense-window-focus.png") && saved;

  const auto ask = [&](int tense, const char* picture) {
    Child<QAbstractButton>(tenseWindow, object_name::TenseRadio(tense))->click();
    Child<QPushButton>(tenseWindow, object_name::kStartButton)->click();
    saved = Save(quizWindow, folder, picture) && saved;
  };
  ask(0, "quiz-personal.png");

  // Verdicts on wrong answers, each caught while it is open.
  const char* verdictAlone = nullptr;
  const char* verdictScene = nullptr;
  QTimer catcher;
  catcher.setInterval(0);
  QObject::connect(&catcher, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      catcher.stop();
      const QPixmap alone = box->grab();
      if (verdictAlone != nullptr) saved = Save(alone, folder, verdictAlone) && saved;
      QPixmap scene = quizWindow.grab();
      QPainter painter(&scene);
      painter.drawPixmap(box->frameGeometry().topLeft() - quizWindow.geometry().topLeft(), alone);
      painter.end();
      saved = Save(scene, folder, verdictScene) && saved;
      box->accept();
    }
  });
  const auto answerWrongly = [&](const char* typed, const char* alone, const char* scene) {
    verdictAlone = alone;
    verdictScene = scene;
    Child<QLineEdit>(quizWindow, object_name::kAnswerEdit)->setText(QString::fromUtf8(typed));
    catcher.start();
    Child<QPushButton>(quizWindow, object_name::kOkButton)->click();
  };
  answerWrongly("tengos", "verdict.png", "quiz-verdict.png");      // tener, yo
  answerWrongly("tiene", nullptr, "verdict-person.png");           // tener, tú
  answerWrongly("piensamos", nullptr, "verdict-stem-change.png");  // pensar, nosotros
  answerWrongly("hablais", nullptr, "verdict-accent.png");         // hablar, vosotros
  quizWindow.close();

  ask(9, "quiz-non-personal.png");
  quizWindow.close();
  ask(8, "quiz-imperative.png");
  quizWindow.close();
  ask(2, "quiz-pronominal.png");
  quizWindow.close();

  // A test of ten, three answers wrong, then its review.
  {
    QTimer dismisser;
    dismisser.setInterval(0);
    QObject::connect(&dismisser, &QTimer::timeout, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        if (box->text().startsWith(QStringLiteral("Fini"))) saved = Save(*box, folder, "score.png") && saved;
        box->accept();
      }
    });
    dismisser.start();
    Child<QAbstractButton>(tenseWindow, object_name::QuestionCountChoice(10))->click();
    Child<QAbstractButton>(tenseWindow,
                           object_name::TenseRadio(palomir::Number(palomir::Tense::kPluperfectSubjunctive)))
        ->click();
    Child<QPushButton>(tenseWindow, object_name::kStartButton)->click();
    for (const char* typed :
         {"hubiera tenido", "hubieras hablado", "hubiera sido", "hubiéramos ido", "hubiérais vivido",
          "hubieran pensado", "hubiera dormido", "hubieras hacido", "habría podido", "nos hubiéramos levantado"}) {
      Child<QLineEdit>(quizWindow, object_name::kAnswerEdit)->setText(QString::fromUtf8(typed));
      Child<QPushButton>(quizWindow, object_name::kOkButton)->click();
    }
  }
  saved = Save(review, folder, "review.png") && saved;
  {
    const std::unique_ptr<QMenu> menu(
        Child<QLineEdit>(quizWindow, object_name::kAnswerEdit)->createStandardContextMenu());
    menu->adjustSize();
    saved = Save(*menu, folder, "answer-menu.png") && saved;
  }
  review.close();
  Child<QAbstractButton>(tenseWindow, object_name::TenseRadio(2))->click();  // the tense chosen before

  // "Mes progrès", over the tense window.
  Child<QPushButton>(tenseWindow, object_name::kProgressButton)->click();
  if (auto* progress = tenseWindow.findChild<ProgressWindow*>()) {
    saved = Save(*progress, folder, "progress.png") && saved;
    // Its page of rules, once the model is made from the answers.
    Child<QTabWidget>(*progress, object_name::kProgressTabs)->setCurrentIndex(1);
    QEventLoop shown;
    QObject::connect(progress, &ProgressWindow::RulesShown, &shown, &QEventLoop::quit);
    if (Child<QTreeWidget>(*progress, object_name::kRulesList)->topLevelItemCount() == 0) shown.exec();
    saved = Save(*progress, folder, "progress-rules.png") && saved;
    progress->close();
  } else {
    std::cerr << "Mes progrès did not open\n";
    saved = false;
  }

  // Every option away from its default, the tense names in Spanish.
  Child<QCheckBox>(tenseWindow, object_name::kSpanishTenseNames)->click();
  Child<QCheckBox>(tenseWindow, object_name::kSeveralTenses)->click();
  for (int tense : {1, 5, 12}) Child<QAbstractButton>(tenseWindow, object_name::TenseCheck(tense))->click();
  Child<QAbstractButton>(tenseWindow, object_name::VerbSetChoice(3))->click();
  Child<QPlainTextEdit>(tenseWindow, object_name::kOwnList)
      ->setPlainText(QStringLiteral("hablar\ncomer\nvivirr\nlavarse\ncasa"));
  Child<QAbstractButton>(tenseWindow, object_name::QuestionCountChoice(10))->click();
  Child<QCheckBox>(tenseWindow, object_name::kVosotros)->click();
  Child<QAbstractButton>(tenseWindow, object_name::AccentCheckChoice(1))->click();
  saved = Save(tenseWindow, folder, "tense-window-spanish.png") && saved;

  // The Río de la Plata: vosotros left out, tú asked as vos.
  Child<QComboBox>(tenseWindow, object_name::kVariety)->setCurrentIndex(2);
  saved = Save(tenseWindow, folder, "tense-window-vos.png") && saved;
  Child<QPushButton>(tenseWindow, object_name::kStartButton)->click();
  saved = Save(quizWindow, folder, "quiz-vos.png") && saved;
  quizWindow.close();

  auto* kinds = Child<QComboBox>(tenseWindow, object_name::kDrillKind);
  kinds->setCurrentIndex(kinds->findText(ToQString(text::kDrillKindNames[4])));
  Child<QPushButton>(tenseWindow, object_name::kStartButton)->click();
  saved = Save(quizWindow, folder, "quiz-dictation.png") && saved;
  quizWindow.close();
  kinds->setCurrentIndex(0);
  // "Mes points faibles": a question of the practice by rules, why it is asked under it.
  SeededRandom seeded(3);
  QuizWindow rulesQuiz(seeded, history, history, clock);
  rulesQuiz.SetMeanings(meanings);
  PracticeChoices present;
  present.tense = palomir::Tense::kPreterite;
  if (rulesQuiz.Choose(present)) {
    QEventLoop ready;
    rulesQuiz.PrepareRulePractice({}, [&] {
      rulesQuiz.show();
      ready.quit();
    });
    ready.exec();
    saved = Save(rulesQuiz, folder, "quiz-reason.png") && saved;
    rulesQuiz.close();
  }
  // Contre la montre: its length in place of the number of questions, the time left, a verdict.
  Child<QComboBox>(tenseWindow, object_name::kDrillKind)->setCurrentIndex(1);
  saved = Save(tenseWindow, folder, "tense-window-timed.png") && saved;
  Child<QPushButton>(tenseWindow, object_name::kStartButton)->click();
  saved = Save(quizWindow, folder, "quiz-timed.png") && saved;
  answerWrongly("comieron", nullptr, "verdict-timed.png");
  quizWindow.close();

  // Thème: the French form and the Spanish verb; an answer in a tense French says the same way.
  Child<QComboBox>(tenseWindow, object_name::kDrillKind)->setCurrentIndex(2);
  Child<QPushButton>(tenseWindow, object_name::kStartButton)->click();
  saved = Save(quizWindow, folder, "quiz-theme.png") && saved;
  answerWrongly("comiéramos", nullptr, "verdict-theme.png");
  quizWindow.close();
  // Reconnaissance: the form and the lists; a verdict listing every reading, from the index of the choices' verbs.
  LookupService lookup(nullptr, palomir::lexicon::BuildFormIndex({u"hablar", u"comer", u"lavarse"}));
  IndexFormReadings readings(lookup);
  quizWindow.SetFormReadings(readings);
  Child<QComboBox>(tenseWindow, object_name::kDrillKind)->setCurrentIndex(5);
  Child<QPushButton>(tenseWindow, object_name::kStartButton)->click();
  saved = Save(quizWindow, folder, "quiz-recognition.png") && saved;
  const auto tenses = palomir::drill::TenseListOrder();
  Child<QComboBox>(quizWindow, object_name::kRecognitionTenseList)
      ->setCurrentIndex(
          static_cast<int>(std::ranges::find(tenses, palomir::Tense::kPresentSubjunctive) - tenses.begin()));
  Child<QComboBox>(quizWindow, object_name::kRecognitionPersonList)->setCurrentIndex(2);
  answerWrongly("hablar", nullptr, "verdict-recognition.png");
  quizWindow.close();
  Child<QComboBox>(tenseWindow, object_name::kDrillKind)->setCurrentIndex(0);
  saved = RenderClassWindows(folder) && saved;

  std::cout << "fonts at scale " << qApp->devicePixelRatio() << ":\n";
  PrintFont("tense heading", Child<QLabel>(tenseWindow, object_name::kTenseHeading));
  PrintFont("tense list", Child<QWidget>(tenseWindow, object_name::TenseRadio(0)));
  PrintFont("options", Child<QWidget>(tenseWindow, object_name::VerbSetChoice(0)));
  PrintFont("Commencer", Child<QPushButton>(tenseWindow, object_name::kStartButton));
  PrintFont("question counter", Child<QLabel>(quizWindow, object_name::kQuestionCounterLabel));
  PrintFont("tense name", Child<QLabel>(quizWindow, object_name::kTenseHeadingLabel));
  PrintFont("prompt", Child<QLabel>(quizWindow, object_name::kPromptLabel));
  PrintFont("pronoun note", Child<QLabel>(quizWindow, object_name::kPronounNoteLabel));
  PrintFont("answer", Child<QLineEdit>(quizWindow, object_name::kAnswerEdit));
  PrintFont("answer caption", Child<QLabel>(quizWindow, object_name::kAnswerCaption));
  PrintFont("review list", Child<QWidget>(review, object_name::kReviewAnswers));
  return saved;
}

}  // namespace

int main(int argc, char* argv[]) {
  return palomir::testing::RenderPictures(argc, argv, "palomir-render-windows", RenderAll);
}
