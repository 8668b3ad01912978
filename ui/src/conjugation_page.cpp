#include "palomir/ui/conjugation_page.h"

#include <algorithm>

#include "palomir/conjugate.h"
#include "palomir/drill/explanation_texts.h"
#include "palomir/drill/texts.h"
#include "palomir/ui/look.h"
#include "palomir/ui/qt_text.h"
#include "palomir/vocabulary.h"

namespace palomir::ui {

using namespace palomir::drill;

namespace {

constexpr const char* kLinkScheme = "cell";
constexpr const char* kQuietColour = "#555555";  // the second tense name, the missing forms, the legend
constexpr int kNameColumnWidth = 180;            // pixels of the screen, points on paper
constexpr int kSecondPageSection = 1;            // the subjunctive

QString Escaped(std::u16string_view text) { return ToQString(text).toHtmlEscaped(); }

// A form never breaks between its words ("nos hubiéramos lavado"): only
// between its alternatives, each on a line of its own.
QString Unbroken(std::u16string_view text) { return Escaped(text).replace(QLatin1Char(' '), QStringLiteral("&nbsp;")); }

QString Colour(const QColor& colour) { return colour.name(QColor::HexRgb); }

QString TenseNameHtml(Tense tense, bool spanish) { return TenseName(tense, spanish).toHtmlEscaped(); }

// The name in the learner's choice of language first, the other below it.
QString TwoNames(const QString& first, const QString& second) {
  return QStringLiteral("<b>%1</b><br><span style=\"color:%2; font-size:small\">%3</span>")
      .arg(first, QLatin1String(kQuietColour), second);
}

QString Form(const MarkedForm& form) {
  QString html = Unbroken(form.before);
  if (form.Departs())
    html += QStringLiteral("<span style=\"color:%1; font-weight:bold\">%2</span>")
                .arg(Colour(kRed), Unbroken(form.changed));
  return html + Unbroken(form.after);
}

QString CellContent(const TableCell& cell) {
  if (!cell.Exists())
    return QStringLiteral("<span style=\"color:%1\">%2</span>")
        .arg(QLatin1String(kQuietColour), Escaped(text::kMissingFormMark));
  QStringList alternatives;
  for (const MarkedForm& form : cell.forms) alternatives << Form(form);
  return alternatives.join(QStringLiteral("<br>"));
}

QString CellHtml(const TableCell& cell, Tense tense, int columns, const PageOptions& options) {
  const bool pickedOut = std::ranges::any_of(options.pickedOut, [&](const Cell& picked) {
    return picked.tense == tense && (!cell.person || picked.person == cell.person);
  });
  QString attributes;
  if (columns > 1) attributes += QStringLiteral(" colspan=\"%1\"").arg(columns);
  if (pickedOut) attributes += QStringLiteral(" bgcolor=\"%1\"").arg(Colour(kPickedOutBackground));
  else if (cell.Departs()) attributes += QStringLiteral(" bgcolor=\"%1\"").arg(Colour(kDepartingBackground));
  QString content = CellContent(cell);
  if (options.links)
    content = QStringLiteral("<a href=\"%1\" style=\"color:%2; text-decoration:none\">%3</a>")
                  .arg(CellLink({tense, cell.person}).toString(), Colour(kBlack), content);
  return QStringLiteral("<td%1>%2</td>").arg(attributes, content);
}

QString SectionRow(const ConjugationTable& table, const TableSection& section, const PageOptions& options) {
  const auto mood = static_cast<std::size_t>(section.mood);
  const QString french = Escaped(text::kTableSectionsFr[mood]);
  const QString spanish = Escaped(text::kTableSectionsEs[mood]);
  QString row = QStringLiteral("<tr bgcolor=\"%1\"><td width=\"%2\">%3</td>")
                    .arg(Colour(kSkyBlue))
                    .arg(kNameColumnWidth)
                    .arg(options.spanishNamesFirst ? TwoNames(spanish, french) : TwoNames(french, spanish));
  const TableRow& first = section.rows.front();
  const auto persons = PersonsIn(table.variety);
  if (first.cells.size() == 1) return row + QStringLiteral("<td colspan=\"%1\"></td></tr>").arg(persons.size());
  for (Person person : persons)
    row +=
        QStringLiteral("<td><b>%1</b></td>").arg(Escaped(text::ColumnPronounText(table.variety, person, first.tense)));
  return row + QStringLiteral("</tr>");
}

QString Row(const ConjugationTable& table, const TableRow& row, const PageOptions& options) {
  const bool spanish = options.spanishNamesFirst;
  QString html = QStringLiteral("<tr><td width=\"%1\">%2</td>")
                     .arg(kNameColumnWidth)
                     .arg(TwoNames(TenseNameHtml(row.tense, spanish), TenseNameHtml(row.tense, !spanish)));
  const int columns = row.cells.size() == 1 ? static_cast<int>(PersonsIn(table.variety).size()) : 1;
  for (const TableCell& cell : row.cells) html += CellHtml(cell, row.tense, columns, options);
  return html + QStringLiteral("</tr>");
}

}  // namespace

QString ConjugationPageHtml(const ConjugationTable& table, const PageOptions& options) {
  const QString verb = Escaped(table.verb);
  QString html =
      QStringLiteral("<html><body><p><span style=\"font-size:xx-large; font-weight:bold\">%1</span>").arg(verb);
  if (!options.meaning.isEmpty())
    html += QStringLiteral("<span style=\"font-size:x-large\">%1</span>")
                .arg(Escaped(text::kMeaningDash) + options.meaning.toHtmlEscaped());
  const std::u16string model = text::ConjugatesLikeText(VerbConjugator(table.verb));
  if (!model.empty())
    html += QStringLiteral("&nbsp;&nbsp;&nbsp;<span style=\"font-size:large\">%1</span>").arg(Escaped(model));
  html +=
      QStringLiteral("</p><p style=\"color:%1\">%2</p>").arg(QLatin1String(kQuietColour), Escaped(text::kTableLegend));
  // Columns as wide as their longest form, the same down the whole table. On
  // paper a row would be cut at the foot of a page: the indicative fills the
  // first page, the other sections the second, under the verb again.
  const QString tableStart = QStringLiteral(
      "<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"4\" "
      "style=\"border-collapse:collapse; border-color:#7f7f7f\">");
  html += tableStart;
  for (const TableSection& section : table.sections) {
    if (options.forPaper && section.mood == kSecondPageSection)
      html +=
          QStringLiteral("</table><p style=\"page-break-before:always; font-size:x-large; font-weight:bold\">%1</p>")
              .arg(verb) +
          tableStart;
    html += SectionRow(table, section, options);
    for (const TableRow& row : section.rows) html += Row(table, row, options);
  }
  return html + QStringLiteral("</table></body></html>");
}

// A link names the numbers of the tense and the person, -1 for a cell without person.
constexpr int kNoPersonInLink = -1;

QUrl CellLink(Cell cell) {
  QUrl link;
  link.setScheme(QLatin1String(kLinkScheme));
  link.setPath(
      QStringLiteral("%1/%2").arg(Number(cell.tense)).arg(cell.person ? Number(*cell.person) : kNoPersonInLink));
  return link;
}

std::optional<Cell> LinkedCell(const QUrl& link) {
  if (link.scheme() != QLatin1String(kLinkScheme)) return std::nullopt;
  const QStringList parts = link.path().split(QLatin1Char('/'));
  bool tenseRead = false;
  bool personRead = false;
  if (parts.size() != 2) return std::nullopt;
  const auto tense = TenseNumbered(parts[0].toInt(&tenseRead));
  const int person = parts[1].toInt(&personRead);
  if (!tenseRead || !personRead || !tense) return std::nullopt;
  if (person == kNoPersonInLink) return Cell{*tense, std::nullopt};
  const auto numbered = PersonNumbered(person);
  if (!numbered) return std::nullopt;
  return Cell{*tense, numbered};
}

}  // namespace palomir::ui
